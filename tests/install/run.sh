#!/usr/bin/env bash
# The disk as a Debian user gets it. Builds the source package and the binary package in a clean
# copy of the tree (the binary without the tests, which the other stages run), checks both with
# lintian and checks the desktop entry, metainfo, man page and icons it ships; installs it with apt
# and plays the installed disk in a virtual X server from an unrelated working directory (the
# theme, Escape, a song clicked, F10 with status 0); starts it from a user's own MUSICDAT, in a
# window, and with each launcher option; then purges it and checks that nothing of it is left but
# the user's music.
# Usage: tests/install/run.sh [folder]   (default build-package: the copy, the packages, lintian's
# report and, on failure, what the runs showed and played)
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$source_dir/build-package}
mkdir -p "$build"
build=$(cd "$build" && pwd)
source "$source_dir/tests/end_to_end/lib.sh"

sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
apt_get() { DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 -y -qq "$@"; }
package_installed() { dpkg-query -W -f='${Status}' zav-korvath 2>/dev/null | grep -q 'ok installed'; }
we_installed=
trap '[[ -n $we_installed ]] && apt_get purge zav-korvath >/dev/null 2>&1; cleanup' EXIT
package_installed && fail "zav-korvath is installed on this machine already; this test installs and purges it"

step "build the source package and the binary package from debian/ in a clean copy of the tree"
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
tree=$build/zav-korvath-$version
rm -rf "$build"/zav-korvath[-_]*
mkdir -p "$tree"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
  xargs -0 cp --parents -t "$tree")
# The source package first, from the clean tree, as a packager would hand it on.
(cd "$build" && dpkg-source -b "${tree##*/}" >"$work/dpkg-source.log" 2>&1) ||
  { cat "$work/dpkg-source.log" >&2; fail "dpkg-source"; }
