#!/usr/bin/env bash
# The built program on an X server of its own, as a user meets it: the window
# "Write" maps at its place with a 584 x 418 content under its menu bar and the sample from
# file.txt; typing the sample adds a result row; closing the window shows the
# best result, and accepting it appends one line to ~/best.txt and ends the
# program.
#   window_e2e.sh <typetrial> <wm_close>
set -euo pipefail
source "$(dirname "$0")/test_steps.sh"
program=$(realpath "$1")
wm_close=$(realpath "$2")

make_scratch

start_xvfb "$tmp"

sample='Sample text, typed.'
mkdir "$tmp/work" "$tmp/home"
printf '%s\r\nsecond line\r\n' "$sample" >"$tmp/work/file.txt"
: >"$tmp/home/best.txt"
start_program "$program"

wait_until 30 find_window || fail "no window named Write: $(cat "$tmp/program.log")"
# Named before it is mapped: what it shows is only there once it is viewable.
wait_until 10 window_mapped || fail "window not mapped: $(xwininfo -id "$window" 2>&1)"

info=$(xwininfo -id "$window")
grep -q 'Width: 584$' <<<"$info" || fail "content width: $info"
# 418 under the menu bar, which adds its own height.
menu=$(($(sed -n 's/^ *Height: //p' <<<"$info") - 418))
[ "$menu" -ge 10 ] && [ "$menu" -le 60 ] || fail "content height: $info"
grep -q 'Absolute upper-left X:  168$' <<<"$info" || fail "left: $info"
grep -q 'Absolute upper-left Y:  205$' <<<"$info" || fail "top: $info"

xdotool windowfocus "$window"
wait_until 10 window_focused || fail "the window took no focus"
list "$tmp/before.png"
started=$(date +%s%N)
xdotool type --delay 30 "$sample"
wait_until 10 list_changed_from "$tmp/before.png" || fail "typing the sample added no result row"
span_ms=$((($(date +%s%N) - started) / 1000000))
kill -0 "$app" 2>/dev/null || fail "the program ended while typing: $(cat "$tmp/program.log")"

"$wm_close" "$window"
answer_message_x11
expect_exit
expect_log_line 19 "$span_ms"
echo "PASS: $(tr -d '\r' <"$tmp/home/best.txt"), typed in $span_ms ms"
