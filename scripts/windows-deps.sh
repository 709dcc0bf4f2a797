#!/usr/bin/env bash
# Cross-builds the libraries the Windows build links (zlib, libpng, SDL2, libopenmpt, and
# GoogleTest for the tests) from Debian's own source packages, so the Windows disk plays with the
# same versions as the Linux one. Static libraries only: zav.exe then ships without DLLs. The
# prefix lives outside the tree, keyed by the versions, and is built once per machine
# (scripts/debian-sources.sh). Each one's Debian copyright file is kept in
# licenses/<source package>/ under the prefix.
# Usage: scripts/windows-deps.sh   (prints the prefix on its last line)
set -euo pipefail

cache=${ZAV_WINDOWS_CACHE:-/var/cache/zav-korvath}
host=x86_64-w64-mingw32
jobs=${ZAV_JOBS:-$(nproc)}
sources=(zlib libpng1.6 libsdl2 libopenmpt googletest)

kind=mingw-deps
# shellcheck source=debian-sources.sh
. "$(dirname "$0")/debian-sources.sh"

# Optimised without debugging information: nobody debugs these here, and leaving it out makes the
# first build on a machine markedly shorter.
export CFLAGS=-O2 CXXFLAGS=-O2
cross=(--host="$host" --prefix="$prefix" --enable-static --disable-shared)
cc=$host-gcc-posix cxx=$host-g++-posix

build zlib sh -c "CHOST=$host CC=$cc ./configure --static --prefix='$prefix' && make -j$jobs libz.a && make install"

build libpng1.6 sh -c "./configure ${cross[*]} CC=$cc CPPFLAGS=-I'$prefix/include' LDFLAGS=-L'$prefix/lib' &&
  make -j$jobs && make install"

build libsdl2 sh -c "./configure ${cross[*]} CC=$cc CXX=$cxx && make -j$jobs && make install"

# Only the module formats themselves: no MP3, Ogg or FLAC decoders, no player.
build libopenmpt sh -c "./configure ${cross[*]} CC=$cc CXX=$cxx CPPFLAGS=-I'$prefix/include' LDFLAGS=-L'$prefix/lib' \
    --without-mpg123 --without-ogg --without-vorbis --without-vorbisfile --without-sndfile \
    --without-flac --without-portaudio --without-portaudiocpp --without-pulseaudio --without-sdl2 \
    --disable-openmpt123 --disable-examples --disable-tests --disable-doxygen-doc &&
  make -j$jobs && make install"

build googletest sh -c "cmake -S . -B build -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_C_COMPILER=$cc \
    -DCMAKE_CXX_COMPILER=$cxx -DCMAKE_INSTALL_PREFIX='$prefix' -DCMAKE_BUILD_TYPE=Release \
    -Dgtest_disable_pthreads=OFF -DBUILD_SHARED_LIBS=OFF && cmake --build build -j$jobs && cmake --install build"

finish_builds
echo "$prefix"
