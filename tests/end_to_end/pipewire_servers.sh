# shellcheck shell=bash disable=SC2154 # work: lib.sh's
# A PipeWire server of a script's own, with its session manager and its PulseAudio server as
# desktops run them, playing into a null sink; sourced after lib.sh by the scripts that play into
# one.

sink=zav
server_pids=()

# Starts a session bus, PipeWire, its session manager and its PulseAudio server, each ended by its
# PID, their logs kept with a failure's artefacts; then a null sink at 48 kHz as the default sink.
# The session manager links new streams only to a sink it knows, and asks for the session bus.
servers_up() {
  local dir=$work/pipewire
  mkdir -p "$dir/run" "$dir/home"
  export XDG_RUNTIME_DIR=$dir/run HOME=$dir/home DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/bus
  export PULSE_SERVER=unix:$dir/run/pulse/native
  rm -f "$dir/bus"
  dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >>"$work/dbus.log" 2>&1 &
  server_pids=($!)
  wait_until 10 "the session bus" test -S "$dir/bus"
  pipewire >>"$work/pipewire.log" 2>&1 &
  server_pids+=($!)
  wait_until 10 "the PipeWire server" test -S "$dir/run/pipewire-0"
  wireplumber >>"$work/wireplumber.log" 2>&1 &
  server_pids+=($!)
  pipewire-pulse >>"$work/pipewire-pulse.log" 2>&1 &
  server_pids+=($!)
  local pid
  for pid in "${server_pids[@]}"; do own "$pid"; done
  wait_until 30 "the PulseAudio server of PipeWire" pactl info
  pactl load-module module-null-sink sink_name="$sink" rate=48000 >/dev/null
  # The default is the session manager's to keep: refused until it runs, which on a loaded
  # machine, restarted, took over 10 s twice in some fourteen runs.
  wait_until 30 "the sink made the default" pactl set-default-sink "$sink"
}

# Kills the servers as a crash would, newest first; the recorder goes with them.
servers_killed() {
  local i
  for ((i = ${#server_pids[@]} - 1; i >= 0; i--)); do
    kill -KILL "${server_pids[i]}"
    wait "${server_pids[i]}" 2>/dev/null || true
  done
}

# record NAME: what the sink plays, from now on, into NAME.raw (the format sound.py reads), by the
# recorder recorder_pid. (The PulseAudio server of PipeWire 0.3.65 sends a monitor's recording
# only its first 64 KB.)
record() {
  sound=$work/$1.raw
  pw-record --target "$sink" --rate 48000 --channels 2 --format s16 "$sound" 2>>"$work/recorder.log" &
  recorder_pid=$!
  own "$recorder_pid"
  wait_until 5 "the recording's start" test -s "$sound"
}
