#!/usr/bin/env bash
# A program held up after the keys of a trial were pressed still reports the
# keys' own span: stopped (SIGSTOP) for 2 s before its last key reaches it,
# and once more for 2 s around a dead key and the letter it composes, with
# the layout us intl. The X server stamps each key as it is sent; the time
# in the log must lie within the span the keys were sent in, in whole ticks,
# not the seconds the program was stopped.
#   stopped_program_e2e.sh <typetrial> <wm_close>
set -euo pipefail
source "$(dirname "$0")/test_steps.sh"
program=$(realpath "$1")
wm_close=$(realpath "$2")

tmp=$(mktemp -d)
xvfb=
app=
cleanup() {
  set +e  # every step runs, so no server is left behind
  [ -n "$app" ] && kill -CONT "$app" 2>/dev/null && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

start_xvfb "$tmp"
setxkbmap us -variant intl || fail "setxkbmap could not set us intl"
export LC_ALL=C.UTF-8

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# start <sample>: the program on a file.txt of that line, its window focused.
window=
start() {
  rm -rf "$tmp/work" "$tmp/home"
  mkdir "$tmp/work" "$tmp/home"
  printf '%s\n' "$1" >"$tmp/work/file.txt"
  : >"$tmp/home/best.txt"
  (cd "$tmp/work" && HOME="$tmp/home" exec "$program") >"$tmp/program.log" 2>&1 &
  app=$!
  find_window() {
    kill -0 "$app" 2>/dev/null || fail "the program ended at start: $(cat "$tmp/program.log")"
    window=$(xdotool search --onlyvisible --name '^Write$' 2>/dev/null | head -n1)
    [ -n "$window" ]
  }
  wait_until 30 find_window || fail "no window named Write: $(cat "$tmp/program.log")"
  focused() { xdotool windowfocus "$window" 2>/dev/null && [ "$(xdotool getwindowfocus)" = "$window" ]; }
  wait_until 10 focused || fail "the window took no focus"
}

# expect_span <least ms> <most ms>: close, and the logged time is whole ticks
# within the span the keys were sent in (a tick less at the least end).
expect_span() {
  "$wm_close" "$window"
  answer_message_x11
  expect_exit
  expect_log_line "$(tr -d '\n' <"$tmp/work/file.txt" | wc -m)"
  local seconds
  seconds=$(sed -E 's/.* in ([0-9.]+) seconds.*/\1/' "$tmp/home/best.txt")
  awk -v t="$seconds" -v least="$1" -v most="$2" \
    'BEGIN { ms = t * 1000; exit !(ms >= least - 10 && ms <= most && ms == int(ms / 10 + 0.5) * 10) }' ||
    fail "reported $seconds s for keys sent $1 to $2 ms apart"
  echo "reported $seconds s for keys sent $1 to $2 ms apart"
}

# Stopped before the last key: it waits in the queue, stamped, for 2 s.
start 'abc'
first_sent=$(now_ms)
xdotool key a
first_done=$(now_ms)
sleep 0.5
xdotool key b
sleep 0.5
kill -STOP "$app"
last_sent=$(now_ms)
xdotool key c
last_done=$(now_ms)
sleep 2
kill -CONT "$app"
expect_span $((last_sent - first_done)) $((last_done - first_sent))

# Stopped from before the dead key to after its letter: the input method
# commits "é" late, and the commit is timed by the letter's press.
start 'abé'
first_sent=$(now_ms)
xdotool key a
first_done=$(now_ms)
sleep 0.5
xdotool key b
sleep 0.5
kill -STOP "$app"
xdotool key dead_acute
last_sent=$(now_ms)
xdotool key e
last_done=$(now_ms)
sleep 2
kill -CONT "$app"
expect_span $((last_sent - first_done)) $((last_done - first_sent))
echo "PASS"
