#!/usr/bin/env bash
# Runs typed_and_fifo_e2e.py on an X server and a D-Bus session of its own,
# as screen_reader_e2e.sh runs its script.
#   typed_and_fifo_e2e.sh <typetrial> <wm_close>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/test_steps.sh"

tmp=$(mktemp -d)
xvfb=
cleanup() {
  set +e
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

start_xvfb "$tmp"
x_ready() { xdpyinfo >/dev/null 2>&1; }
wait_until 20 x_ready || fail "Xvfb does not answer: $(cat "$tmp/xvfb.log")"
# The accessibility bus puts its socket here: apart from any other run.
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR" "$tmp/scratch"
PYTHONPATH=$here dbus-run-session -- /usr/bin/python3 "$here/typed_and_fifo_e2e.py" \
  "$1" "$2" "$tmp/scratch"
