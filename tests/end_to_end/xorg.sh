#!/usr/bin/env bash
# Runs the disk on a real X server that changes display modes (Xorg with its dummy video driver,
# no window manager) and checks the mode during each run and after it ends every way it can: F10,
# SIGTERM, a library error, the refusal of a missing module and kill -9; with its guardian killed
# first; two disks at once, ended in either order; and kill -9 after another program set a mode.
# Three screens: one with 1024x768, 800x600 and 640x480 at 16 bits, one with only larger modes,
# one with only smaller.
# Xorg needs root, as the test command runs in CI.
# Usage: tests/end_to_end/xorg.sh <build-dir>
set -euo pipefail

build=$(cd "${1:?usage: $0 <build-dir>}" && pwd)
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

# Modelines at 60 Hz with the horizontal rates that let only them through the monitor's ranges:
# the dummy driver adds its own modes wherever the ranges allow.
declare -A modeline=(
  [1024x768]='65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync'
  [800x600]='40.00 800 840 968 1056 600 601 605 628 +hsync +vsync'
  [640x480]='25.175 640 656 752 800 480 490 492 525 -hsync -vsync'
  [512x384]='15.25 512 528 576 640 384 387 391 401 -hsync +vsync'
  [400x300]='9.25 400 416 448 496 300 303 307 314 -hsync +vsync'
)
declare -A hsync=([1024x768]=48.3-48.4 [800x600]=37.8-37.95 [640x480]=31.4-31.6 [512x384]=23.7-23.9 [400x300]=18.5-18.8)

# start_xorg MODE...: Xorg offering exactly these modes at 16 bits, the first as the desktop's.
start_xorg() {
  [[ -n $xvfb_pid ]] && { kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null || true; }
  local config=$work/xorg.conf lines="" ranges="" names="" m
  for m in "$@"; do
    lines+="  Modeline \"$m\" ${modeline[$m]}"$'\n'
    ranges+="${ranges:+, }${hsync[$m]}"
    names+=" \"$m\""
  done
  cat >"$config" <<CONF
Section "Device"
  Identifier "card"
  Driver "dummy"
  VideoRam 16384
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync $ranges
  VertRefresh 59-61
$lines
EndSection
Section "Screen"
  Identifier "screen"
  Device "card"
  Monitor "monitor"
  DefaultDepth 16
  SubSection "Display"
    Depth 16
    Modes $names
  EndSubSection
EndSection
CONF
  : >"$work/display"
  Xorg -displayfd 3 -config "$config" -logfile "$work/xorg.log" -noreset -nolisten tcp -novtswitch -sharevts \
    3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  own "$xvfb_pid"
  wait_for_display "$work/display"
  mode_is "$1" || fail "Xorg started in $(current_mode), not $1"
}

# to_menu NAME: Escape skips the intro; the menu shows.
to_menu() {
  focus_disk
  xdotool key Escape
  wait_until 8 "the menu after Escape" menu_shows "$1"
}

# switched_run NAME MODE: the disk starts, switches to MODE and covers the display with its window.
switched_run() {
  start_zav "$build/run" "$1"
  wait_until 5 "the switch to $2" mode_is "$2"
  wait_until 5 "the window covering the display" window_at 0 0 "${2%x*}" "${2#*x}"
}

# mode_back MODE: the desktop's mode is back within 3 s.
mode_back() { wait_until 3 "the desktop's mode $1 back" mode_is "$1"; }

