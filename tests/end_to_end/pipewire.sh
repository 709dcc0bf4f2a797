#!/usr/bin/env bash
# The disk playing through a real PipeWire server (with its session manager and its PulseAudio
# server, as desktops run them) into a null sink, its sound recorded from that sink: through SDL's
# PipeWire driver and through its PulseAudio driver (served by PipeWire's PulseAudio server, the
# way a Debian desktop plays it) the theme is heard from its start, and after the servers are
# killed and started again the song clicked next is heard from its start. Songs are told by their
# first second (sound.py starts), not by their level.
# The null sink has no device clock, and on a loaded machine its recording can hold short
# stretches of silence whoever plays into it (a plain paplay of the rendered theme as well): the
# check finds three quarters of four in order, which a stretch or two leaves standing.
# Usage: tests/end_to_end/pipewire.sh <build-dir>
set -euo pipefail
build=$(cd "${1:?usage: $0 <build-dir>}" && pwd)
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=pipewire_servers.sh
source "$(dirname "$0")/pipewire_servers.sh"

# starts_from_its_beginning AT MODULE: MODULE's first second is in the recording from AT on.
starts_from_its_beginning() { sound_check starts "$sound" "$1" "$build/run/MUSICDAT/$2"; }

through() {
  audio_driver=$1
  step "through SDL's $audio_driver driver: the theme from its start"
  # A display of its own: the pointer left on Psycho by the way before would light nothing new.
  start_x 640x480
  servers_up
  record "$audio_driver-theme"
  start_zav "$build/run" "$audio_driver"
  wait_until 15 "the theme's start in the sink" starts_from_its_beginning 0 theme.zav

  step "through SDL's $audio_driver driver: the servers killed and started again, the song clicked next from its start"
  focus_disk
  xdotool key Escape
  wait_until 8 "the menu after Escape" menu_shows "$audio_driver-menu"
  servers_killed
  local killed_at
  killed_at=$(now_ms)
  servers_up
  kill -0 "$zav_pid" 2>/dev/null || fail "the disk ended with the servers"
  record "$audio_driver-restarted"
  xdotool mousemove 430 248
  wait_until 3 "Psycho lighting up" lit "$audio_driver-hover" Psycho2 355 240
  # The disk counts a device that has pulled nothing for a second as gone (its driver does not
  # tell), and a click sooner is lost with the old device: the click comes a second after the kill.
  wait_until 3 "a second since the servers were killed" since "$killed_at" 1100
  xdotool click 1
  wait_until 15 "Psycho's start in the sink" starts_from_its_beginning 0 psycho.zav
  ! grep -F "MIDAS error" "$errors" || fail "the library failed"

  focus_disk
  xdotool key F10
  expect_exit 3
  servers_killed
}

through pipewire
through pulseaudio
echo "pipewire: all passed"
