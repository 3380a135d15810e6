#!/usr/bin/env bash
# Takes docs/screenshot-history.png: the window "History" over three weeks of
# made-up trials (bench/make_history.cpp) in a scratch history, on a private
# Xvfb display; --dark takes docs/screenshot-history-dark.png in a dark
# palette.
#   scripts/history_screenshot.sh [--dark]              builds in build/screenshot first
#   scripts/history_screenshot.sh [--dark] <build-dir>  uses the tools built there
# Needs xvfb, xdotool and imagemagick (for import).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dark=()
out=$root/docs/screenshot-history.png
if [ "${1:-}" = --dark ]; then dark=(--dark); out=$root/docs/screenshot-history-dark.png; shift; fi

if [ $# -ge 1 ]; then
  build=$(cd "$1" && pwd)
else
  build=$root/build/screenshot
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DTYPETRIAL_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" -j 4 --target typetrial_make_history typetrial_history_demo >/dev/null
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/typetrial-history-shot.XXXXXX")
xvfb_pid='' app_pid=''
cleanup() {
  set +e
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT

"$build/bench/typetrial_make_history" "$work/history.sqlite" 300 21 >/dev/null

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
until [ -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=:$(cat "$work/display")
HOME=$work LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$build/bench/typetrial_history_demo" \
  "$work/history.sqlite" "${dark[@]}" >"$work/demo.log" 2>&1 &
app_pid=$!
deadline=$((SECONDS + 20))
until window=$(xdotool search --onlyvisible --name '^History$' 2>/dev/null | head -1) && [ -n "$window" ]; do
  [ $SECONDS -lt $deadline ] || { cat "$work/demo.log" >&2; echo "history_screenshot: no window" >&2; exit 1; }
  sleep 0.1
done
sleep 1  # the chart draws after the first paint's layout
import -window "$window" "$out"
echo "history_screenshot: $out"
