#!/usr/bin/env bash
# The history of the built program on an X server of its own, as a user
# meets it: a trial is recorded; its folder is deleted (rm -r, as the README
# suggests for a fresh start), and the trials after go into a new history,
# told once in a box; a sqlite3 session then holds it locked (BEGIN
# EXCLUSIVE), and the trials typed meanwhile each show their row at once, with
# no box; once the lock is gone and the window closed, every trial since the
# deletion is in the history.
#   history_store_e2e.sh <typetrial> <wm_close>
set -euo pipefail
source "$(dirname "$0")/test_steps.sh"
program=$(realpath "$1")
wm_close=$(realpath "$2")

make_scratch
lock_shell=
stop_lock_shell() {
  [ -n "$lock_shell" ] || return 0
  exec 4>&- # its end of input: the shell commits what it holds and ends
  wait "$lock_shell" 2>/dev/null || true
  lock_shell=
}
trap 'stop_lock_shell; remove_scratch' EXIT

start_xvfb "$tmp"
sample='abc'
mkdir "$tmp/work" "$tmp/home" "$tmp/data"
printf '%s\r\n' "$sample" >"$tmp/work/file.txt"
history=$tmp/data/typetrial/history.sqlite
start_program env XDG_DATA_HOME="$tmp/data" "$program"
wait_until 30 find_window || fail "no window named Write: $(cat "$tmp/program.log")"
wait_until 10 window_mapped || fail "window not mapped: $(xwininfo -id "$window" 2>&1)"
menu=$(($(xwininfo -id "$window" | sed -n 's/^ *Height: //p') - 418))

focus_window() {
  xdotool windowfocus "$window"
  wait_until 10 window_focused || fail "the window took no focus"
}
# type_trial <what>: types the sample, and its row shows.
type_trial() {
  list "$tmp/before.png"
  xdotool type --delay 30 "$sample"
  wait_until 10 list_changed_from "$tmp/before.png" || fail "$1 added no result row"
}
no_box() { ! find_box; }

focus_window
type_trial "the first trial"
expect_history_lines "$history" '1|3'

# Deleted while the program runs: the next trial begins a new history there.
rm -r "$tmp/data/typetrial"
type_trial "the trial after the deletion"
wait_until 10 find_box || fail "the new history was not told"
wait_until 10 takes_focus "$box" || fail "the box took no focus"
xdotool key Return
wait_until 10 no_box || fail "the box did not take Return"
focus_window
type_trial "the second trial after the deletion"
expect_history_lines "$history" $'1|3\n1|3'

# Locked by another process: the trials wait for it, the window does not.
mkfifo "$tmp/lock.in"
sqlite3 -batch "$history" <"$tmp/lock.in" >"$tmp/lock.out" 2>&1 &
lock_shell=$!
exec 4>"$tmp/lock.in"
printf "BEGIN EXCLUSIVE;\nSELECT 'held';\n" >&4
held() { grep -q '^held$' "$tmp/lock.out"; }
wait_until 10 held || fail "sqlite3 did not take the lock: $(cat "$tmp/lock.out")"
type_trial "the first trial under the lock"
type_trial "the second trial under the lock"
no_box || fail "a box showed while the history was locked"
kill -0 "$app" 2>/dev/null || fail "the program ended while typing: $(cat "$tmp/program.log")"
printf 'COMMIT;\n.quit\n' >&4
stop_lock_shell
type_trial "the trial after the lock"

"$wm_close" "$window"
answer_message_x11
expect_exit
expect_history_lines "$history" $'1|3\n1|3\n1|3\n1|3\n1|3'
echo "PASS: 5 trials since the deletion in the history, 2 of them typed under a lock"
