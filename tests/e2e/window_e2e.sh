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

tmp=$(mktemp -d)
xvfb=
app=
cleanup() {
  set +e  # every step runs, so no server is left behind
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

start_xvfb "$tmp"

sample='Sample text, typed.'
mkdir "$tmp/work" "$tmp/home"
printf '%s\r\nsecond line\r\n' "$sample" >"$tmp/work/file.txt"
: >"$tmp/home/best.txt"
(cd "$tmp/work" && HOME="$tmp/home" exec "$program") >"$tmp/program.log" 2>&1 &
app=$!

window=
find_window() {
  kill -0 "$app" 2>/dev/null || fail "the program ended at start: $(cat "$tmp/program.log")"
  window=$(xdotool search --name '^Write$' 2>/dev/null | head -n1)
  [ -n "$window" ]
}
wait_until 30 find_window || fail "no window named Write: $(cat "$tmp/program.log")"
# Named before it is mapped: what it shows is only there once it is viewable.
mapped() { xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; }
wait_until 10 mapped || fail "window not mapped: $(xwininfo -id "$window" 2>&1)"

info=$(xwininfo -id "$window")
grep -q 'Width: 584$' <<<"$info" || fail "content width: $info"
# 418 under the menu bar, which adds its own height.
menu=$(($(sed -n 's/^ *Height: //p' <<<"$info") - 418))
[ "$menu" -ge 10 ] && [ "$menu" -le 60 ] || fail "content height: $info"
grep -q 'Absolute upper-left X:  168$' <<<"$info" || fail "left: $info"
grep -q 'Absolute upper-left Y:  205$' <<<"$info" || fail "top: $info"

# The results list, as the window draws it.
list() {
  import -window "$window" -crop 553x193+16+$((216 + menu)) +repage "$1"
}
list_changed() {
  list "$tmp/after.png"
  local differing
  differing=$(compare -metric AE "$tmp/before.png" "$tmp/after.png" null: 2>&1) || true
  [ "${differing%% *}" != 0 ]
}

xdotool windowfocus "$window"
focused() { [ "$(xdotool getwindowfocus)" = "$window" ]; }
wait_until 10 focused || fail "the window took no focus"
list "$tmp/before.png"
started=$(date +%s%N)
xdotool type --delay 30 "$sample"
wait_until 10 list_changed || fail "typing the sample added no result row"
span_ms=$((($(date +%s%N) - started) / 1000000))
kill -0 "$app" 2>/dev/null || fail "the program ended while typing: $(cat "$tmp/program.log")"

"$wm_close" "$window"
answer_message_x11
expect_exit
expect_log_line 19 "$span_ms"
echo "PASS: $(tr -d '\r' <"$tmp/home/best.txt"), typed in $span_ms ms"