all_modes() {
  start_xorg 1024x768 800x600 640x480

  step "640x480 at 16 bits: the window at 0,0, the picture in place; F10 gives the mode back"
  switched_run f10 640x480
  wait_until 10 "the intro showing" intro_shows f10-intro
  to_menu f10-menu
  xdotool mousemove 430 248
  wait_until 3 "Psycho lighting up under the pointer" lit f10-hover Psycho2 355 240
  xdotool key F10
  ended_with 3 0
  mode_back 1024x768

  step "SIGTERM ends with status 0 and gives the mode back"
  switched_run term 640x480
  kill -TERM "$zav_pid"
  ended_with 3 0
  mode_back 1024x768

  step "a library error ends with status 0 and gives the mode back"
  run_with_junk "$work/junk-run"
  start_zav "$work/junk-run" junk
  wait_until 5 "the switch to 640x480" mode_is 640x480
  to_menu junk-menu
  xdotool mousemove 430 248
  wait_until 3 "Psycho lighting up" lit junk-hover Psycho2 355 240
  xdotool click 1
  wait_until 5 "the library's error" grep -qF "MIDAS error" "$errors"
  xdotool key Return
  ended_with 5 0
  mode_back 1024x768

  step "the refusal of a missing module leaves the mode alone"
  cp -r "$build/run" "$work/missing-run"
  rm "$work/missing-run/MUSICDAT/psycho.zav"
  start_zav "$work/missing-run" missing
  wait_until 5 "the refusal" grep -qF "Any song not exists!" "$errors"
  mode_is 1024x768 || fail "the mode changed to $(current_mode) for the refusal"
  focus_disk
  xdotool key Return
  ended_with 5 0
  mode_is 1024x768 || fail "the mode is $(current_mode) after the refusal"

  step "kill -9: the guardian gives the mode back"
  killed_run killed 640x480

  step "the guardian killed, then F10: status 0, a message, the mode back"
  switched_run lone 640x480
  local guardian
  guardian=$(guardian_of "$zav_pid")
  kill -KILL "$guardian"
  focus_disk
  xdotool key F10
  ended_with 3 0
  grep -qF "The guardian of the desktop's display mode had ended (killed by KILL)" "$errors" ||
    fail "no word of the guardian's end: $(cat "$errors")"
  mode_back 1024x768

  focus_taken_and_given_back

  two_disks first second
  two_disks second first
  two_disks first second-killed

  step "kill -9 after another program set 800x600: the guardian leaves that program's mode alone"
  switched_run other 640x480
  xrandr -s 800x600
  wait_until 3 "the other program's 800x600" mode_is 800x600
  guardian=$(guardian_of "$zav_pid")
  kill -KILL "$zav_pid"
  wait "$zav_pid" 2>/dev/null || true
  zav_pid=
  wait_until 5 "the guardian ending" process_ended "$guardian"
  mode_is 800x600 || fail "the guardian set $(current_mode) over the other program's 800x600"
}

# Another window takes the focus with no window manager there, and gives it back: nothing could
# bring a minimised disk back, so it keeps its mode, and its picture comes back as it was. SDL
# counts a focus lost only once it stays lost a while: two seconds of music pass meanwhile.
focus_taken_and_given_back() {
  step "no window manager: another window takes the focus and gives it back; the mode and the picture stay"
  switched_run focus 640x480
  to_menu focus-menu
  xmessage -name other -geometry 200x100+400+300 other &
  local other_pid=$!
  own "$other_pid"
  wait_until 5 "the other window" window_named other
  xdotool windowfocus --sync "$(window_named other)"
  local played
  played=$(seconds_of_sound "$sound")
  wait_until 10 "two more seconds of music" sound_at_least "$sound" "$(awk -v t="$played" 'BEGIN {print t + 2}')"
  kill "$other_pid"
  focus_disk
  wait_until 5 "the mode 640x480 with the focus back" mode_is 640x480
  wait_until 5 "the window covering the display again" window_at 0 0 640 480
  wait_until 5 "the menu as it was" menu_shows focus-menu-again
  black_is_black focus-menu-again || fail "the menu's black shows as $(black_shown focus-menu-again)"
  xdotool key F10
  ended_with 3 0
  mode_back 1024x768
}

# black_shown NAME: the colour of the screen shot NAME at 320,470, in the menu's black strip.
black_shown() { convert "$work/$1.png" -crop 1x1+320+470 -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}'; }
black_is_black() { [[ $(black_shown "$1") == "#000000" ]]; }

