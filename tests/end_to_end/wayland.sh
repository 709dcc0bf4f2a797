#!/usr/bin/env bash
# Runs the disk on Wayland without a GPU: weston with its software renderer, nested in a virtual X
# server (its headless backend takes SDL down at start), and SDL on its Wayland driver. The intro
# shows, Escape leads to the menu, F10 ends the disk with status 0 and nothing said on standard
# error; a compositor killed under the disk ends it with status 1 and the reason, also while the
# disk waits for it to show the window, where a close signal ends it too.
# Usage: tests/end_to_end/wayland.sh <build-dir>
set -euo pipefail

build=$(cd "${1:?usage: $0 <build-dir>}" && pwd)
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

# start_weston NAME: a 640x480 compositor in a window of the X server, its socket in a folder of its
# own named NAME; its PID in weston_pid.
start_weston() {
  export XDG_RUNTIME_DIR=$work/$1 WAYLAND_DISPLAY=zav-test
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  weston --backend=x11-backend.so --use-pixman --width=640 --height=480 --socket="$WAYLAND_DISPLAY" --no-config \
    >"$work/$1.log" 2>&1 &
  weston_pid=$!
  own "$weston_pid"
  wait_until 10 "weston's socket" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
  wait_until 10 "weston's window" weston_window
  # Screenshots taken before the nested weston has first drawn its desktop leave its window as it
  # was from then on, whatever the disk draws: the pictures wait for the desktop.
  wait_until 10 "weston's desktop" shows "$1-desktop" lit "$work/$1-desktop.png"
}

weston_window() { window_named "Weston Compositor"; }

# The disk's surface holds the compositor's keyboard: the last keyboard event its Wayland
# connection logged (WAYLAND_DEBUG) is an enter. A surface gets the keyboard only once it is mapped,
# that is when its first frame has been committed, and a key sent before that is lost (the disk
# acts on the release, and a release without its press is dropped), so the test waits for the
# enter itself, however long a loaded machine takes to get there.
keyboard_entered() { grep -oE 'wl_keyboard@[0-9]+\.(enter|leave)' "$errors" | tail -1 | grep -q enter; }

# compositor_killed SIGNAL: the compositor ended by SIGNAL under the disk ends the disk with
# status 1 and the reason, as a lost X server does.
compositor_killed() {
  step "the compositor killed by SIG$1: status 1 and the reason"
  start_weston "wayland-$1"
  start_zav_hidden "$build/run" "killed-$1"
  wait_until 10 "the disk's surface getting the keyboard" keyboard_entered
  kill -"$1" "$weston_pid"
  ended_with 10 1
  wait "$weston_pid" 2>/dev/null || true
  grep -q "^$title: the connection to the Wayland compositor was lost: " "$errors" || fail "no reason on standard error"
}

# waiting_to_show NAME: the disk started as NAME, and the compositor stopped once the disk has made
# its window (its opaque region is the screen's size), shortly before the disk shows it: showing it
# then waits for a compositor that does not answer.
waiting_to_show() {
  start_weston "wayland-$1"
  start_zav_hidden "$build/run" "$1"
  local deadline=$(($(now_ms) + 10000))
  # Closer than wait_until's steps: the window is shown a few tenths of a second after it is made.
  until grep -q 'add(0, 0, 640, 480)' "$errors"; do
    (($(now_ms) < deadline)) || fail "the disk made no window within 10 s"
    sleep 0.005
  done
  kill -STOP "$weston_pid"
  wait_until 10 "the disk asking to show its window" grep -q 'get_toplevel' "$errors"
}

# gone_while_showing: the compositor dies while the disk waits for it to show the window.
gone_while_showing() {
  step "the compositor gone while the disk waits to show its window: status 1 and the reason"
  waiting_to_show gone-while-showing
  kill -KILL "$weston_pid"
  ended_with 3 1
  wait "$weston_pid" 2>/dev/null || true
  grep -q "^$title: the connection to the Wayland compositor was lost: " "$errors" || fail "no reason on standard error"
}

# closed_while_showing: a close signal while the disk waits for the compositor to show the window.
closed_while_showing() {
  step "SIGTERM while the disk waits for a compositor that does not answer: status 0"
  waiting_to_show closed-while-showing
  kill -TERM "$zav_pid"
  ended_with 3 0
  kill -KILL "$weston_pid"
  wait "$weston_pid" 2>/dev/null || true
}

start_x 1024x768
start_weston wayland
# The compositor's pointer stays off its window, out of the pictures.
xdotool mousemove 1000 700

step "the intro shows on Wayland"
export SDL_VIDEODRIVER=wayland WAYLAND_DEBUG=client
start_zav_hidden "$build/run" wayland
wait_until 10 "the intro showing" intro_shows intro

step "Escape leads to the menu"
xdotool windowfocus --sync "$(weston_window)"
wait_until 10 "the disk's surface getting the keyboard" keyboard_entered
xdotool key Escape
wait_until 8 "the menu after Escape" menu_shows menu

step "F10 ends the disk with status 0"
xdotool key F10
ended_with 3 0
kill "$weston_pid"

step "nothing on standard error but what the test itself asked for"
# WAYLAND_DEBUG's lines begin with a timestamp in brackets, and SDL's disk audio driver, which the
# test records the sound with, says where it writes; a library's complaint is neither.
said=$(grep -v -e '^\[' -e 'SDL disk i/o audio driver' -e 'Writing to file \[' "$errors" || true)
[[ -z $said ]] || fail "standard error holds: $said"

compositor_killed TERM
compositor_killed KILL
gone_while_showing
closed_while_showing
echo "end to end on Wayland: all passed"
