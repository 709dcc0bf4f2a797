#!/usr/bin/env bash
# Fetches human-made modules from Debian's packages into build/real-modules, to measure the
# generated pieces beside them (python3 -m tools.music figures --real). They are only measured: never copied into
# the project, never committed.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build/real-modules}
# Every package of Debian's archive that holds music modules (as apt-file found them: .mod, .s3m,
# .xm and .it files that are music, not 3D models or Italian translations), fixed so that runs
# repeat. Left out: emscripten (one test bleep in 108 MB) and redeclipse-data (862 MB).
packages=(
  ballz-data bb biniax2-data black-box bomberclone-data bugsquish ceferino-data circuslinux-data
  criticalmass-data cuyo-data dodgindiamond2 fb-music-high flobopuyo freedroid-data gambas3-examples
  gemdropx gfxboot-themes gl-117-data gltron gweled heroes-sound-tracks ironseed-data madbomber-data
  monsterz-data njam-data open-invaders-data pachi-data pathogen pekka-kana-2-data penguin-command
  pingus-data rafkill-data ri-li-data rockdodger sdlbasic solarwolf tecnoballz-data tomatoes-data
  tuxmath-data tuxtype-data vectoroids vodovod vor
)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
cd "$work"
for package in "${packages[@]}"; do
  apt-get download "$package" >/dev/null 2>&1 || { echo "skipped $package (not in the archive)" >&2; continue; }
  dpkg-deb -x "$package"_*.deb "unpacked-$package"
  # An .it that does not start as Impulse Tracker's modules do is a text in Italian.
  find "unpacked-$package" -type f \( -iname '*.xm' -o -iname '*.mod' -o -iname '*.s3m' -o -iname '*.it' \) \
    -exec sh -c 'case "$(basename "$1" | tr A-Z a-z)" in *.it) head -c 4 "$1" | grep -q IMPM || exit 0;; esac
                 cp "$1" "$2/$3-$(basename "$1")"' _ {} "$out" "$package" \;
  rm -rf "$package"_*.deb "unpacked-$package"
done
find "$out" -maxdepth 1 -type f | wc -l | xargs echo "modules in $out:"
