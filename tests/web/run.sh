#!/usr/bin/env bash
# The disk's page in a real browser: builds it (scripts/web-build.sh), serves it and three faulty
# copies of it (a module left out, a module that is none, the sound worker's WebAssembly left out)
# on the loopback address, and plays it in headless Chromium (drive.py), comparing the canvas with
# the disk's pictures and its sound with the songs' own; blocks its main thread while a song plays
# (stalls.py) and starts the copy without a sound worker (sound_faults.py). Prints the page's size
# and the work its frames took. Processes are ended by their PIDs.
# Usage: tests/web/run.sh <build-dir> [page-dir]   (the screenshots go to build-dir/web-screenshots)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: $0 <build-dir> [page-dir]}" && pwd)
page=${2:-build-web}
python=python3
[[ -x /usr/bin/python3 ]] && python=/usr/bin/python3
shots=$build/web-screenshots
work=$(mktemp -d)
server_pid=
cleanup() {
  if [[ -n $server_pid ]]; then kill "$server_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cd "$here/../.."
page=$(scripts/web-build.sh "$page" | tail -n1)

# What a browser fetches: the page, the program and every module.
bytes=$(cat "$page/index.html" "$page"/*.gz "$page"/sound*.js "$page"/MUSICDAT/*.zav.gz | wc -c)
echo "page: $bytes bytes ($(awk -v b="$bytes" 'BEGIN { printf "%.2f", b / 1048576 }') MiB)"
((bytes < 8 * 1048576)) || { echo "FAIL: the page is 8 MiB or more" >&2; exit 1; }

mkdir -p "$work/site"
cp -r "$page" "$work/site/disk"
cp -r "$page" "$work/site/missing"
rm "$work/site/missing/MUSICDAT/psycho.zav.gz"
cp -r "$page" "$work/site/junk"
cp -r "$page" "$work/site/no-engine"
rm "$work/site/no-engine/zav-sound.wasm.gz"
# Text that no module format takes, the same on every run (as tests/end_to_end/lib.sh makes it).
printf 'This is no tracker module. %.0s' {1..111} | gzip >"$work/site/junk/MUSICDAT/psycho.zav.gz"

"$python" -u -m http.server --bind 127.0.0.1 --directory "$work/site" 0 >"$work/server.log" 2>&1 &
server_pid=$!
port=
for _ in $(seq 100); do
  port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$work/server.log")
  [[ -n $port ]] && break
  sleep 0.1
done
[[ -n $port ]] || { echo "FAIL: the server did not start: $(cat "$work/server.log")" >&2; exit 1; }

rm -rf "$shots"
"$python" "$here/drive.py" "http://127.0.0.1:$port" "$shots" "$page"
"$python" "$here/stalls.py" "http://127.0.0.1:$port" "$shots"
"$python" "$here/sound_faults.py" "http://127.0.0.1:$port" "$shots"
echo "Screenshots of the page in $shots"
