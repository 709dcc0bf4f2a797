#!/usr/bin/env bash
# Runs the disk on Wayland without a GPU: weston with its software renderer, nested in a virtual X
# server (its headless backend takes SDL down at start), and SDL on its Wayland driver. The intro
# shows, Escape leads to the menu, F10 ends the disk with status 0.
# Usage: tests/end_to_end/wayland.sh <build-dir>
set -euo pipefail

build=$(cd "${1:?usage: $0 <build-dir>}" && pwd)
source "$(dirname "$0")/lib.sh"

# start_weston: a 640x480 compositor in a window of the X server, its socket in a folder of its own.
start_weston() {
  export XDG_RUNTIME_DIR=$work/wayland WAYLAND_DISPLAY=zav-test
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  weston --backend=x11-backend.so --use-pixman --width=640 --height=480 --socket="$WAYLAND_DISPLAY" --no-config \
    >"$work/weston.log" 2>&1 &
  own $!
  wait_until 10 "weston's socket" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
  wait_until 10 "weston's window" weston_window
}

weston_window() { window_named "Weston Compositor"; }

start_x 1024x768
start_weston
# The compositor's pointer stays off its window, out of the pictures.
xdotool mousemove 1000 700

step "the intro shows on Wayland"
export SDL_VIDEODRIVER=wayland
start_zav_hidden "$build/run" wayland
wait_until 10 "the intro showing" shows intro lit "$work/intro.png"

step "Escape leads to the menu"
xdotool windowfocus --sync "$(weston_window)"
xdotool key Escape
wait_until 8 "the menu after Escape" menu_shows menu

step "F10 ends the disk with status 0"
xdotool key F10
ended_with 3 0
echo "end to end on Wayland: all passed"
