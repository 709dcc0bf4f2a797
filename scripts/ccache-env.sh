# shellcheck shell=bash
# Sourced by the scripts that build: every CMake build tree they configure compiles through ccache,
# its cache kept per machine with the other libraries' builds, so that a run after the first, from
# any clone, compiles little. Paths under the clone are hashed relative to it, and debugging
# information's working folder is left out of the hash, for the same reason.
if command -v ccache >/dev/null; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)} CCACHE_NOHASHDIR=true
  if [[ -z ${CCACHE_DIR:-} ]] && mkdir -p /var/cache/zav-korvath/ccache 2>/dev/null &&
    [[ -w /var/cache/zav-korvath/ccache ]]; then
    export CCACHE_DIR=/var/cache/zav-korvath/ccache
  fi
fi
