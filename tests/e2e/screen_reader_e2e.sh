#!/usr/bin/env bash
# Runs screen_reader_e2e.py on an X server and a D-Bus session of its own.
# The accessibility bus puts its socket in XDG_RUNTIME_DIR, so a private one
# keeps this run apart from the user's desktop and from parallel runs.
#   screen_reader_e2e.sh <typetrial> <wm_close> [<script>]
# The script (screen_reader_e2e.py by default) gets the two programs and a
# scratch folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

tmp=$(mktemp -d)
xvfb=
cleanup() {
  set +e
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

# -noreset: an X server resets when its last client leaves, and refuses new
# ones meanwhile; the probe below and the program's first run each leave.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
# Its number is whole once the line ends; the server is up once it answers.
x_ready() {
  [ "$(wc -l <"$tmp/display")" -ge 1 ] && xdpyinfo -display ":$(head -n1 "$tmp/display")" >/dev/null 2>&1
}
deadline=$((SECONDS + 20))
until x_ready; do
  [ "$SECONDS" -lt "$deadline" ] || { echo "FAIL: Xvfb did not start: $(cat "$tmp/xvfb.log")" >&2; exit 1; }
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$tmp/display")"
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR" "$tmp/scratch"

# The session's daemon and the accessibility services it starts end with it.
# Debian's python3-pyatspi is for the system's Python, not one on PATH first.
dbus-run-session -- /usr/bin/python3 "${3:-$here/screen_reader_e2e.py}" "$1" "$2" "$tmp/scratch"
