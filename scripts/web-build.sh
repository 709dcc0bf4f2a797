#!/usr/bin/env bash
# Builds the disk for a browser page with Debian's Emscripten (the libraries first, once per
# machine: scripts/web-deps.sh) and lays the page out in a folder to serve: index.html,
# zav.js.gz, zav.wasm.gz and the modules in MUSICDAT/ (*.zav.gz). The program and the modules are
# stored compressed, the page unpacks them, so any server that serves files sends a fraction of
# them.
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
cmake --build "$build" -j"${ZAV_JOBS:-$(nproc)}" --target zav

rm -rf "$page"
mkdir -p "$page/MUSICDAT" "$page/licenses"
cp assets/mainicon.png LICENSE "$page/"
gzip -9 -n -c "$build/zav.js" >"$page/zav.js.gz"
gzip -9 -n -c "$build/zav.wasm" >"$page/zav.wasm.gz"
for module in assets/music/*.zav; do
  gzip -9 -n -c "$module" >"$page/MUSICDAT/$(basename "$module").gz"
done
cp -r "$deps/licenses/." "$page/licenses/"
names=$(cd assets/music && printf '"%s", ' *.zav)
sed "s|@MODULES@|${names%, }|" packaging/web/index.html >"$page/index.html"
cd "$page" && pwd
