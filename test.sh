#!/usr/bin/env bash
# Builds the disk (installing what it needs) and runs every test: the unit and behaviour tests,
# the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, the sound thread's suite
# and the pictures' background decoding under ThreadSanitizer, the fuzzer for a bounded time, the
# end-to-end run in a real X server, and Debian's package built, installed, played and purged;
# then the disk's page in headless Chromium and the Windows build under Wine (the libraries of both
# are built once per machine, which takes the longest on a fresh one).
# `./test.sh quick`: only the layout (clang-format, shellcheck, pyflakes), the unit and behaviour tests and the end-to-end run in Xvfb,
# for the loop of editing and testing.
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-all}
[[ $mode == all || $mode == quick ]] || { echo "usage: $0 [quick]" >&2; exit 2; }
scripts/setup.sh test
. scripts/ccache-env.sh
jobs=$(nproc)

# Runs a test binary and fails where it ran no test: a filter that matches none passes otherwise.
ran_tests() {
  local output
  output=$("$@") || { echo "$output"; return 1; }
  echo "$output"
  if grep -q '^\[==========\] 0 tests' <<<"$output"; then
    echo "no test ran: $*" >&2
    return 1
  fi
}

# side_by_side TITLE COMMAND... -- TITLE COMMAND...: runs the two stages at once, shows each one's
# output whole under its title when both have ended, and fails where either failed.
side_by_side() {
  local title1=$1 first=() title2 status=0 out1 out2
  shift
  while [[ $1 != -- ]]; do first+=("$1") && shift; done
  title2=$2
  shift 2
  out1=$(mktemp) out2=$(mktemp)
  "${first[@]}" >"$out1" 2>&1 &
  local pid1=$!
  "$@" >"$out2" 2>&1 &
  local pid2=$!
  wait "$pid1" || status=1
  echo "== $title1" && cat "$out1"
  wait "$pid2" || status=1
  echo "== $title2" && cat "$out2"
  rm -f "$out1" "$out2"
  return "$status"
}

echo "== every C++ file as .clang-format lays it out"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "== every shell script as shellcheck reads it (.shellcheckrc), every Python file as pyflakes does"
git ls-files -z '*.sh' data/zav-korvath.in debian/tests/disk debian/tests/launcher | xargs -0 shellcheck
git ls-files -z '*.py' | xargs -0 pyflakes3

echo "== tests"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== end to end in a real X server"
tests/end_to_end/run.sh build
[[ $mode == all ]] || exit 0

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

echo "== the sound thread and the pictures' decoding thread under ThreadSanitizer"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j"$jobs"
SDL_AUDIODRIVER=dummy TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/music_library/music_library_tests --gtest_brief=1
TSAN_OPTIONS=halt_on_error=1 ran_tests build-tsan/tests/screen/screen_tests --gtest_brief=1 --gtest_filter='Picture.*'

echo "== fuzzing the module load path for 30 s"
fuzz/module_load/run.sh 30

echo "== Debian's package: built from debian/, lintian, installed with apt, played, purged"
tests/install/run.sh build-package

# These stages mostly wait (for servers, windows, sound), each with servers of its own: two at a time.
side_by_side "end to end with a PulseAudio server" timeout 300 tests/end_to_end/pulseaudio.sh build -- \
  "end to end on Xorg changing display modes" timeout 300 tests/end_to_end/xorg.sh build
side_by_side "end to end with a PipeWire server" timeout 300 tests/end_to_end/pipewire.sh build -- \
  "end to end on Wayland without a GPU" timeout 240 tests/end_to_end/wayland.sh build
side_by_side "end to end under a window manager" timeout 120 tests/end_to_end/openbox.sh build -- \
  "end to end: close signals in every state" timeout 300 tests/end_to_end/signals.sh build

echo "== the disk's page in headless Chromium"
scripts/web-build.sh >/dev/null
timeout 600 tests/web/run.sh build

echo "== the Windows build under Wine"
scripts/windows-deps.sh >/dev/null
timeout 900 tests/windows/run.sh build-windows
