#!/usr/bin/env bash
# The menus of the built program on an X server of its own, as a user meets
# them: --line past the end is refused before any window; --line 2 starts on
# the second line, a trial there adds a row, Ctrl+Page Down passes the empty
# line to the next lesson, a trial there adds another row, both go into the
# history, Ctrl+H shows the window History with its chart (a screenshot of it
# in the scratch folder, copied to $TYPETRIAL_E2E_SHOTS when set), and Ctrl+Q
# closes through the closing message and the log line. Without its module,
# Ctrl+H tells so in the error box.
#   menu_e2e.sh <typetrial>
set -euo pipefail
source "$(dirname "$0")/test_steps.sh"
program=$(realpath "$1")

make_scratch

mkdir "$tmp/work" "$tmp/home" "$tmp/data"
printf 'first lesson\r\nab\r\n\r\ncd ef\r\n' >"$tmp/work/lessons.txt"
: >"$tmp/home/best.txt"

# Past the end or before the first: an error, status 2, and no window.
for line in 5 0; do
  status=0
  err=$(cd "$tmp/work" && HOME="$tmp/home" "$program" --line "$line" lessons.txt 2>&1) || status=$?
  [ "$status" -eq 2 ] || fail "--line $line exited with $status: $err"
  grep -q "^typetrial: .*line" <<<"$err" || fail "--line $line said: $err"
done

start_xvfb "$tmp"
start_program env XDG_DATA_HOME="$tmp/data" "$program" --line 2 lessons.txt
wait_until 30 find_window || fail "no window named Write: $(cat "$tmp/program.log")"
wait_until 10 window_mapped || fail "window not mapped: $(xwininfo -id "$window" 2>&1)"
menu=$(($(xwininfo -id "$window" | sed -n 's/^ *Height: //p') - 418))

xdotool windowfocus "$window"
wait_until 10 window_focused || fail "the window took no focus"

# Only the sample of line 2 completes a trial, so a row shows the line.
list "$tmp/start.png"
xdotool type --delay 30 "ab"
wait_until 10 list_changed_from "$tmp/start.png" || fail "typing line 2 added no result row"
cp "$tmp/after.png" "$tmp/one.png"

xdotool key ctrl+Next
xdotool type --delay 30 "cd ef"
wait_until 10 list_changed_from "$tmp/one.png" ||
  fail "after Ctrl+Page Down, typing line 4 added no result row"
kill -0 "$app" 2>/dev/null || fail "the program ended while typing: $(cat "$tmp/program.log")"

expect_history_lines "$tmp/data/typetrial/history.sqlite" '2|2
4|5'

xdotool key ctrl+h
history=
find_history() {
  history=$(xdotool search --onlyvisible --name '^History$' 2>/dev/null | head -n1)
  [ -n "$history" ]
}
wait_until 20 find_history || fail "Ctrl+H showed no window History: $(cat "$tmp/program.log")"
# The chart draws once the window is up; its two points and their axes
# take more than a blank window's few colours.
shot_has_chart() {
  import -window "$history" "$tmp/history.png" 2>/dev/null &&
    [ "$(identify -format %k "$tmp/history.png")" -gt 64 ]
}
wait_until 10 shot_has_chart || fail "the window History shows no chart"
[ -z "${TYPETRIAL_E2E_SHOTS:-}" ] || cp "$tmp/history.png" "$TYPETRIAL_E2E_SHOTS/history-x11.png"

xdotool windowactivate "$window" 2>/dev/null || xdotool windowfocus "$window"
wait_until 10 window_focused || fail "the window Write took no focus back"
xdotool key ctrl+q
answer_message_x11
expect_exit
expect_log_line '[25]'
passed=$(tr -d '\r' <"$tmp/home/best.txt")

# A program without its history module, as an install that lost it: Ctrl+H
# tells so in the error box, and the window goes on.
mkdir "$tmp/bin"
cp "$program" "$tmp/bin/typetrial"
start_program env XDG_DATA_HOME="$tmp/data" "$tmp/bin/typetrial" lessons.txt
wait_until 30 find_window || fail "no window named Write without the module: $(cat "$tmp/program.log")"
wait_until 10 window_mapped || fail "window not mapped: $(xwininfo -id "$window" 2>&1)"
xdotool windowfocus "$window"
wait_until 10 window_focused || fail "the window took no focus"
xdotool key ctrl+h
wait_until 10 find_box || fail "Ctrl+H without the module showed no error box"
! xdotool search --onlyvisible --name '^History$' >/dev/null 2>&1 ||
  fail "a window History showed without its module"
wait_until 10 takes_focus "$box" || fail "the error box took no focus"
[ -z "${TYPETRIAL_E2E_SHOTS:-}" ] || import -window "$box" "$TYPETRIAL_E2E_SHOTS/no-module-x11.png"
xdotool key Return
error_gone() { ! xdotool search --onlyvisible --name '^typetrial$' >/dev/null 2>&1; }
wait_until 10 error_gone || fail "the error box did not take Return"
xdotool windowfocus "$window"
wait_until 10 window_focused || fail "the window took no focus back from the error box"
xdotool key ctrl+q
answer_message_x11
expect_exit
echo "PASS: $passed"
