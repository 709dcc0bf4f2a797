#!/usr/bin/env bash
# SIGTERM (a logout), SIGINT (Ctrl+C) and SIGHUP (the terminal closing) end the disk as its close
# request does, in every state: the intro, the menu, a box on the screen and the native box at
# start-up. Each time the disk ends with status 0 and leaves no process of its own behind (the
# start-up box runs in processes of its own).
# Usage: tests/end_to_end/signals.sh <build-dir>
set -euo pipefail
build=$(cd "${1:?usage: $0 <build-dir>}" && pwd)
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

window_gone() { ! window_titled >/dev/null; }

in_intro() {
  start_zav "$build/run" "$1"
  wait_until 10 "the intro showing" intro_shows "$1"
}

in_menu() {
  in_intro "$1"
  focus_disk
  xdotool key Escape
  wait_until 8 "the menu after Escape" menu_shows "$1-menu"
}

# The library's error box over the menu: the module clicked is junk.
with_box_on_screen() {
  [[ -d $work/junk-run ]] || run_with_junk "$work/junk-run"
  start_zav "$work/junk-run" "$1"
  wait_until 10 "the intro showing" intro_shows "$1"
  focus_disk
  xdotool key Escape
  wait_until 8 "the menu after Escape" menu_shows "$1-menu"
  # From elsewhere: a pointer already in place since the last run moves nothing.
  xdotool mousemove 600 20 mousemove 430 248
  wait_until 3 "Psycho lighting up" lit "$1-hover" Psycho2 355 240
  xdotool click 1
  wait_until 5 "the library's error on standard error" grep -q "MIDAS error" "$errors"
}

# The native refusal box: a module is missing.
with_startup_box() {
  [[ -d $work/missing-run ]] || {
    cp -r "$build/run" "$work/missing-run"
    rm "$work/missing-run/MUSICDAT/dfactory.zav"
  }
  start_zav "$work/missing-run" "$1"
  wait_until 5 "the refusal on standard error" grep -qF "Any song not exists!" "$errors"
  wait_until 5 "the box's own process" has_descendants "$zav_pid"
}

start_x 640x480
for state in in_intro in_menu with_box_on_screen with_startup_box; do
  for signal in TERM INT HUP; do
    step "SIG$signal ${state//_/ }: status 0, no process left"
    "$state" "$state-$signal"
    processes=$(descendants "$zav_pid")
    kill -s "$signal" "$zav_pid"
    expect_exit 5
    for process in $processes; do
      ! kill -0 "$process" 2>/dev/null || fail "process $process ($(cat /proc/"$process"/comm 2>/dev/null)) outlived the disk"
    done
    wait_until 2 "the window \"$title\" gone from the screen" window_gone
  done
done
echo "signals: all passed"