# guardian_of PID: the guardian the disk PID started.
guardian_of() { pgrep -P "$1" -x zav-guardian; }
# process_ended PID: PID is gone or ended and not yet reaped.
process_ended() { [[ ! -e /proc/$1 || $(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) == Z ]]; }

# covering COUNT MODE: COUNT windows of the disk cover the display in MODE.
covering() { (($(xwininfo -root -tree | grep -F "\"$title\": " | grep -cF " ${2}+0+0 ") == $1)); }

# two_disks END END: a second disk started while the first holds 640x480, as a second click on the
# launcher does; both end, by SIGTERM in the order given ("second-killed": the second by kill -9),
# and the desktop's 1024x768 comes back: the second found the mode it wants and changed none, so
# it restores none.
two_disks() {
  step "two disks at once, ended $1 then $2: the desktop's mode back"
  switched_run "two-$1-a" 640x480
  local -A pid=([first]=$zav_pid)
  start_zav_hidden "$build/run" "two-$1-b"
  pid[second]=$zav_pid
  own "${pid[first]}"
  own "${pid[second]}"
  wait_until 10 "both windows covering the display" covering 2 640x480
  local end
  for end in "$1" "$2"; do
    zav_pid=${pid[${end%-killed}]}
    if [[ $end == *-killed ]]; then
      local guardian
      guardian=$(guardian_of "$zav_pid" || true)
      kill -KILL "$zav_pid"
      wait "$zav_pid" 2>/dev/null || true
      zav_pid=
      # A guardian has restored what it would once it has ended.
      [[ -z $guardian ]] || wait_until 5 "the killed disk's guardian ending" process_ended "$guardian"
    else
      kill -TERM "$zav_pid"
      ended_with 5 0
    fi
  done
  mode_back 1024x768
}

# killed_run NAME MODE: a run switched to MODE, killed with -9; the guardian gives 1024x768 back.
killed_run() {
  switched_run "$1" "$2"
  kill -KILL "$zav_pid"
  wait "$zav_pid" 2>/dev/null || true
  zav_pid=
  mode_back 1024x768
}

larger_modes_only() {
  start_xorg 1024x768 800x600
  step "only larger modes: 800x600, the screen and the pointer scaled 1.25 times; F10 and kill -9 give the mode back"
  switched_run larger 800x600
  focus_disk
  xdotool key Escape
  wait_until 8 "the menu scaled over the display" menu_shows_scaled larger-menu 0 0 1.25
  # Psycho at (430, 248) on the screen is under (537, 310) on the display; its highlight, 1.25 times
  # its size, shows at (355, 240) on the screen.
  xdotool mousemove 537 310
  local size
  size=$(identify -format '%w %h' "$pictures/Psycho2.png")
  wait_until 3 "Psycho lighting up under the pointer" shows larger-hover scaled "$work/larger-hover.png" \
    444 300 $((${size% *} * 5 / 4)) $((${size#* } * 5 / 4)) "$pictures/Psycho2.png" 0 0 "${size% *}" "${size#* }"
  xdotool key F10
  ended_with 3 0
  mode_back 1024x768
  killed_run larger-killed 800x600
}

smaller_modes_only() {
  start_xorg 512x384 400x300
  step "only smaller modes: the display-mode box, the mode unchanged, F10 ends"
  start_zav "$build/run" smaller
  wait_until 5 "the display-mode box" grep -qF "Nelze změnit rozlišení (640x480 16bit)" "$errors"
  # The box is drawn in the disk's window, its face grey; once dismissed, something else is there.
  wait_until 5 "the box on the screen" shows box colour "$work/box.png" 140 250 130 10 198 195 198
  mode_is 512x384 || fail "the mode changed to $(current_mode)"
  focus_disk
  xdotool key Return
  wait_until 5 "the box gone" shows no-box differs "$work/no-box.png" 140 250 130 10 "$work/box.png"
  focus_disk
  xdotool key F10
  ended_with 5 0
  mode_is 512x384 || fail "the mode is $(current_mode) after the end"
}

all_modes
larger_modes_only
smaller_modes_only
echo "end to end on Xorg: all passed"
