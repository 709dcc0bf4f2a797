#!/usr/bin/env bash
# Installs the Debian packages the disk needs (only those missing) and builds it: for running into
# build-run/, for testing into build/. Each keeps its own folder, so neither rebuilds the other's.
# Usage: scripts/setup.sh [run|test]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make pkg-config libsdl2-dev libx11-dev libxcb1-dev libxcb-shm0-dev libxrandr-dev libopenmpt-dev libpng-dev)
if [[ "${1:-run}" == test ]]; then
  packages+=(clang-format libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-utils imagemagick openmpt123 time
             clang libclang-rt-14-dev desktop-file-utils appstream man-db dpkg-dev file python3-numpy
             pulseaudio pulseaudio-utils xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
             weston openbox procps g++-mingw-w64-x86-64 wine wine64 x11-apps debhelper lintian autopkgtest
             pipewire pipewire-pulse wireplumber dbus-daemon emscripten autotools-dev chromium git build-essential
             ccache shellcheck pyflakes3)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

# The tests, benchmarks and tools only when testing (CMakePresets.json's dev): running needs none
# of their libraries. Testing also turns warnings into errors.
preset=release
. scripts/ccache-env.sh
[[ "${1:-run}" == test ]] && preset=dev
cmake --preset $preset >/dev/null
cmake --build --preset $preset -j"$(nproc)"
