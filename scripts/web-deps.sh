#!/usr/bin/env bash
# Builds the libraries the web build links (zlib, libpng, SDL2, libopenmpt) with Debian's
# Emscripten from Debian's own source packages, the way scripts/windows-deps.sh builds them for
# Windows: static, once per machine into a prefix keyed by the versions (scripts/debian-sources.sh).
# Nothing comes from Emscripten's own ports. Built without threads (the page runs the disk on the
# browser's one thread) and with C++ exceptions caught, as the disk and libopenmpt need.
# Usage: scripts/web-deps.sh   (prints the prefix on its last line)
set -euo pipefail

cache=${ZAV_WEB_CACHE:-/var/cache/zav-korvath}
jobs=${ZAV_JOBS:-$(nproc)}
# Emscripten is not built here, but its version keys the prefix with the libraries' versions.
sources=(zlib libpng1.6 libsdl2 libopenmpt emscripten)

kind=web-deps
# shellcheck source=debian-sources.sh
. "$(dirname "$0")/debian-sources.sh"

# shellcheck source=emscripten-env.sh
. "$(dirname "$0")/emscripten-env.sh"
export CFLAGS="-O2 -fexceptions" CXXFLAGS="-O2 -fexceptions" LDFLAGS="-fexceptions"
# Emscripten's configure and CMake wrappers look for pkg-config files here only.
export EM_PKG_CONFIG_PATH=$prefix/lib/pkgconfig
host=wasm32-unknown-emscripten
cross=(--host="$host" --prefix="$prefix" --enable-static --disable-shared)

build zlib sh -c "emconfigure ./configure --static --prefix='$prefix' && emmake make -j$jobs libz.a && make install"

build libpng1.6 sh -c "emconfigure ./configure ${cross[*]} CPPFLAGS=-I'$prefix/include' LDFLAGS='$LDFLAGS -L$prefix/lib' \
    --disable-hardware-optimizations && emmake make -j$jobs && make install"

# SDL's own Emscripten backends: video on a canvas, sound through Web Audio.
build libsdl2 sh -c "emconfigure ./configure ${cross[*]} --disable-pthreads --disable-assembly --disable-cpuinfo &&
  emmake make -j$jobs && make install"

# Only the module formats themselves: no MP3, Ogg or FLAC decoders, no zlib (only formats packed
# with it need it), no player. Its configure's own config.sub predates Emscripten: Debian's newer
# one (autotools-dev) takes its place, as Debian's own builds do.
build libopenmpt sh -c "cp /usr/share/misc/config.sub build-aux/ && emconfigure ./configure ${cross[*]} CPPFLAGS=-I'$prefix/include' LDFLAGS='$LDFLAGS -L$prefix/lib' \
    --without-zlib --without-mpg123 --without-ogg --without-vorbis --without-vorbisfile --without-sndfile \
    --without-flac --without-portaudio --without-portaudiocpp --without-pulseaudio --without-sdl2 \
    --disable-openmpt123 --disable-examples --disable-tests --disable-doxygen-doc &&
  emmake make -j$jobs && make install"

finish_builds
echo "$prefix"
