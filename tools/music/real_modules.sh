#!/usr/bin/env bash
# Fetches human-made modules from Debian's game-data packages into build/real-modules, to measure
# the generated pieces beside them (figures.py --real). They are only measured: never copied into
# the project, never committed.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build/real-modules}
packages=(tecnoballz-data solarwolf gweled bomberclone-data pingus-data freedroid-data pachi-data)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
cd "$work"
for package in "${packages[@]}"; do
  apt-get download "$package" >/dev/null 2>&1 || { echo "skipped $package (not in the archive)" >&2; continue; }
  dpkg-deb -x "$package"_*.deb "unpacked-$package"
  find "unpacked-$package" -type f \( -iname '*.xm' -o -iname '*.mod' -o -iname '*.s3m' -o -iname '*.it' \) \
    -exec sh -c 'cp "$1" "$2/$3-$(basename "$1")"' _ {} "$out" "$package" \;
done
ls "$out" | wc -l | xargs echo "modules in $out:"
