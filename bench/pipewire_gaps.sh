#!/usr/bin/env bash
# Stretches of silence in what a PipeWire server's null sink plays, side by side in one run (the
# servers as desktops run them, tests/end_to_end/pipewire_servers.sh): the disk's theme through
# SDL's PulseAudio driver (PipeWire's PulseAudio server), paplay of the same theme as openmpt123
# renders it with its own latency and with the disk's 43 ms, and the disk through SDL's PipeWire
# driver; each ROUNDS times, the first 5 s from the first sound, with the machine's load. Tells a
# stream of the disk's running dry from the set-up's own (the sink has no device clock).
# Usage: bench/pipewire_gaps.sh [build-dir] [rounds]   (default: build/, 3 rounds)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rounds=${2:-3}
source "$root/tests/end_to_end/lib.sh"
source "$root/tests/end_to_end/pipewire_servers.sh"

theme=$work/theme.wav
openmpt123 --batch --quiet --no-float --samplerate 48000 --channels 2 --end-time 8 -o "$theme" \
  --force "$build/run/MUSICDAT/theme.zav" </dev/null >/dev/null

# measure NAME COMMAND...: records 7 s of the sink while COMMAND plays, then ends it.
measure() {
  local name=$1 player
  shift
  record "$name"
  "$@" &
  player=$!
  own "$player"
  sleep 7
  kill "$player" "$recorder_pid" 2>/dev/null || true
  wait "$player" "$recorder_pid" 2>/dev/null || true
  printf '%-24s %s   (load %s)\n' "$name" "$("$python" "$here/sound.py" gaps "$sound" 5)" \
    "$(cut -d' ' -f1 /proc/loadavg)"
}

disk() { cd "$build/run" && SDL_AUDIODRIVER=$1 exec "$build/zav" 2>/dev/null; }

start_x 640x480
servers_up
for ((round = 1; round <= rounds; round++)); do
  measure disk-pulseaudio disk pulseaudio
  measure paplay paplay "$theme"
  measure paplay-43ms paplay --latency-msec=43 "$theme"
  measure disk-pipewire disk pipewire
done
