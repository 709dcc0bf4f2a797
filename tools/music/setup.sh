#!/usr/bin/env bash
# Installs what the music generator needs and the disk's own build does not: the General MIDI
# sound bank its instruments come from, numpy, libopenmpt to render, sox for the pictures.
set -euo pipefail
apt_get() { apt-get -o DPkg::Lock::Timeout=900 "$@"; }
[[ $(id -u) -eq 0 ]] || { echo "run as root (apt-get)" >&2; exit 1; }
apt_get update >/dev/null
apt_get install -y --no-install-recommends fluid-soundfont-gm python3-numpy libopenmpt0 sox
