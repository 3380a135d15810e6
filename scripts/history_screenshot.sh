#!/usr/bin/env bash
# Takes docs/screenshot-history.png: the window "History" over three weeks of
# made-up trials (bench/make_history.cpp) in a scratch history, on a private
# Xvfb display; --dark takes docs/screenshot-history-dark.png in a dark
# palette; --language L (de, ru, ...) takes it in that language, as
# docs/screenshot-history[-dark]-L.png.
#   scripts/history_screenshot.sh [--dark] [--language L]              builds in build/screenshot first
#   scripts/history_screenshot.sh [--dark] [--language L] <build-dir>  uses the tools built there
# Needs xvfb, xdotool and imagemagick (for import).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
me=history_screenshot
source "$root/scripts/screenshot_steps.sh"
dark=() language='' name=screenshot-history
while [ $# -gt 0 ]; do
  case $1 in
    --dark) dark=(--dark); name=$name-dark; shift ;;
    --language) language=$2; shift 2 ;;
    *) break ;;
  esac
done
[ -z "$language" ] || name=$name-$language
out=$root/docs/$name.png

use_build "${1:-}" ON typetrial_make_history typetrial_history_demo
make_work typetrial-history-shot

"$build/bench/typetrial_make_history" "$work/history.sqlite" 300 21 >/dev/null

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 20 test -s "$work/display" || { cat "$work/xvfb.log" >&2; echo "$me: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")
# Times with a "." whatever the language; the language from LANGUAGE, which
# Qt reads before the locale.
HOME=$work LC_ALL=C.UTF-8 LANGUAGE=${language:-en} QT_QPA_PLATFORM=xcb \
  "$build/bench/typetrial_history_demo" "$work/history.sqlite" "${dark[@]}" >"$work/demo.log" 2>&1 &
app_pid=$!
# Found by the program, not its title, which is in the language.
history_shown() { window=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -1) && [ -n "$window" ]; }
wait_for_window 20 "$work/demo.log" History history_shown
sleep 1  # the chart draws after the first paint's layout
import -window "$window" "$out"
echo "history_screenshot: $out"
