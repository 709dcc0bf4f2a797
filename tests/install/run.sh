#!/usr/bin/env bash
# The disk as a Debian user gets it. Builds the source package and the binary packages in a clean
# copy of the tree (the binaries without the tests, which the other stages run), checks them with
# lintian, checks the desktop entry, metainfo, man page and icons they ship and that nothing in them
# tells where, when or on which host they were built; installs them with apt and runs the package's
# own tests (debian/tests) against the installed disk with autopkgtest; starts it from a user's own
# MUSICDAT and in a window; then purges it and checks that nothing of it is left but the user's
# music.
# Usage: tests/install/run.sh [folder]   (default build-package: the copy, the packages, lintian's
# report, autopkgtest's output and, on failure, what the runs showed and played)
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$source_dir/build-package}
mkdir -p "$build"
build=$(cd "$build" && pwd)
# shellcheck source=../end_to_end/lib.sh
source "$source_dir/tests/end_to_end/lib.sh"

sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
apt_get() { DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 -y -qq "$@"; }
packages=(zav-korvath zav-korvath-data)
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'; }
we_installed=
trap '[[ -n $we_installed ]] && apt_get purge "${packages[@]}" >/dev/null 2>&1; cleanup' EXIT
for package in "${packages[@]}"; do
  installed "$package" && fail "$package is installed on this machine already; this test installs and purges it"
done

step "build the source package and the binary packages from debian/ in a clean copy of the tree"
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
# What a build that is not reproducible would write into the packages: the tree's path, the day,
# the host's name (one of this build's own: a short one like "vm" is found in any binary).
build_day=$(date +%F) changelog_day=$(date -d "@$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Timestamp)" +%F)
build_host=zav-build-host-$$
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
  unshare --user --map-current-user --uts sh -c 'hostname "$0" && exec "$@"' "$build_host" \
  dpkg-buildpackage -us -uc -b >"$work/dpkg-buildpackage.log" 2>&1) ||
  { tail -n 40 "$work/dpkg-buildpackage.log" >&2; fail "dpkg-buildpackage"; }
debs=("$build/zav-korvath_${version}_$(dpkg --print-architecture).deb" "$build/zav-korvath-data_${version}_all.deb")
for deb in "${debs[@]}"; do [[ -f $deb ]] || fail "no $deb"; done

step "lintian on the source and binary packages: no error and no warning"
lintian --pedantic --display-info --display-experimental --fail-on error,warning "$build/zav-korvath_$version.dsc" \
  "$build"/zav-korvath_"${version}"_*.changes >"$build/lintian.txt" 2>&1 ||
  { cat "$build/lintian.txt" >&2; fail "lintian"; }
sed 's/^/   /' "$build/lintian.txt"

step "what the packages ship: desktop entry, metainfo, man page, icons, dependencies"
root=$work/root
for deb in "${debs[@]}"; do dpkg-deb -x "$deb" "$root"; done
shipped=(
  bin/zav-korvath libexec/zav-korvath/zav libexec/zav-korvath/zav-guardian libexec/zav-korvath/zav-box
  share/applications/zav-korvath.desktop share/metainfo/org.example.zavkorvath.metainfo.xml
  share/man/man6/zav-korvath.6.gz share/doc/zav-korvath/copyright share/doc/zav-korvath/changelog.gz
)
for size in 16 32 48 64 128 256; do shipped+=("share/icons/hicolor/${size}x${size}/apps/zav-korvath.png"); done
for file in "${shipped[@]}"; do [[ -f $root/usr/$file ]] || fail "not in the packages: /usr/$file"; done
desktop=$root/usr/share/applications/zav-korvath.desktop
if ! desktop_report=$(desktop-file-validate "$desktop" 2>&1) || [[ -n $desktop_report ]]; then
  fail "desktop entry: $desktop_report"
