#!/usr/bin/env bash
# Runs the disk under a window manager (openbox on a virtual X server): the disk takes the
# keyboard by itself and covers the screen; another window takes the focus and the keys while the
# disk plays on (minimised, as full-screen programs are on losing the focus); brought back, it
# covers the screen again and has the keys.
# Usage: tests/end_to_end/openbox.sh <build-dir>
set -euo pipefail

build=$(cd "${1:?usage: $0 <build-dir>}" && pwd)
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

# A window manager announces itself on the root window.
managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
disk_focused() { [[ $(xdotool getwindowfocus) == $(($(window_titled))) ]]; }
held_full_screen() { xprop -id "$(window_titled)" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
other_focused() { [[ $(xdotool getwindowfocus) == $(($(window_named other))) ]]; }

start_x 1024x768
HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
own $!
wait_until 10 "openbox managing the screen" managed

step "the disk takes the keyboard by itself and covers the screen"
start_zav "$build/run" openbox
# Scaled over the screen, where openbox draws no desktop: anything lit there is the disk.
wait_until 5 "the intro showing" shows intro lit "$work/intro.png"
wait_until 5 "the disk having the keyboard" disk_focused
wait_until 5 "the window covering the screen" window_at 0 0 1024 768
wait_until 5 "the window manager holding the window in full screen" held_full_screen
xdotool key Escape
wait_until 8 "the menu scaled over the screen" menu_shows_scaled menu 0 0 1.6

step "another window takes the focus; the disk plays on and leaves its keys alone"
xmessage -name other -geometry 200x100+400+300 other &
other_pid=$!
own "$other_pid"
wait_until 5 "the other window" window_named other
xdotool windowactivate --sync "$(window_named other)"
wait_until 5 "the other window having the keyboard" other_focused
played=$(seconds_of_sound "$sound")
xdotool key F10
wait_until 5 "two more seconds of music" sound_at_least "$sound" "$(awk -v t="$played" 'BEGIN {print t + 2}')"
kill -0 "$zav_pid" 2>/dev/null || fail "F10 sent to another window ended the disk"

step "back from the task bar: the disk covers the screen again, shows its picture and has the keys"
kill "$other_pid"
xdotool windowactivate --sync "$(window_titled)"
wait_until 5 "the disk having the keyboard again" disk_focused
wait_until 5 "the window covering the screen again" window_at 0 0 1024 768
wait_until 5 "the menu scaled over the screen again" menu_shows_scaled menu-again 0 0 1.6
xdotool key F10
ended_with 3 0
echo "end to end under openbox: all passed"