(cd "$tree" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" DEB_BUILD_PROFILES=nocheck \
  dpkg-buildpackage -us -uc -b >"$work/dpkg-buildpackage.log" 2>&1) ||
  { tail -n 40 "$work/dpkg-buildpackage.log" >&2; fail "dpkg-buildpackage"; }
deb=$build/zav-korvath_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $deb"

step "lintian on the source and binary packages: no error and no warning"
lintian --pedantic --info --display-experimental --fail-on error,warning "$build/zav-korvath_$version.dsc" \
  "$build"/zav-korvath_"${version}"_*.changes >"$build/lintian.txt" 2>&1 ||
  { cat "$build/lintian.txt" >&2; fail "lintian"; }
sed 's/^/   /' "$build/lintian.txt"

step "what the package ships: desktop entry, metainfo, man page, icons, dependencies"
root=$work/root
dpkg-deb -x "$deb" "$root"
shipped=(
  bin/zav-korvath libexec/zav-korvath/zav libexec/zav-korvath/zav-guardian libexec/zav-korvath/zav-box
  share/zav-korvath/MUSICDAT/theme.zav
  share/applications/zav-korvath.desktop share/metainfo/org.example.zavkorvath.metainfo.xml
  share/man/man6/zav-korvath.6.gz share/doc/zav-korvath/copyright share/doc/zav-korvath/changelog.gz
)
for size in 16 32 48 64 128 256; do shipped+=("share/icons/hicolor/${size}x${size}/apps/zav-korvath.png"); done
for file in "${shipped[@]}"; do [[ -f $root/usr/$file ]] || fail "not in the package: /usr/$file"; done
modules=$(ls "$root/usr/share/zav-korvath/MUSICDAT" | wc -l)
((modules == 13)) || fail "$modules modules in the package, not 13"
desktop=$root/usr/share/applications/zav-korvath.desktop
desktop_report=$(desktop-file-validate "$desktop" 2>&1) && [[ -z $desktop_report ]] || fail "desktop entry: $desktop_report"
grep -qx 'Exec=/usr/bin/zav-korvath' "$desktop" || fail "the desktop entry's Exec: $(grep ^Exec= "$desktop")"
metainfo_report=$(appstreamcli validate --pedantic --no-net --format=text "$root"/usr/share/metainfo/*.xml 2>&1) ||
  fail "metainfo: $metainfo_report"
grep -q '^[EWIP]:' <<<"$metainfo_report" && fail "metainfo: $metainfo_report"
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man6/zav-korvath.6.gz" 2>&1 >/dev/null)
[[ -z $man_warnings ]] || fail "man page: $man_warnings"
for size in 16 32 48 64 128 256; do
  got=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/zav-korvath.png")
  [[ $got == "${size}x${size}" ]] || fail "the ${size}x${size} icon is $got"
done
"$python" "$source_dir/tools/art/icons.py" "$work/icons"
diff -r "$work/icons" "$source_dir/data/icons" >/dev/null || fail "data/icons differs from what tools/art/icons.py makes"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libopenmpt0 libpng16-16; do
  [[ $depends == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done

step "install it with apt"
we_installed=yes
apt_get install "$deb" >"$work/apt-install.log" 2>&1 || { cat "$work/apt-install.log" >&2; fail "apt-get install"; }
package_installed || fail "apt-get install left the package not installed"
music=/usr/share/zav-korvath/MUSICDAT

# runs_in DIR: the disk's program runs with DIR as its working directory.
runs_in() {
  local cwd
  cwd=$(readlink "/proc/$zav_pid/cwd")
  [[ $cwd == "$1" ]] || fail "the disk runs in $cwd, not $1"
}
# as_user HOME [VAR=VALUE...] [-- OPTIONS...]: the installed launcher is how the disk starts, for a
# user with that home and environment and no XDG_DATA_HOME unless given.
as_user() {
  local home=$1 settings=() options=()
  shift
  while (($#)) && [[ $1 != -- ]]; do settings+=("$1") && shift; done
  (($#)) && shift && options=("$@")
  mkdir -p "$home"
  zav_command=(env -u XDG_DATA_HOME HOME="$home" "${settings[@]}" /usr/bin/zav-korvath "${options[@]}")
}
mkdir -p "$work/elsewhere"

step "the installed disk: the theme from its start, Escape, a song clicked, F10 with status 0"
start_x 640x480
as_user "$work/installed"
start_zav "$work/elsewhere" installed
runs_in /usr/share/zav-korvath
xprop -id "$(window_titled)" WM_CLASS | grep -q '= "zav-korvath", "zav-korvath"$' ||
  fail "the window's class: $(xprop -id "$(window_titled)" WM_CLASS)"
song_starts 10 "$sound" 0 "$music/theme.zav" "the theme with the disk"
focus_disk
xdotool key Escape
wait_until 8 "the menu after Escape" menu_shows menu
xdotool mousemove 430 248
wait_until 3 "Psycho lighting up" lit hover Psycho2 355 240
click_at=$(seconds_of_sound "$sound")
xdotool click 1
song_starts 8 "$sound" "$click_at" "$music/psycho.zav" "Psycho after the click"
focus_disk
xdotool key F10
expect_exit 5

step "a user's own MUSICDAT is preferred: under XDG_DATA_HOME, else under ~/.local/share"
own=$work/own/.local/share/zav-korvath
mkdir -p "$own" "$work/xdg/zav-korvath"
cp -r "$music" "$own/"
cp -r "$music" "$work/xdg/zav-korvath/"
for run in "xdg $work/xdg/zav-korvath XDG_DATA_HOME=$work/xdg" "own $own"; do
  read -r name expected settings <<<"$run"
  as_user "$work/$name" ${settings:+"$settings"}
  start_zav "$work/elsewhere" "$name"
  runs_in "$expected"
  focus_disk
  xdotool key F10
  expect_exit 5
done

step "--window on a 1400x1050 screen: twice the size, centred, sharp, the screen's mode kept"
start_x 1400x1050
as_user "$work/window" -- --window
start_zav "$work/elsewhere" window
wait_until 5 "the window at twice the size, centred" window_at 60 45 1280 960
focus_disk
xdotool key Escape
# Sharp: each of the picture's pixels a 2 x 2 square of its own colour.
convert "$pictures/ImageMenuPozadi.png" -sample 200% "$work/menu-doubled.png"
wait_until 8 "the menu drawn twice its size, sharp" shows window-menu match "$work/window-menu.png" 60 45 1280 840 \
  "$work/menu-doubled.png" 0 0
mode_is 1400x1050 || fail "the screen's mode changed to $(current_mode)"
xdotool key F10
expect_exit 5

step "the launcher's options: --help and --version end with 0, an unknown one with 2"
as_user "$work/options"
for run in "0 --help" "0 --version" "2 --fullscreen" "2 --window --help-me" "2 extra"; do
  read -r expected options <<<"$run"
  status=0
  # Were the disk started, it would still run when the time is up (status 124).
  # shellcheck disable=SC2086 # the options are words
  timeout 10 "${zav_command[@]}" $options >"$work/options.out" 2>"$work/options.err" || status=$?
  ((status == expected)) || fail "zav-korvath $options ended with $status, not $expected"
  if ((expected == 2)); then
    grep -q -- '--help' "$work/options.err" || fail "zav-korvath $options does not point to --help: $(cat "$work/options.err")"
  fi
done
"${zav_command[@]}" --version | grep -qx "zav-korvath $version" || fail "--version: $("${zav_command[@]}" --version)"
help=$("${zav_command[@]}" --help)
for said in --window F10 Escape "$music" "$work/options/.local/share/zav-korvath/MUSICDAT"; do
  [[ $help == *"$said"* ]] || fail "--help does not say $said: $help"
done

step "purged, nothing of it is left but the user's own music"
apt_get purge zav-korvath >"$work/apt-purge.log" 2>&1 || { cat "$work/apt-purge.log" >&2; fail "apt-get purge"; }
we_installed=
# Purged, dpkg either forgets the package or keeps it as not installed, without configuration files.
dpkg-query -W -f='${db:Status-Status}' zav-korvath 2>/dev/null | grep -qvx 'not-installed' &&
  fail "dpkg still holds zav-korvath: $(dpkg -s zav-korvath)"
while read -r path; do
  path=/${path#./}
  [[ $path == */ && $path != */zav-korvath/ ]] && continue
  [[ ! -e $path ]] || fail "left after the purge: $path"
done < <(dpkg-deb -c "$deb" | awk '{print $6}')
ls /var/lib/dpkg/info/zav-korvath.* >/dev/null 2>&1 && fail "left after the purge: $(ls /var/lib/dpkg/info/zav-korvath.*)"
[[ -f $own/MUSICDAT/theme.zav ]] || fail "the purge took the user's own music"
echo "install: all checks passed"
