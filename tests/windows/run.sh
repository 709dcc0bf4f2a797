#!/usr/bin/env bash
# The disk on Windows, as far as Wine shows it. Cross-builds it (the libraries once per machine)
# and its zip; checks that zav.exe is a windowed program needing only Windows' own DLLs; runs the
# unit and behaviour tests under Wine; then runs zav.exe from the unpacked zip on a virtual X
# server, playing through SDL's disk audio driver: the intro and the theme, Escape to the menu, a
# click plays a song, F10 ends with status 0; a missing module gives its refusal and status 0.
# Usage: tests/windows/run.sh [build-dir]   (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/../.."
build_arg=${1:-build-windows}
zip=$(scripts/windows-build.sh "$build_arg" -DZAV_WERROR=ON | tail -n1)
build=$(cd "$build_arg" && pwd)
source tests/end_to_end/lib.sh

# A Wine prefix offering no Mono or Gecko installers, made once per machine, and copied for this
# run: ending this run's Wine (wineserver -k) then ends no other run's.
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
shared_prefix=${ZAV_WINE_PREFIX:-${ZAV_WINDOWS_CACHE:-/var/cache/zav-korvath}/wine-prefix}
mkdir -p "$(dirname "$shared_prefix")"
flock "$shared_prefix.lock" sh -c '[ -d "$1" ] || { WINEPREFIX="$1" wineboot -i && WINEPREFIX="$1" wineserver -w; }' \
  _ "$shared_prefix" >/dev/null 2>&1
export WINEPREFIX=$work/wine-prefix
cp -a "$shared_prefix" "$WINEPREFIX"
end_wine() { wineserver -k 2>/dev/null || true; }

echo "-- the zip: $(basename "$zip"), $(stat -c %s "$zip") bytes"
unpacked=$work/unpacked
mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip")
folder=$(ls -d "$unpacked"/zav-korvath-*-win64)
for f in zav.exe README.txt LICENSE.txt licenses/zav-korvath.txt licenses/zlib.txt licenses/libpng1.6.txt \
  licenses/libsdl2.txt licenses/libopenmpt.txt licenses/mingw-w64-x86-64-dev.txt \
  licenses/gcc-mingw-w64-x86-64-posix-runtime.txt; do
  [[ -s $folder/$f ]] || fail "the zip has no $f"
done
modules=("$folder"/MUSICDAT/*.zav)
((${#modules[@]} == 13)) || fail "the zip's MUSICDAT does not hold the thirteen modules"

step "zav.exe: windowed, with its version, needing no DLL beyond Windows' own"
headers=$(x86_64-w64-mingw32-objdump -p "$folder/zav.exe")
grep -q "Subsystem.*(Windows GUI)" <<<"$headers" || fail "zav.exe would open a console window"
system_dlls='^(kernel32|user32|gdi32|winmm|imm32|ole32|oleaut32|shell32|setupapi|version|advapi32|msvcrt|dinput8|cfgmgr32|hid)\.dll$'
extra=$(awk '/DLL Name:/ {print tolower($3)}' <<<"$headers" | grep -Ev "$system_dlls" || true)
[[ -z $extra ]] || fail "zav.exe needs DLLs Windows does not have: $extra"
# Resource strings are UTF-16.
grep -qaP 'F\x00i\x00l\x00e\x00V\x00e\x00r\x00s\x00i\x00o\x00n\x00' "$folder/zav.exe" || fail "zav.exe carries no version"

start_x 640x480
trap 'end_wine; cleanup' EXIT
# One server and one set of Wine's own services for the whole run: left alone they shut down
# whenever no test process is running, and one starting meanwhile can lose its connection.
wineserver -p >/dev/null 2>&1 || true  # fails where a server runs already
wineboot -i >/dev/null 2>&1

step "unit and behaviour tests under Wine"
# A test whose Wine process fails to start (seen once: 0.03 s, no output) or never gets going (seen
# once: asleep for minutes, where the test alone takes a tenth of a second) is tried once more, by
# name, and said so; a test that failed once it ran fails the run. The longest takes under a minute.
if ! ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 180 --output-junit "$work/tests.xml"; then
  again=$("$python" tests/windows/never_started.py "$work/tests.xml") || fail "tests under Wine failed"
  echo "-- tried again, their Wine process never got going: $again"
  ctest --test-dir "$build" --output-on-failure --timeout 180 -R "$again" || fail "tests under Wine failed"
fi

zav_command=(wine "$folder/zav.exe")

step "intro: the number matrix rises and the theme plays"
start_zav "$folder" session
wait_until 10 "the intro showing" intro_shows intro
song_starts 15 "$sound" 0 "$folder/MUSICDAT/theme.zav" "the theme"

step "Escape skips to the menu"
focus_disk
xdotool key Escape
wait_until 10 "the menu after Escape" menu_shows menu

step "clicking Psycho plays it"
xdotool mousemove 430 248
wait_until 5 "Psycho lighting up" lit hover Psycho2 355 240
click_at=$(seconds_of_sound "$sound")
xdotool click 1
song_starts 10 "$sound" "$click_at" "$folder/MUSICDAT/psycho.zav" "Psycho after the click"

step "F10 ends the disk with status 0"
focus_disk
xdotool key F10
expect_exit 10

step "a missing module: the refusal, then status 0"
cp -r "$folder" "$work/missing-run"
rm "$work/missing-run/MUSICDAT/psycho.zav"
zav_command=(wine "$work/missing-run/zav.exe")
start_zav "$work/missing-run" missing
wait_until 10 "the refusal on standard error" grep -qF "$title: Any song not exists!" "$errors"
wait_until 10 "the refusal box on the screen" shows refusal lit "$work/refusal.png"
focus_disk
xdotool key Return
expect_exit 10

echo "windows under wine: all passed"
