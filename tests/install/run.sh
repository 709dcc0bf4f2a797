#!/usr/bin/env bash
# The disk as a user installs it. Builds it with the test libraries hidden from CMake, installs it
# into a scratch root, validates the desktop entry, metainfo, man page and icons, makes the .deb
# and .tar.gz, then starts the packaged launcher in a virtual X server from an unrelated working
# directory: the theme plays, the window carries the desktop entry's class, F10 ends with 0. The
# launcher is started again with a user's own MUSICDAT, which it must prefer.
# Usage: tests/install/run.sh [build-dir]   (default build-install)
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$source_dir/build-install}
python=python3
[[ -x /usr/bin/python3 ]] && python=/usr/bin/python3
work=$(mktemp -d)
xvfb_pid=
zav_pid=

cleanup() {
  if [[ -n $zav_pid ]]; then kill "$zav_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; cat "$work"/*.err >&2 2>/dev/null || true; exit 1; }
step() { echo "-- $*"; }

step "configure and build without the test libraries"
launchers=()
command -v ccache >/dev/null && launchers=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$source_dir" -B "$build" --no-warn-unused-cli -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON "${launchers[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

step "install into a scratch root"
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
installed=(
  bin/zav-korvath libexec/zav-korvath/zav libexec/zav-korvath/zav-guardian share/zav-korvath/MUSICDAT/theme.zav
  share/applications/zav-korvath.desktop share/metainfo/org.example.ZavKorvath.metainfo.xml
  share/man/man6/zav-korvath.6 share/doc/zav-korvath/LICENSE
)
for size in 16 32 48 64 128 256; do installed+=("share/icons/hicolor/${size}x${size}/apps/zav-korvath.png"); done
for file in "${installed[@]}"; do [[ -f $root/usr/$file ]] || fail "not installed: $file"; done
[[ -x $root/usr/bin/zav-korvath && -x $root/usr/libexec/zav-korvath/zav ]] || fail "launcher or program not executable"
modules=$(ls "$root/usr/share/zav-korvath/MUSICDAT" | wc -l)
((modules == 13)) || fail "$modules modules installed, not 13"

step "validate the desktop entry, metainfo, man page and icons"
desktop=$root/usr/share/applications/zav-korvath.desktop
desktop-file-validate "$desktop" || fail "desktop entry"
grep -qx 'Exec=/usr/bin/zav-korvath' "$desktop" || fail "the desktop entry's Exec: $(grep ^Exec= "$desktop")"
grep -qx 'Path=/usr/share/zav-korvath' "$desktop" || fail "the desktop entry's Path: $(grep ^Path= "$desktop")"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.xml >/dev/null || fail "metainfo"
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man6/zav-korvath.6" 2>&1 >/dev/null)
[[ -z $man_warnings ]] || fail "man page: $man_warnings"
for size in 16 32 48 64 128 256; do
  got=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/zav-korvath.png")
  [[ $got == "${size}x${size}" ]] || fail "the ${size}x${size} icon is $got"
done
"$python" "$source_dir/tools/art/icons.py" "$work/icons"
diff -r "$work/icons" "$source_dir/data/icons" >/dev/null || fail "data/icons differs from what tools/art/icons.py makes"

step "package"
(cd "$build" && cpack >/dev/null)
deb=$(ls "$build"/zav-korvath_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libopenmpt0 libpng16-16; do
  [[ $depends == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done
tar -tzf "$build"/zav-korvath-*.tar.gz | grep -qx 'usr/local/bin/zav-korvath' || fail "the archive has no usr/local/bin/zav-korvath"
package_root=$work/package
dpkg-deb -x "$deb" "$package_root"

now_ms() { date +%s%3N; }
wait_until() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$(($(now_ms) + seconds * 1000))
  until "$@" >/dev/null 2>&1; do
    (($(now_ms) < deadline)) || fail "$what did not happen within ${seconds} s"
    sleep 0.2
  done
}
seconds_of_sound() { "$python" "$source_dir/tests/end_to_end/sound.py" seconds "$1"; }
sound_at_least() { awk -v have="$(seconds_of_sound "$1")" -v want="$2" 'BEGIN {exit !(have >= want)}'; }
disk_window() { xdotool search --classname '^zav-korvath$' | head -1 | grep .; }

# run_installed NAME EXPECTED_DIR [VAR=VALUE...]: starts the packaged launcher from an empty
# working directory with a fresh HOME and the given environment, checks the folder the program
# runs in and its window's class, lets the theme play, and ends it with F10.
run_installed() {
  local name=$1 expected=$2 window
  shift 2
  mkdir -p "$work/$name/elsewhere" "$work/$name/home"
  (cd "$work/$name/elsewhere" && exec env -u XDG_DATA_HOME HOME="$work/$name/home" "$@" \
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/$name.raw" "$package_root/usr/bin/zav-korvath" 2>"$work/$name.err") &
  zav_pid=$!
  wait_until 10 "the disk's window showing ($name)" disk_window
  window=$(disk_window)
  [[ $(readlink "/proc/$zav_pid/cwd") == "$expected" ]] ||
    fail "$name: the program runs in $(readlink "/proc/$zav_pid/cwd"), not $expected"
  xprop -id "$window" WM_CLASS | grep -q '= "zav-korvath", "zav-korvath"$' || fail "$name: $(xprop -id "$window" WM_CLASS)"
  wait_until 10 "1.5 s of sound ($name)" sound_at_least "$work/$name.raw" 1.5
  "$python" "$source_dir/tests/end_to_end/sound.py" heard "$work/$name.raw" >/dev/null || fail "$name: the theme is silent"
  xdotool windowfocus --sync "$window" key F10
  local status=0 deadline=$(($(now_ms) + 5000))
  while kill -0 "$zav_pid" 2>/dev/null; do
    (($(now_ms) < deadline)) || fail "$name: the disk still runs 5 s after F10"
    sleep 0.05
  done
  wait "$zav_pid" || status=$?
  zav_pid=
  ((status == 0)) || fail "$name: the disk ended with status $status"
}

step "start the packaged launcher in a virtual X server"
: >"$work/display"
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
wait_until 10 "the X server start" grep -q '[0-9]' "$work/display"
export DISPLAY=":$(head -1 "$work/display")"

installed_data=$package_root/usr/share/zav-korvath
run_installed installed "$installed_data"
mkdir -p "$work/xdg/zav-korvath" "$work/own/home/.local/share/zav-korvath"
cp -r "$installed_data/MUSICDAT" "$work/xdg/zav-korvath/"
cp -r "$installed_data/MUSICDAT" "$work/own/home/.local/share/zav-korvath/"
run_installed xdg "$work/xdg/zav-korvath" XDG_DATA_HOME="$work/xdg"
run_installed own "$work/own/home/.local/share/zav-korvath"
echo "install: all checks passed"