fi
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
depends=$(dpkg-deb -f "${debs[0]}" Depends)
for library in libsdl2-2.0-0 libopenmpt0 libpng16-16 "zav-korvath-data (= $version)"; do
  [[ $depends == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done

step "nothing in the packages tells where, when or on which host they were built"
said=(-e "$tree" -e "$build_host")
[[ $build_day == "$changelog_day" ]] || said+=(-e "$build_day" -e "$(LC_ALL=C date -d "$build_day" '+%b %e %Y')")
built=$(grep -rlaF "${said[@]}" "$root") && fail "the build's path, host or day in: $built"
grep 'might prevent reproducible builds' "$work/dpkg-buildpackage.log" && fail "the build uses the date or time"

step "install them with apt"
we_installed=yes
apt_get install "${debs[@]}" >"$work/apt-install.log" 2>&1 || { cat "$work/apt-install.log" >&2; fail "apt-get install"; }
for package in "${packages[@]}"; do installed "$package" || fail "apt-get install left $package not installed"; done
music=/usr/share/zav-korvath/MUSICDAT

step "the package's own tests against the installed disk: autopkgtest"
rm -rf "$build/autopkgtest"
# As a user of the system's own: the tests need no root.
autopkgtest --user nobody --output-dir "$build/autopkgtest" "${debs[@]}" "$build/zav-korvath_$version.dsc" \
  -- null >/dev/null 2>&1 ||
  { tail -n 60 "$build/autopkgtest/log" >&2; fail "autopkgtest, its output in $build/autopkgtest"; }
sed 's/^/   /' "$build/autopkgtest/summary"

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

step "a user's own MUSICDAT is preferred: under XDG_DATA_HOME, else under ~/.local/share"
start_x 640x480
own=$work/own/.local/share/zav-korvath
mkdir -p "$own" "$work/xdg/zav-korvath"
cp -r "$music" "$own/"
cp -r "$music" "$work/xdg/zav-korvath/"
for run in "xdg $work/xdg/zav-korvath XDG_DATA_HOME=$work/xdg" "own $own"; do
  read -r name expected settings <<<"$run"
  as_user "$work/$name" ${settings:+"$settings"}
  start_zav "$work/elsewhere" "$name"
  wait_until 30 "the disk running in $expected" runs_in "$expected"
  focus_disk
  xdotool key F10
  expect_exit 30
done

step "--window on a 1400x1050 screen: twice the size, centred, sharp, the screen's mode kept"
start_x 1400x1050
as_user "$work/window" -- --window
start_zav "$work/elsewhere" window
wait_until 30 "the window at twice the size, centred" window_at 60 45 1280 960
focus_disk
xdotool key Escape
# Sharp: each of the picture's pixels a 2 x 2 square of its own colour.
convert "$pictures/ImageMenuPozadi.png" -sample 200% "$work/menu-doubled.png"
wait_until 60 "the menu drawn twice its size, sharp" shows window-menu match "$work/window-menu.png" 60 45 1280 840 \
  "$work/menu-doubled.png" 0 0
mode_is 1400x1050 || fail "the screen's mode changed to $(current_mode)"
xdotool key F10
expect_exit 30

step "purged, nothing of it is left but the user's own music"
apt_get purge "${packages[@]}" >"$work/apt-purge.log" 2>&1 || { cat "$work/apt-purge.log" >&2; fail "apt-get purge"; }
we_installed=
# Purged, dpkg either forgets the package or keeps it as not installed, without configuration files.
for package in "${packages[@]}"; do
  dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qvx 'not-installed' &&
    fail "dpkg still holds $package: $(dpkg -s "$package")"
  ls /var/lib/dpkg/info/"$package".* >/dev/null 2>&1 && fail "left after the purge: $(ls /var/lib/dpkg/info/"$package".*)"
done
while read -r path; do
  path=/${path#./}
  [[ $path == */ && $path != */zav-korvath/ && $path != */zav-korvath-data/ ]] && continue
  [[ ! -e $path ]] || fail "left after the purge: $path"
done < <(for deb in "${debs[@]}"; do dpkg-deb -c "$deb"; done | awk '{print $6}')
[[ -f $own/MUSICDAT/theme.zav ]] || fail "the purge took the user's own music"
echo "install: all checks passed"
