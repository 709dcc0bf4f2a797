# shellcheck shell=bash
# A PulseAudio server of a script's own, sourced by the scripts that play into one.
# start_pulse DIR SINK: starts a server with one null sink SINK at 48 kHz, its files under DIR
# (its log in DIR/log), and points every client started afterwards at it; the server's PID is
# left in pulse_pid for the caller to end. pulse_ready succeeds once the server answers.
start_pulse() {
  local dir=$1 sink=$2
  mkdir -p "$dir/run" "$dir/home"
  XDG_RUNTIME_DIR=$dir/run HOME=$dir/home pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L module-native-protocol-unix -L "module-null-sink sink_name=$sink rate=48000" >>"$dir/log" 2>&1 &
  # shellcheck disable=SC2034 # the caller ends it
  pulse_pid=$!
  export PULSE_SERVER=unix:$dir/run/pulse/native PULSE_COOKIE=$dir/home/.config/pulse/cookie
}

pulse_ready() { pactl info >/dev/null 2>&1; }
