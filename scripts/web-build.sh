#!/usr/bin/env bash
# Builds the disk for a browser page with Debian's Emscripten (the libraries first, once per
# machine: scripts/web-deps.sh) and lays the page out in a folder to serve: index.html,
# zav.js.gz, zav.wasm.gz and the modules in MUSICDAT/ (*.zav.gz), a web app manifest with its
# icons (the program's icon blown up) and offline.js, the service worker that keeps every file of
# the folder for use offline. The program and the modules are stored compressed, the page unpacks
# them, so any server that serves files sends a fraction of them.
# Prints the folder's path last.
# Usage: scripts/web-build.sh [page-dir]   (default build-web; CMake builds in <page-dir>-cmake)
set -euo pipefail
cd "$(dirname "$0")/.."
page=${1:-build-web}
build=$page-cmake
. scripts/emscripten-env.sh

deps=$(scripts/web-deps.sh | tail -n1)
# Emscripten's CMake wrapper looks for pkg-config files here only.
export EM_PKG_CONFIG_PATH=$deps/lib/pkgconfig
. scripts/ccache-env.sh
emcmake cmake --preset web -B "$build" -DCMAKE_PREFIX_PATH="$deps" -DCMAKE_FIND_ROOT_PATH="$deps" >/dev/null
cmake --build "$build" -j"${ZAV_JOBS:-$(nproc)}" --target zav zav-sound

rm -rf "$page"
mkdir -p "$page/MUSICDAT" "$page/licenses"
cp assets/mainicon.png LICENSE packaging/web/manifest.webmanifest "$page/"
# Whole multiples of the 32 x 32 icon, its pixels kept square; no dates, so a build repeats.
for size in 192 512; do
  convert assets/mainicon.png -filter point -resize "${size}x$size" -define png:exclude-chunks=date,time \
    "$page/icon-$size.png"
done
gzip -9 -n -c "$build/zav.js" >"$page/zav.js.gz"
gzip -9 -n -c "$build/zav.wasm" >"$page/zav.wasm.gz"
gzip -9 -n -c "$build/zav-sound.js" >"$page/zav-sound.js.gz"
gzip -9 -n -c "$build/zav-sound.wasm" >"$page/zav-sound.wasm.gz"
cp packaging/web/sound.js packaging/web/sound-worker.js packaging/web/sound-worklet.js "$page/"
for module in assets/music/*.zav; do
  gzip -9 -n -c "$module" >"$page/MUSICDAT/$(basename "$module").gz"
done
cp -r "$deps/licenses/." "$page/licenses/"
names=$(cd assets/music && printf '"%s", ' *.zav)
sizes=$(cd "$page" && stat -c '"%n": %s, ' zav.js.gz zav.wasm.gz MUSICDAT/*.gz | tr -d '\n')
sed -e "s|@MODULES@|${names%, }|" -e "s|@SIZES@|{${sizes%, }}|" packaging/web/index.html >"$page/index.html"
# Everything in the folder, the folder itself for the page's own address; a build of other files
# is another version.
mapfile -t files < <(cd "$page" && find . -type f | LC_ALL=C sort)
version=$(cd "$page" && sha256sum "${files[@]}" | sha256sum | cut -c1-16)
list=$(printf '"%s", ' ./ "${files[@]}" | sed 's|"\./\([^"]\)|"\1|g')
sed -e "s|@FILES@|${list%, }|" -e "s|@VERSION@|$version|" packaging/web/offline.js >"$page/offline.js"
cd "$page" && pwd
