#!/usr/bin/env bash
# The disk playing through a real PulseAudio server with a null sink, its sound recorded from the
# sink's monitor: the music arrives under the disk's name as music, Mute is silence and, after a
# while, no stream at all until the next song is heard, after the server is killed and started
# again the next song is heard, and with no server at all the library's error ends the disk with
# status 0.
# Usage: tests/end_to_end/pulseaudio.sh <build-dir>
set -euo pipefail
build=$(cd "${1:?usage: $0 <build-dir>}" && pwd)
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=pulse.sh
source "$here/pulse.sh"

sink=zav
audio_driver=pulseaudio
recorder_pid=

server_up() {
  start_pulse "$work/pulse" "$sink"
  own "$pulse_pid"
  wait_until 10 "the sound server start" pulse_ready
}

# Kills the server as a crash would; the recorder goes with it.
server_killed() {
  kill -KILL "$pulse_pid"
  wait "$pulse_pid" 2>/dev/null || true
  wait "$recorder_pid" 2>/dev/null || true
}

# record NAME: what the sink plays, from now on, into NAME.raw (the format sound.py reads).
record() {
  sound=$work/$1.raw
  parecord --raw --device="$sink.monitor" --rate=48000 --channels=2 --format=s16le --latency-msec=20 "$sound" 2>>"$work/recorder.log" &
  recorder_pid=$!
  own "$recorder_pid"
  wait_until 5 "the recording's start" test -s "$sound"
}

# stream_property NAME: the value of property NAME of the one stream playing into the server.
stream_property() {
  pactl list sink-inputs | awk -v key="$1" '$1 == key && $2 == "=" {sub(/^[^=]*= "/, ""); sub(/"$/, ""); print; exit}'
}

no_stream() { [[ -z $(pactl list short sink-inputs) ]]; }

# click_song X Y PICTURE LEFT TOP MODULE: lights the song at (X, Y), clicks it and hears MODULE
# start.
click_song() {
  xdotool mousemove "$1" "$2"
  wait_until 3 "$3 lighting up" lit "hover-$3" "$3" "$4" "$5"
  local click_at
  click_at=$(seconds_of_sound "$sound")
  xdotool click 1
  song_starts 8 "$sound" "$click_at" "$build/run/MUSICDAT/$6" "the song clicked ($6)"
}

playing_through_the_server() {
  step "the theme reaches the sink, under the disk's name, as music"
  server_up
  record theme
  start_zav "$build/run" playing
  song_starts 10 "$sound" 0 "$build/run/MUSICDAT/theme.zav" "the theme"
  [[ $(stream_property application.name) == "$title" ]] || fail "the application is named '$(stream_property application.name)'"
  [[ $(stream_property media.name) == "$title" ]] || fail "the stream is named '$(stream_property media.name)'"
  [[ $(stream_property media.role) == music ]] || fail "the stream's role is '$(stream_property media.role)'"

  step "a song is heard, Mute is silence"
  focus_disk
  xdotool key Escape
  wait_until 8 "the menu after Escape" menu_shows menu
  click_song 430 248 Psycho2 355 240 psycho.zav
  xdotool mousemove 5 425
  wait_until 3 "Mute lighting up" lit mute-lit Mute2 0 406
  xdotool click 1
  wait_until 4 "silence after Mute" sound_check silent "$sound" 0.5

  step "muted, the disk lets its stream go; the next song opens it again"
  wait_until 5 "the stream's end after Mute" no_stream
  click_song 430 368 Turrican2 355 359 turric2.zav

  step "the server is killed while a song plays and started again: the next song is heard"
  server_killed
  server_up
  kill -0 "$zav_pid" 2>/dev/null || fail "the disk ended with the server"
  record restarted
  click_song 430 165 Clouds2 355 155 clouds.zav
  ! grep -F "MIDAS error" "$errors" || fail "the library failed"

  step "F10 ends the disk with status 0"
  focus_disk
  xdotool key F10
  expect_exit 2
}

no_server() {
  step "no sound server: the library's error in a box, then status 0"
  server_killed
  start_zav "$build/run" no-server
  wait_until 5 "the library's error on standard error" grep -qE "^$title: MIDAS error: .+" "$errors"
  grep -F "MIDAS error" "$errors"
  focus_disk
  xdotool key Return
  expect_exit 5
}

start_x 640x480
playing_through_the_server
no_server
echo "pulseaudio: all passed"
