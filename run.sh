#!/usr/bin/env bash
# Builds the disk (installing what it needs) into build-run/ and runs it from build-run/run, which
# holds MUSICDAT.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh run
cd build-run/run
exec ../zav
