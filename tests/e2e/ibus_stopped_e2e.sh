#!/usr/bin/env bash
# A letter that IBus composes, first or last in the line, is timed by the
# press of the key that made it even when the program was stopped (SIGSTOP)
# for 2 s while the keys waited in its queue: with an m17n engine (latn-pre,
# ' then e) and with the simple engine's dead keys (us intl, dead_acute then
# e). A real ibus-daemon on a bus of its own, under an X server of the
# test's own; the time in the log must lie within the span the keys were
# sent in, in whole ticks.
#   ibus_stopped_e2e.sh <typetrial> <wm_close>
set -euo pipefail
source "$(dirname "$0")/test_steps.sh"
program=$(realpath "$1")
wm_close=$(realpath "$2")

make_scratch
ibus_pid=
# ibus exit ends the daemon with its engines; a daemon that cannot be
# reached is killed.
stop_ibus() {
  [ -n "$ibus_pid" ] || return 0
  ibus_ended() { ! kill -0 "$ibus_pid" 2>/dev/null; }
  ibus exit >/dev/null 2>&1 && wait_until 10 ibus_ended || kill -KILL "$ibus_pid" 2>/dev/null
  wait "$ibus_pid" 2>/dev/null
  ibus_pid=
}
trap 'stop_ibus; remove_scratch' EXIT

start_xvfb "$tmp"
export LC_ALL=C.UTF-8

# The daemon, its engines and the program find each other through these;
# nothing of the machine's own IBus set-up is read.
export HOME=$tmp/ibus-home XDG_CONFIG_HOME=$tmp/ibus-home/config XDG_CACHE_HOME=$tmp/ibus-home/cache
export GSETTINGS_BACKEND=memory
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
ibus-daemon --panel=disable --emoji-extension=disable --config=/usr/libexec/ibus-memconf \
  >"$tmp/ibus.log" 2>&1 &
ibus_pid=$!
ibus_up() {
  kill -0 "$ibus_pid" 2>/dev/null || fail "ibus-daemon ended: $(cat "$tmp/ibus.log")"
  [[ "$(ibus address 2>/dev/null)" == unix:* ]]
}
wait_until 30 ibus_up || fail "ibus-daemon did not start: $(cat "$tmp/ibus.log")"
IBUS_ADDRESS=$(ibus address)
export IBUS_ADDRESS QT_IM_MODULE=ibus

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# start <engine> <sample>: the program on a file.txt of that line, its
# window focused, IBus on that engine.
start() {
  # ibus engine may tell a failure while the engine's process is still
  # starting, and have set it all the same: the engine it reads back decides.
  set_engine() { ibus engine "$1" >/dev/null 2>&1; [ "$(ibus engine 2>/dev/null)" = "$1" ]; }
  wait_until 20 set_engine "$1" || fail "ibus has no engine $1"
  rm -rf "$tmp/work" "$tmp/home"
  mkdir "$tmp/work" "$tmp/home"
  printf '%s\n' "$2" >"$tmp/work/file.txt"
  : >"$tmp/home/best.txt"
  start_program "$program"
  wait_until 30 find_window --onlyvisible || fail "no window named Write: $(cat "$tmp/program.log")"
  wait_until 10 takes_focus "$window" || fail "the window took no focus"
  menu=$(($(xwininfo -id "$window" | sed -n 's/^ *Height: //p') - 418))
  list "$tmp/before.png"
}

# press <key...>: xdotool key, one at a time; sent and done are the moments
# before the first and after the last.
press() {
  sent=$(now_ms)
  xdotool key "$@"
  done=$(now_ms)
}

# expect_span <least ms> <most ms>: close, and the logged time is whole ticks
# within the span the keys were sent in (a tick less at the least end).
expect_span() {
  # IBus answers for the keys after the program goes on: a close sent at
  # once would come before them.
  wait_until 10 list_changed_from "$tmp/before.png" || fail "$engine_name: the line gave no row"
  "$wm_close" "$window"
  answer_message_x11
  expect_exit
  expect_log_line "$(tr -d '\n' <"$tmp/work/file.txt" | wc -m)"
  local seconds
  seconds=$(sed -E 's/.* in ([0-9.]+) seconds.*/\1/' "$tmp/home/best.txt")
  awk -v t="$seconds" -v least="$1" -v most="$2" \
    'BEGIN { ms = t * 1000; exit !(ms >= least - 10 && ms <= most && ms == int(ms / 10 + 0.5) * 10) }' ||
    fail "reported $seconds s for keys sent $1 to $2 ms apart"
  echo "$engine_name: reported $seconds s for keys sent $1 to $2 ms apart"
}

# composed_first <engine> <keys of é...>: "éab", all of it typed while the
# program is stopped, half a second between the letters.
composed_first() {
  engine_name="$1, composed first"
  start "$1" 'éab'
  shift
  kill -STOP "$app"
  press "$@"
  local first_sent=$sent first_done=$done
  sleep 0.5
  press a
  sleep 0.5
  press b
  sleep 2
  kill -CONT "$app"
  expect_span $((sent - first_done)) $((done - first_sent))
}

# composed_last <engine> <keys of é...>: "abé", stopped before the letter is
# composed, and the first key of the next line pressed meanwhile too.
composed_last() {
  engine_name="$1, composed last"
  start "$1" 'abé'
  shift
  press a
  local first_sent=$sent first_done=$done
  sleep 0.5
  press b
  sleep 0.5
  kill -STOP "$app"
  press "$@"
  local last_sent=$sent last_done=$done
  sleep 0.3
  press x
  sleep 2
  kill -CONT "$app"
  expect_span $((last_sent - first_done)) $((last_done - first_sent))
}

composed_first m17n:t:latn-pre apostrophe e
composed_last m17n:t:latn-pre apostrophe e
composed_first xkb:us:intl:eng dead_acute e
composed_last xkb:us:intl:eng dead_acute e
echo "PASS"
