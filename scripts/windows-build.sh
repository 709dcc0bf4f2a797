#!/usr/bin/env bash
# Cross-builds the disk for 64-bit Windows (the libraries first, once per machine) and packs the zip
# to ship: zav.exe, MUSICDAT with the modules, readme and licence. Prints the zip's path last.
# Usage: scripts/windows-build.sh [build-dir] [cmake options...]   (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
shift || true

deps=$(scripts/windows-deps.sh | tail -n1)
. scripts/ccache-env.sh
# Tests are listed when they run, under Wine, so building needs no Wine.
cmake --preset windows -B "$build" -DZAV_WINDOWS_DEPS="$deps" "$@" >/dev/null
cmake --build "$build" -j"${ZAV_JOBS:-$(nproc)}"
(cd "$build" && cpack -G ZIP >/dev/null)
ls "$(cd "$build" && pwd)"/zav-korvath-*-win64.zip
