#!/usr/bin/env bash
# The keys of a trial stay the typist's, on an X server of the test's own:
# in the middle of a trial a lone tap of Alt, of the right Alt (AltGr on a US
# layout) or of AltGr leaves the keys to the input, and the trial completes;
# Alt+F and F10 open the File menu, and after Esc the keys are the input's
# again; F1 opens the keys' box, the key typed at once still reaches the
# input, and once the box can have been seen Esc closes it. Each completed
# trial goes into the history, which is how the test tells that it completed.
#   typist_keys_e2e.sh <typetrial>
set -euo pipefail
source "$(dirname "$0")/test_steps.sh"
program=$(realpath "$1")

make_scratch
mkdir "$tmp/work" "$tmp/home" "$tmp/data"
printf 'abcd\r\n' >"$tmp/work/file.txt"
history=$tmp/data/typetrial/history.sqlite

start_xvfb "$tmp"
start_program env XDG_DATA_HOME="$tmp/data" "$program"
wait_until 30 find_window || fail "no window named Write: $(cat "$tmp/program.log")"
wait_until 10 window_mapped || fail "window not mapped: $(xwininfo -id "$window" 2>&1)"
xdotool windowfocus "$window"
wait_until 10 window_focused || fail "the window took no focus"

# trials: how many trials the history holds.
trials() {
  [ -e "$history" ] || { echo 0; return; }
  /usr/bin/python3 -c '
import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
print(db.execute("SELECT count(*) FROM trials").fetchone()[0])
' "$history"
}
# expect_trials <n> <what>: the history comes to hold n trials.
expect_trials() {
  has() { [ "$(trials)" -eq "$1" ]; }
  wait_until 10 has "$1" || fail "$2: the history holds $(trials) trials, not $1"
}
# menu_open: a popup of the program's shows besides its window.
menu_open() {
  local found
  for found in $(xdotool search --onlyvisible --class typetrial 2>/dev/null); do
    [ "$found" != "$window" ] && return 0
  done
  return 1
}
keys_box() { xdotool search --onlyvisible --name '^Keys$' >/dev/null 2>&1; }

done_trials=0
for tap in alt Alt_R ISO_Level3_Shift; do
  xdotool type --delay 30 ab
  xdotool key "$tap"
  xdotool type --delay 30 cd
  done_trials=$((done_trials + 1))
  expect_trials "$done_trials" "a lone $tap in the trial"
done

for opener in alt+f F10; do
  xdotool type --delay 30 ab
  xdotool key "$opener"
  wait_until 10 menu_open || fail "$opener opened no menu"
  xdotool key Escape
  closed() { ! menu_open; }
  wait_until 10 closed || fail "Esc left the menu $opener opened"
  xdotool type --delay 30 cd
  done_trials=$((done_trials + 1))
  expect_trials "$done_trials" "$opener, then Esc, in the trial"
done

# F1 and the next key at once: the key is the input's, and the box shows.
xdotool type --delay 30 ab
xdotool key F1 c
wait_until 10 keys_box || fail "F1 showed no box Keys"
# Seen: a moment on, the box's keys are the user's.
sleep 1
box=$(xdotool search --onlyvisible --name '^Keys$' | head -n1)
wait_until 10 takes_focus "$box" || fail "the box Keys took no focus"
xdotool key Escape
gone() { ! keys_box; }
wait_until 10 gone || fail "Esc did not close the box Keys"
xdotool windowfocus "$window" 2>/dev/null || true
wait_until 10 window_focused || fail "the window took no focus back from the box"
[ "$(trials)" -eq "$done_trials" ] || fail "a trial completed before its last key"
xdotool type --delay 30 d
done_trials=$((done_trials + 1))
expect_trials "$done_trials" "F1 and the next key at once"

kill -0 "$app" 2>/dev/null || fail "the program ended: $(cat "$tmp/program.log")"
xdotool key ctrl+q
answer_message_x11
expect_exit
echo "PASS: $done_trials trials completed through Alt, right Alt, AltGr, Alt+F, F10 and F1"
