#!/usr/bin/env bash
# Whole-process figures of the disk in virtual X servers, each beside its floor (the least a
# program doing the same costs here) in the same run, printed as a Markdown table:
#  - start-up: from starting the program to its window existing and to its first frame on the
#    screen, the disk taking turns with a bare SDL2 program that opens a window and presents once
#    (bench/figures/FloorWindow.cpp); the median of 5 starts each;
#  - CPU time (all threads, as the scheduler counts it to the nanosecond) over three windows of
#    20 s, the median ratio shown: the menu playing Psycho beside openmpt123 playing the same
#    module plus a bare SDL2 program scrolling an info-strip-sized rectangle at 60 Hz in an X
#    server of its own (bench/figures/FloorStrip.cpp); the credits with the music against the
#    menu with it, two disks playing the song from the same click side by side, one in each
#    screen, then the other way round; the menu muted against the strip program alone. Both play in real time: the disk into SDL's disk audio driver, which writes
#    at the sound's own pace, openmpt123 into a pipe read at that pace. Beside them runs the least any 60 Hz X client costs, one put a frame
#    on the X connection itself (bench/figures/FrameFloor.cpp), as a stricter floor;
#  - peak resident memory of the disk, and of the guardian if one was started, against
#    openmpt123 playing the same module;
#  - click to sound on PulseAudio: each program playing into a server of its own with a null
#    sink, whose monitor is recorded; from the click on a song, Mute before each, to the first
#    sound reaching the sink (bench/figures/click_to_sound.py, the median of 10 clicks): the disk,
#    then a bare SDL2 program that starts a tone on a click (bench/figures/FloorClick.cpp).
# Usage: bench/figures.sh [--write quiet|busy] [build-dir]   (default: build/, as ./test.sh leaves it)
#        FIGURES_SECONDS=10 bench/figures.sh ...   for shorter windows
# --write also puts the table in docs/FIGURES.md, under that table's marker: quiet for a run on a
# quiet machine, busy for one beside two busy loops.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
write=
if [[ ${1:-} == --write ]]; then
  write=${2:-}
  [[ $write == quiet || $write == busy ]] || { echo "usage: $0 [--write quiet|busy] [build-dir]" >&2; exit 2; }
  shift 2
fi
build=$(cd "${1:-$root/build}" && pwd)
figures=$root/bench/figures
pictures=$root/assets/pictures
module=$build/run/MUSICDAT/psycho.zav
seconds=${FIGURES_SECONDS:-20}
windows=3
starts=5
python=python3
[[ -x /usr/bin/python3 ]] && python=/usr/bin/python3
work=$(mktemp -d)
pids=()

cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

now_ms() { date +%s%3N; }
wait_until() {
  local seconds=$1 what=$2
  local deadline=$(($(now_ms) + seconds * 1000))
  shift 2
  until "$@" >/dev/null 2>&1; do
    (($(now_ms) < deadline)) || { echo "$what did not happen within $seconds s" >&2; exit 1; }
    sleep 0.2
  done
}

# start_x [Xvfb options]: a fresh 640x480 server in $DISPLAY. Not reset when its last client
# leaves: a program started during a reset lost its window with it (no window within 20 s), and
# the reset's time fell on the next start measured.
start_x() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset "$@" 3>"$work/display" 2>/dev/null &
  pids+=("$!")
  wait_until 10 "the X server start" grep -q '[0-9]' "$work/display"
  DISPLAY=":$(head -1 "$work/display")"
  export DISPLAY
}

