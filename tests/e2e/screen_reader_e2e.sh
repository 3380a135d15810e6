#!/usr/bin/env bash
# Runs an AT-SPI test script on an X server and a D-Bus session of its own.
# The accessibility bus puts its socket in XDG_RUNTIME_DIR, so a private one
# keeps this run apart from the user's desktop and from parallel runs.
#   screen_reader_e2e.sh <program> <other program> [<script>]
# The script (screen_reader_e2e.py by default) gets the two programs and a
# scratch folder, and finds atspi_steps.py beside this file.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/test_steps.sh"

make_scratch
start_xvfb "$tmp"
x_ready() { xdpyinfo >/dev/null 2>&1; }
wait_until 20 x_ready || fail "Xvfb does not answer: $(cat "$tmp/xvfb.log")"
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR" "$tmp/scratch"

# The session's daemon and the accessibility services it starts end with it.
# Debian's python3-pyatspi is for the system's Python, not one on PATH first.
PYTHONPATH=$here dbus-run-session -- /usr/bin/python3 "${3:-$here/screen_reader_e2e.py}" \
  "$1" "$2" "$tmp/scratch"
