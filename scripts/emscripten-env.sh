# shellcheck shell=bash
# Sourced by the scripts that run Debian's Emscripten: its tools run on Debian's own Python and
# load Debian's node modules (acorn). A Python or Node.js from elsewhere first on the PATH (a
# version manager's shims) would not look there, and its shims cost seconds on every compile.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [[ -x /usr/bin/python3 ]]; then export EMSDK_PYTHON=/usr/bin/python3; fi