# cpu_ms PID: CPU time of all the process's threads so far, in milliseconds. The scheduler's
# own count: user and system time in /proc/PID/stat come in 10 ms ticks, too coarse here.
cpu_ms() {
  cat /proc/"$1"/task/*/schedstat | awk '{ns += $1} END {printf "%d", ns / 1e6}'
}
peak_rss_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }
# No window manager gives the window the keyboard.
focus_disk() { xdotool windowfocus --sync "$(xwininfo -root -tree | awk '/"Z.A.V - Korvath"/ {print $1; exit}')"; }
pictures_show() {
  import -window root "$work/shot.png" && "$python" "$root/tests/end_to_end/pictures.py" "$1" "$work/shot.png" "${@:2}"
}

# start_zav_in_menu [VARIABLE=VALUE...]: the disk, its PID in zav, with those variables set, in
# the menu past its intro.
start_zav_in_menu() {
  (cd "$build/run" && exec env "$@" "$build/zav" 2>/dev/null) &
  zav=$!
  pids+=("$zav")
  wait_until 10 "the intro" pictures_show lit
  focus_disk
  xdotool key Escape
  wait_until 10 "the menu" pictures_show match 0 0 640 420 "$pictures/ImageMenuPozadi.png"
}

floors=$build/bench/figures
echo "Measuring start-up ($starts starts each)..." >&2
start_x -wr
"$python" "$figures/first_frame.py" "$starts" "$build/run" "$build/zav" "Z.A.V - Korvath" \
  "$floors/floor_window" "floor window" >"$work/starts"
read -r _ window_ms _ frame_ms < <(sed -n 1p "$work/starts")
read -r _ floor_window_ms _ floor_frame_ms < <(sed -n 2p "$work/starts")
kill "${pids[-1]}"

echo "Starting the disk, openmpt123 and the floors..." >&2
start_x
start_zav_in_menu SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/zav.raw"
xdotool mousemove 430 248
wait_until 5 "Psycho lighting up" pictures_show match 355 240 155 18 "$pictures/Psycho2.png" 0 0

mkfifo "$work/openmpt.pcm"
"$python" "$figures/real_time_sink.py" <"$work/openmpt.pcm" &
pids+=("$!")
openmpt123 --batch --stdout --no-float --samplerate 48000 --channels 2 --repeat -1 -q "$module" \
  >"$work/openmpt.pcm" 2>/dev/null </dev/null &
openmpt=$!
pids+=("$openmpt")
xdotool click 1
disk_display=$DISPLAY
start_x
"$floors/floor_strip" &
strip=$!
pids+=("$strip")
start_x
"$floors/frame_floor" &
floor=$!
pids+=("$floor")
export DISPLAY=$disk_display
# All past their start: the song loaded, the first buffers rendered.
sleep 1

# measure NAME: a window of CPU time, a line appended to $work/NAME: the disk, openmpt123, the
# SDL2 strip program, the X client. The machine's load varies from one window to the next; all of
# them see the same.
measure() {
  local before=("$(cpu_ms "$zav")" "$(cpu_ms "$openmpt")" "$(cpu_ms "$strip")" "$(cpu_ms "$floor")")
  sleep "$seconds"
  echo "$(($(cpu_ms "$zav") - before[0])) $(($(cpu_ms "$openmpt") - before[1]))" \
    "$(($(cpu_ms "$strip") - before[2])) $(($(cpu_ms "$floor") - before[3]))" >>"$work/$1"
}
# median NAME EXPRESSION: the window of NAME with the median ratio EXPRESSION ($1 the disk, $2
# openmpt123, $3 the strip program, $4 the X client, in the file's order): the ratio, then the
# window's figures.
median() {
  awk "{printf \"%.2f %s\\n\", $2, \$0}" "$work/$1" | sort -g | sed -n "$(((windows + 1) / 2))p"
}

echo "Measuring $windows x $seconds s of the menu playing..." >&2
xdotool mousemove 300 100
for ((window = 0; window < windows; ++window)); do measure playing; done

# The credits against the menu: the song costs more in some parts than in others, so a second disk
# plays it beside the first from the same click, one in the credits and one in the menu, and then
# the other way round. Each window's ratio is the disk in the credits over the one in the menu.
echo "Measuring 2 x $windows x $seconds s of two disks, one in the credits and one in the menu..." >&2
first_zav=$zav first_display=$DISPLAY
start_x
start_zav_in_menu SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
second_zav=$zav second_display=$DISPLAY zav=$first_zav
for display in "$first_display" "$second_display"; do
  export DISPLAY=$display
  xdotool mousemove 430 248
  wait_until 5 "Psycho lighting up" pictures_show match 355 240 155 18 "$pictures/Psycho2.png" 0 0
done
DISPLAY=$first_display xdotool click 1 &
DISPLAY=$second_display xdotool click 1
wait $!
# to_credits DISPLAY / to_menu DISPLAY: the disk on that display opens or leaves the credits.
to_credits() {
  export DISPLAY=$1
  focus_disk
  xdotool mousemove 8 380 sleep 0.3 click 1
  wait_until 10 "the credits" pictures_show match 10 10 300 130 "$pictures/Credits.png"
}
to_menu() {
  export DISPLAY=$1
  xdotool click 1 mousemove 300 100
  wait_until 10 "the menu" pictures_show match 0 0 640 420 "$pictures/ImageMenuPozadi.png"
}
# measure_credits CREDITS_PID MENU_PID: windows of the two disks, a line each in $work/credits.
measure_credits() {
  local window before
  for ((window = 0; window < windows; ++window)); do
    before=("$(cpu_ms "$1")" "$(cpu_ms "$2")")
    sleep "$seconds"
    echo "$(($(cpu_ms "$1") - before[0])) $(($(cpu_ms "$2") - before[1]))" >>"$work/credits"
  done
}
DISPLAY=$first_display xdotool mousemove 300 100
to_credits "$second_display"
measure_credits "$second_zav" "$first_zav"
to_menu "$second_display"
to_credits "$first_display"
measure_credits "$first_zav" "$second_zav"
to_menu "$first_display"
kill "$second_zav"
export DISPLAY=$first_display

echo "Measuring $windows x $seconds s of the menu muted..." >&2
xdotool mousemove 5 425 sleep 0.3 click 1 mousemove 300 100
# Muted for a while, the disk lets its sound device go.
sleep 3
for ((window = 0; window < windows; ++window)); do measure muted; done
read -r playing_ratio zav_cpu openmpt_cpu strip_cpu floor_cpu < <(median playing '$1 / ($2 + $3)')
read -r playing_x_ratio _ < <(median playing '$1 / ($2 + $4)')
read -r credits_ratio credits_cpu menu_cpu < <(windows=$((2 * windows)) median credits '$1 / $2')
read -r muted_ratio muted_cpu _ muted_strip_cpu muted_floor_cpu < <(median muted '$1 / $3')
read -r muted_x_ratio _ < <(median muted '$1 / $4')
zav_rss=$(peak_rss_kb "$zav") openmpt_rss=$(peak_rss_kb "$openmpt") strip_rss=$(peak_rss_kb "$strip")
# A guardian runs only where the disk changed the display's mode.
guardian_rss=0
for child in $(pgrep -P "$zav" || true); do guardian_rss=$((guardian_rss + $(peak_rss_kb "$child"))); done
focus_disk
xdotool key F10
wait "$zav"

echo "Measuring click to sound on PulseAudio (10 clicks each)..." >&2
# shellcheck source=../tests/end_to_end/pulse.sh
source "$root/tests/end_to_end/pulse.sh"
start_pulse "$work/pulse" figures
pids+=("$pulse_pid")
wait_until 10 "the sound server start" pulse_ready
start_x
start_zav_in_menu SDL_AUDIODRIVER=pulseaudio
click_ms=$("$python" "$figures/click_to_sound.py" figures 10 | awk '/^median/ {print $2}')
focus_disk
xdotool key F10
wait "$zav"
SDL_AUDIODRIVER=pulseaudio "$floors/floor_click" &
click_floor=$!
pids+=("$click_floor")
wait_until 10 "the click program's window" sh -c 'xwininfo -root -tree | grep -q "\"floor click\""'
click_floor_ms=$("$python" "$figures/click_to_sound.py" figures 10 | awk '/^median/ {print $2}')
kill "$click_floor"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "n/a"}'; }
percent() { awk -v ms="$1" -v s="$seconds" 'BEGIN {printf "%.1f %%", ms / (s * 10)}'; }
table() {
  cat <<EOF
| Figure | Z.A.V - Korvath | Floor | Ratio |
|---|---|---|---|
| Start to window (median of $starts) | $window_ms ms | bare SDL2 window $floor_window_ms ms | $(ratio "$window_ms" "$floor_window_ms") |
| Start to first frame (median of $starts) | $frame_ms ms | bare SDL2 window $floor_frame_ms ms | $(ratio "$frame_ms" "$floor_frame_ms") |
| CPU over $seconds s, menu playing Psycho (median of $windows) | $zav_cpu ms ($(percent "$zav_cpu") of a core) | openmpt123 $openmpt_cpu ms + SDL2 strip $strip_cpu ms | $playing_ratio |
| The same against openmpt123 and the bare X client | | openmpt123 $openmpt_cpu ms + X client $floor_cpu ms | $playing_x_ratio |
| CPU over $seconds s, credits playing, against a second disk in the menu at the same point of the song (median of $((2 * windows))) | $credits_cpu ms | menu $menu_cpu ms | $credits_ratio |
| CPU over $seconds s, menu muted (median of $windows) | $muted_cpu ms ($(percent "$muted_cpu") of a core) | SDL2 strip $muted_strip_cpu ms | $muted_ratio |
| The same against the bare X client | | X client $muted_floor_cpu ms | $muted_x_ratio |
| Peak resident memory, the disk + guardian | $((zav_rss / 1024)) + $((guardian_rss / 1024)) MiB | openmpt123 $((openmpt_rss / 1024)) MiB (SDL2 strip $((strip_rss / 1024)) MiB) | $(ratio "$((zav_rss + guardian_rss))" "$openmpt_rss") |
| Click to sound on PulseAudio (median of 10) | $click_ms ms | bare SDL2 click $click_floor_ms ms | $(ratio "$click_ms" "$click_floor_ms") |
EOF
}
echo
table
[[ -n $write ]] || exit 0
# The table under the marker, up to the blank line after it, becomes this run's.
marker="<!-- bench/figures.sh --write $write -->"
grep -qxF "$marker" "$root/docs/FIGURES.md" || { echo "no line $marker in docs/FIGURES.md" >&2; exit 1; }
table >"$work/table"
awk -v marker="$marker" -v table="$work/table" '
  skipping && /^$/ {skipping = 0}
  skipping {next}
  {print}
  $0 == marker {while ((getline line < table) > 0) print line; skipping = 1}
' "$root/docs/FIGURES.md" >"$work/FIGURES.md"
cp "$work/FIGURES.md" "$root/docs/FIGURES.md"
echo "written into docs/FIGURES.md under $marker" >&2
