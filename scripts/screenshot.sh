#!/usr/bin/env bash
# Takes docs/screenshot.png: the window with a few results in its list and a
# long line half typed, with one wrong key, on a private Xvfb display, typed
# by xdotool.
#   scripts/screenshot.sh              builds typetrial in build/screenshot first
#   scripts/screenshot.sh <build-dir>  uses the typetrial built there
# Needs xvfb, xdotool, x11-utils and imagemagick (for import).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/docs/screenshot.png
sample='Sphinx of black quartz, judge my vow; pack my box with five dozen liquor jugs now.'
trials=3

for tool in Xvfb xdotool xdpyinfo import; do
  command -v "$tool" >/dev/null || { echo "screenshot: $tool not found" >&2; exit 1; }
done

if [ $# -ge 1 ]; then
  build=$(cd "$1" && pwd)
else
  build=$root/build/screenshot
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DTYPETRIAL_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target typetrial >/dev/null
fi
program=$build/src/typetrial
[ -x "$program" ] || { echo "screenshot: no program at $program" >&2; exit 1; }

# wait_for <seconds> <command...>: polls until the command succeeds.
wait_for() {
  local deadline=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

work=$(mktemp -d "${TMPDIR:-/tmp}/typetrial-screenshot.XXXXXX")
xvfb_pid='' app_pid=''
cleanup() {
  # A process ended by the signal makes wait fail; that must not stop the rest.
  set +e
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display number no other server holds, nor a stale lock of one.
display=''
for n in $(seq 90 199); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=:$n; break; fi
done
[ -n "$display" ] || { echo "screenshot: no free display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
wait_for 10 xdpyinfo || { cat "$work/xvfb.log" >&2; echo "screenshot: Xvfb did not start" >&2; exit 1; }

# The sample is given as a file, as a user opens a text of their own; a
# scratch HOME keeps the user's own best-result log out of it, and C.UTF-8
# gives "." in times.
printf '%s\n' "$sample" >"$work/pangram.txt"
mkdir "$work/home"
(cd "$work" && HOME=$work/home LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb exec "$program" pangram.txt) \
  >"$work/program.log" 2>&1 &
app_pid=$!

window=''
deadline=$((SECONDS + 20))
until window=$(xdotool search --onlyvisible --name '^Write$' 2>/dev/null | head -n1) && [ -n "$window" ]; do
  if ! kill -0 "$app_pid" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
    cat "$work/program.log" >&2
    echo "screenshot: the window \"Write\" did not show" >&2
    exit 1
  fi
  sleep 0.1
done
xdotool windowfocus --sync "$window"

# A person's pace (xdotool waits half the delay per key), a little faster with
# each trial, so the rows differ as a real session's would.
for i in $(seq 1 "$trials"); do
  xdotool type --delay $((200 - 30 * i)) -- "$sample"
done
# Then halfway through the next trial, with a slip: the label shows the
# part around the next character, the typed part marked, the slip in red.
xdotool type --delay 120 -- "${sample:0:52}x"
# The last keystroke's paint is made on the program's next pass.
sleep 0.5

mkdir -p "$(dirname "$out")"
import -window "$window" "$out"
echo "screenshot: wrote $out"
