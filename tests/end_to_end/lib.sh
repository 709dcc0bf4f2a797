# shellcheck shell=bash disable=SC2154 # build: see below
# Helpers shared by the end-to-end scripts, sourced after `set -euo pipefail`. The sourcing
# script sets `build` (the build folder) first. Every process a script starts is registered with
# `own PID` and ended by its PID when the script exits; on failure the screenshots, sound files
# and error output are kept in <build>/end_to_end-artifacts/<script>/.

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
pictures=$(cd "$here/../../assets/pictures" && pwd)
artifacts=$build/end_to_end-artifacts/$(basename "$0" .sh)
title="Z.A.V - Korvath"
python=python3
[[ -x /usr/bin/python3 ]] && python=/usr/bin/python3
work=$(mktemp -d)
owned=()
# How the disk is started; a script for another build of it (under Wine, say) sets its own.
zav_command=("$build/zav")
xvfb_pid=
zav_pid=

own() { owned+=("$1"); }

# running PID: the process has not ended (a zombie has).
running() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]]
}

# Ends the disk and every owned process by PID: SIGTERM, and SIGKILL for any still running 5 s later
# (a stopped compositor, a disk that hangs), so that the script itself always ends.
cleanup() {
  local pids=() pid i deadline=$(($(now_ms) + 5000))
  [[ -z $zav_pid ]] || pids+=("$zav_pid")
  for ((i = ${#owned[@]} - 1; i >= 0; i--)); do pids+=("${owned[i]}"); done
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do
    while running "$pid" && (($(now_ms) < deadline)); do sleep 0.05; done
    ! running "$pid" || kill -KILL "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  rm -rf "$artifacts"
  mkdir -p "$artifacts"
  cp "$work"/*.png "$work"/*.raw "$work"/*.err "$work"/*.log "$artifacts"/ 2>/dev/null || true
  echo "Screenshots, sound files and error output kept in $artifacts" >&2
  exit 1
}

step() { echo "-- $*"; }
picture_check() { "$python" "$here/pictures.py" "$@" >/dev/null; }
sound_check() { "$python" "$here/sound.py" "$@" >/dev/null; }
# shot NAME: the screen into NAME.png, and the moment the shot was begun into NAME.ms.
shot() {
  now_ms >"$work/$1.ms"
  import -window root "$work/$1.png"
}
now_ms() { date +%s%3N; }
# since MS_THEN MS: at least MS milliseconds have passed since MS_THEN (a now_ms).
since() { (($(now_ms) - $1 >= $2)); }

# Retries a command every 0.2 s until it succeeds or SECONDS pass; the last output is printed on
# failure.
wait_until() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$(($(now_ms) + seconds * 1000)) output
  until output=$("$@" 2>&1); do
    (($(now_ms) < deadline)) || fail "$what did not happen within ${seconds} s (last check: ${output:-no output})"
    sleep 0.2
  done
}

# wait_for_display FILE: the display number an X server wrote to FILE (-displayfd) becomes DISPLAY.
wait_for_display() {
  wait_until 15 "the X server start" grep -q '[0-9]' "$1"
  DISPLAY=":$(head -1 "$1")"
  export DISPLAY
  screen_size=$(xdpyinfo | awk '/dimensions:/ {print $2}')
}

# start_x WIDTHxHEIGHT [DEPTH]: a virtual X server of that size (depth 24 unless given).
start_x() {
  [[ -n $xvfb_pid ]] && { kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null || true; }
  : >"$work/display"
  # Without -noreset the server resets when its last client goes, and refuses the next one meanwhile.
  Xvfb -displayfd 3 -screen 0 "$1x${2:-24}" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  own "$xvfb_pid"
  wait_for_display "$work/display"
}

# The display's current mode, as RandR reports it: WIDTHxHEIGHT.
current_mode() { xrandr --current | awk '/\*/ {print $1; exit}'; }
mode_is() { [[ $(current_mode) == "$1" ]]; }

# start_zav RUN_DIR NAME: the disk from RUN_DIR, its sound into NAME.raw, its errors into NAME.err.
start_zav() {
  start_zav_hidden "$@"
  wait_until 10 "the window \"$title\" showing" window_titled
}

# start_zav_hidden RUN_DIR NAME: as start_zav, without waiting for a window. A script that sets
# audio_driver has the disk play through that SDL driver instead of into NAME.raw.
start_zav_hidden() {
  run_dir=$1 name=$2
  errors=$work/$name.err
  local audio=(SDL_AUDIODRIVER="${audio_driver:-disk}")
  [[ -n ${audio_driver:-} ]] || { sound=$work/$name.raw; audio+=(SDL_DISKAUDIOFILE="$sound"); }
  (cd "$run_dir" && exec env "${audio[@]}" "${zav_command[@]}" 2>"$errors") &
  zav_pid=$!
}

# run_with_junk DIR: a copy of the run folder in DIR whose Psycho module is 3000 bytes of text that
# no module format takes, the same on every run.
run_with_junk() {
  cp -r "$build/run" "$1"
  printf 'This is no tracker module. %.0s' {1..111} >"$1/MUSICDAT/psycho.zav"
}

# window_named TITLE: prints the id of the first window whose title starts with TITLE. (xdotool's
# search by name misses titles stored only as UTF-8, as SDL's message box stores its own.)
window_named() {
  # awk reads to the end: leaving early could end xwininfo by SIGPIPE and fail the pipe.
  xwininfo -root -tree | awk -v title="\"$1" '!found && index($0, title) {print $1; found = 1} END {exit !found}'
}

# Prints the id of the window titled "Z.A.V - Korvath".
window_titled() { window_named "$title\":"; }

# The window's place and size on the screen: "X Y WIDTH HEIGHT".
window_geometry() {
  xwininfo -id "$(window_titled)" |
    awk '/Absolute upper-left X:/ {x = $NF} /Absolute upper-left Y:/ {y = $NF}
         /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}

# window_at X Y WIDTH HEIGHT: the window has that place and size.
window_at() { [[ $(window_geometry) == "$*" ]]; }

# ended_with SECONDS STATUS: the disk ends within SECONDS with STATUS.
ended_with() {
  local deadline=$(($(now_ms) + $1 * 1000)) status=0
  while kill -0 "$zav_pid" 2>/dev/null; do
    (($(now_ms) < deadline)) || fail "the disk still runs $1 s after being told to end"
    sleep 0.05
  done
  wait "$zav_pid" || status=$?
  zav_pid=
  ((status == $2)) || fail "the disk ended with status $status, not $2"
}

# expect_exit SECONDS: the disk ends within SECONDS with status 0, the screen as it was.
expect_exit() {
  ended_with "$1" 0
  [[ $(xdpyinfo | awk '/dimensions:/ {print $2}') == "$screen_size" ]] || fail "the screen size changed"
}

# runs_in DIR: the disk's program runs with DIR as its working directory.
runs_in() { [[ $(readlink "/proc/$zav_pid/cwd") == "$1" ]]; }

# descendants PID: every process below PID, children first.
descendants() {
  local child
  for child in $(pgrep -P "$1" || true); do
    echo "$child"
    descendants "$child"
  done
}
# Asked anew at each try of wait_until: an argument like $(descendants ...) is expanded once only.
has_descendants() { [[ -n $(descendants "$1") ]]; }

# Gives the disk's window the keyboard, as a window manager would: key presses sent before the
# window has it are lost.
focus_disk() { xdotool windowfocus --sync "$(window_titled)"; }

seconds_of_sound() { "$python" "$here/sound.py" seconds "$1"; }
sound_at_least() { awk -v have="$(seconds_of_sound "$1")" -v want="$2" 'BEGIN {exit !(have >= want)}'; }
# song_starts SECONDS SOUND AT MODULE WHAT: within SECONDS, SOUND holds MODULE starting from its
# beginning at AT seconds or later. A song is recognised by its own first second, never by its
# level: pieces differ in loudness, and some open with a slow swell. How long a loaded machine
# takes to load and start it is no concern, so the check repeats until it holds.
song_starts() {
  local seconds=$1 file=$2 at=$3 module=$4 what=$5
  wait_until "$seconds" "$what heard from its start" "$python" "$here/sound.py" starts "$file" "$at" "$module"
}
sound_restarted() { awk -v have="$(seconds_of_sound "$1")" -v before="$2" 'BEGIN {exit !(have < before)}'; }
shows() { shot "$1" && picture_check "${@:2}" ; }
menu_shows() { shows "$1" match "$work/$1.png" 0 0 640 420 "$pictures/ImageMenuPozadi.png"; }
# menu_shows_scaled NAME X Y SCALE: the menu's picture drawn at (X, Y), SCALE times its size.
menu_shows_scaled() {
  local w h
  read -r w h < <(awk -v s="$4" 'BEGIN {printf "%d %d\n", 640 * s, 420 * s}')
  shows "$1" scaled "$work/$1.png" "$2" "$3" "$w" "$h" "$pictures/ImageMenuPozadi.png" 0 0 640 420
}
# lit NAME PICTURE X Y: the highlight PICTURE shows at (X, Y).
lit() {
  local size
  size=$(identify -format '%w %h' "$pictures/$2.png")
  shows "$1" match "$work/$1.png" "$3" "$4" "${size% *}" "${size#* }" "$pictures/$2.png" 0 0
}
# intro_shows NAME: the intro's number matrix on the screen, centred, somewhere in its rise (it
# shows for some seconds before the logo).
intro_shows() { shows "$1" roll "$work/$1.png" 80 0 480 480 "$pictures/Matrix.png"; }
credits_show() { shows "$1" match "$work/$1.png" 0 0 340 480 "$pictures/Credits.png"; }
# shot_after NAME SINCE MS: the shot NAME was begun at least MS milliseconds after SINCE (timed by
# the shot, not by the check of it, which may itself take most of a second on a loaded machine).
shot_after() { (($(<"$work/$1.ms") - $2 >= $3)); }
