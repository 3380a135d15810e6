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

make_scratch

start_xvfb "$tmp"
setxkbmap us -variant intl || fail "setxkbmap could not set us intl"
export LC_ALL=C.UTF-8

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# start <sample>: the program on a file.txt of that line, its window focused.
start() {
  rm -rf "$tmp/work" "$tmp/home"
  mkdir "$tmp/work" "$tmp/home"
  printf '%s\n' "$1" >"$tmp/work/file.txt"
  : >"$tmp/home/best.txt"
  start_program "$program"
  wait_until 30 find_window --onlyvisible || fail "no window named Write: $(cat "$tmp/program.log")"
  wait_until 10 takes_focus "$window" || fail "the window took no focus"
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

# stopped_trial <key...>: sends a and b half a second apart, stops the
# program, sends the keys given, and lets the program go on 2 s later; then
# expect_span, from the first key to the last of those.
stopped_trial() {
  local first_sent first_done last_sent last_done
  first_sent=$(now_ms)
  xdotool key a
  first_done=$(now_ms)
  sleep 0.5
  xdotool key b
  sleep 0.5
  kill -STOP "$app"
  while [ $# -gt 1 ]; do
    xdotool key "$1"
    shift
  done
  last_sent=$(now_ms)
  xdotool key "$1"
  last_done=$(now_ms)
  sleep 2
  kill -CONT "$app"
  expect_span $((last_sent - first_done)) $((last_done - first_sent))
}

# Stopped before the last key: it waits in the queue, stamped, for 2 s.
start 'abc'
stopped_trial c

# Stopped from before the dead key to after its letter: the input method
# commits "é" late, and the commit is timed by the letter's press.
start 'abé'
stopped_trial dead_acute e
echo "PASS"
