#!/usr/bin/env bash
# Runs the real disk in a virtual X server, drives it like a user with xdotool and checks what it
# shows (screenshots against the disk's own pictures) and what it plays (SDL's disk audio file).
# Three runs: a whole session, a refusal for a missing module, a library error for a junk module;
# plus a start on a screen larger than the disk's, two on 8-bit screens and two with no display.
# Usage: tests/end_to_end/run.sh <build-dir>
set -euo pipefail

build=$(cd "${1:?usage: $0 <build-dir>}" && pwd)
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

whole_session() {
  step "intro: the number matrix rises and the theme plays"
  start_zav "$build/run" session
  wait_until 10 "the intro showing" intro_shows intro
  song_starts 10 "$sound" 0 "$build/run/MUSICDAT/theme.zav" "the theme"

  step "Escape skips to the menu"
  focus_disk
  xdotool key Escape
  wait_until 8 "the menu after Escape" menu_shows menu

  step "hovering Psycho lights it, clicking it plays it and shows its line in the strip"
  xdotool mousemove 430 248
  wait_until 3 "Psycho lighting up" lit hover Psycho2 355 240
  local click_at
  click_at=$(seconds_of_sound "$sound")
  xdotool click 1
  song_starts 8 "$sound" "$click_at" "$build/run/MUSICDAT/psycho.zav" "Psycho after the click"
  wait_until 10 "Psycho's line in the strip" shows strip strip "$work/strip.png" 232 424 393 41 "$pictures/Text10.png"

  step "Credits opens the credits screen after the backdrop, a click goes back"
  xdotool mousemove 5 380
  wait_until 3 "Credits lighting up" lit credits-lit Credits2 0 356
  xdotool click 1
  local since
  since=$(now_ms)
  wait_until 8 "the credits screen" credits_show credits
  shot_after credits "$since" 1000 || fail "the credits screen came without the backdrop's pause"
  # Moved up a row each frame, copied where the window can: the roll whole, nothing left behind.
  wait_until 8 "the credits rolling" shows roll roll "$work/roll.png" 366 152 160 297 "$pictures/Titulky.png"
  xdotool click 1
  since=$(now_ms)
  wait_until 8 "the menu after the credits" menu_shows menu-again
  shot_after menu-again "$since" 1000 || fail "the menu came back without the backdrop's pause"

  step "Mute silences the music"
  sound_check heard "$sound" 0.5 || fail "the song stopped before Mute"
  xdotool mousemove 5 425
  wait_until 3 "Mute lighting up" lit mute-lit Mute2 0 406
  xdotool click 1
  wait_until 4 "silence after Mute" sound_check silent "$sound" 0.5

  step "F10 ends the disk with status 0"
  focus_disk
  xdotool key F10
  expect_exit 2
}

larger_screen() {
  step "on a 1024x768 screen the window covers it and shows the screen scaled 1.6 times"
  start_x 1024x768
  start_zav "$build/run" larger
  wait_until 5 "the window covering the screen" window_at 0 0 1024 768
  focus_disk
  xdotool key Escape
  wait_until 8 "the menu scaled over the screen" menu_shows_scaled larger-menu 0 0 1.6
  xdotool key F10
  expect_exit 2
}

missing_module() {
  step "a missing module: the refusal box, then status 0"
  cp -r "$build/run" "$work/missing-run"
  rm "$work/missing-run/MUSICDAT/psycho.zav"
  start_zav "$work/missing-run" missing
  wait_until 5 "the refusal on standard error" grep -qF "$title: Any song not exists!" "$errors"
  wait_until 5 "the refusal box on the screen" shows refusal lit "$work/refusal.png"
  focus_disk
  xdotool key Return
  expect_exit 5
}

junk_module() {
  step "a junk module: the library's error in a box when it is clicked, then status 0"
  run_with_junk "$work/junk-run"
  start_zav "$work/junk-run" junk
  wait_until 10 "the intro showing" intro_shows junk-intro
  focus_disk
  xdotool key Escape
  wait_until 8 "the menu after Escape" menu_shows junk-menu
  xdotool mousemove 430 248
  wait_until 3 "Psycho lighting up" lit junk-hover Psycho2 355 240
  xdotool click 1
  wait_until 5 "the library's error on standard error" grep -qE "^$title: MIDAS error: .+" "$errors"
  shot junk-error
  picture_check match "$work/junk-error.png" 0 0 640 100 "$pictures/ImageMenuPozadi.png" ||
    fail "the menu is not behind the box"
  picture_check differs "$work/junk-error.png" 0 160 640 120 "$pictures/ImageMenuPozadi.png" ||
    fail "no box over the menu"
  grep -F "MIDAS error" "$errors"
  xdotool key Return
  expect_exit 5
}

no_display() {
  step "no display: status 1 and the disk's reason alone on standard error"
  local runtime status
  # With a runtime folder that holds no compositor, and with none at all (a login without a
  # desktop), where libwayland would write a complaint of its own.
  for runtime in XDG_RUNTIME_DIR=/nonexistent "-u XDG_RUNTIME_DIR"; do
    status=0
    # shellcheck disable=SC2086 # the runtime setting is two words or one, as env takes it
    (cd "$build/run" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER $runtime \
      SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null timeout 10 "$build/zav" 2>"$work/no-display.err") || status=$?
    ((status == 1)) || fail "without a display ($runtime) the disk ended with status $status, not 1"
    [[ $(cat "$work/no-display.err") == "$title: no display to show the screen on: "* &&
      $(wc -l <"$work/no-display.err") == 1 ]] || fail "standard error ($runtime) says more or less than the reason"
  done
}

# eight_bit_screen SIZE LEFT TOP: on an 8-bit screen of SIZE, the box, then a window at LEFT, TOP
# that shows the menu in the colours 8-bit pixels have. The window is shot on its own: its palette
# is not the screen's.
eight_bit_screen() {
  step "an 8-bit $1 screen: the display-mode box, an ordinary centred window showing the menu, F10 ends it"
  start_x "$1" 8
  start_zav "$build/run" "eight-bit-$1"
  wait_until 5 "the display-mode box on standard error" grep -qF "$title: Nelze změnit rozlišení (640x480 16bit)" "$errors"
  window_at "$2" "$3" 640 480 || fail "the window is at $(window_geometry), not centred"
  focus_disk
  xdotool key Return
  focus_disk
  xdotool key Escape
  wait_until 8 "the menu in the 8-bit window" menu_shows_in_window "eight-bit-$1-menu"
  xdotool key F10
  expect_exit 5
}

# menu_shows_in_window NAME: a shot of the disk's window alone shows the menu, in 8-bit colours.
menu_shows_in_window() {
  import -window "$(window_titled)" "$work/$1.png" &&
    picture_check coarse "$work/$1.png" 0 0 640 420 "$pictures/ImageMenuPozadi.png"
}

no_display
start_x 640x480
whole_session
missing_module
junk_module
larger_screen
eight_bit_screen 800x600 80 60
eight_bit_screen 640x480 0 0
echo "end to end: all passed"
