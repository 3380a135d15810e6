#!/usr/bin/env bash
# The best-result log's existence test on the built program, as a user who
# is not root meets it (permission bits do not deny root, so as root the
# program runs as nobody): with the home inside a folder that cannot be
# searched, the log is not there as far as the program can tell, and a close
# shows the closing message alone and ends the program. A log that can be
# seen but not written still fails its append: an error box, and the window
# stays open until the log can take the line.
#   log_existence_e2e.sh <typetrial> <wm_close>
set -euo pipefail
source "$(dirname "$0")/test_steps.sh"
program=$(realpath "$1")
wm_close=$(realpath "$2")

make_scratch
chmod 755 "$tmp"
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

start_xvfb "$tmp"
mkdir "$tmp/work" "$tmp/locked" "$tmp/locked/home" "$tmp/home"
printf 'abcd\r\n' >"$tmp/work/file.txt"
: >"$tmp/locked/home/best.txt"
: >"$tmp/home/best.txt"
# nobody may search every folder but the locked one; its own user may not
# either while its bits are off.
chmod 755 "$tmp/work" "$tmp/home"
chmod 000 "$tmp/locked"

# started <home>: the program as that user with that home, its window shown.
started() {
  start_program env HOME="$1" "${as_user[@]}" "$program"
  wait_until 30 find_window || fail "no window named Write: $(cat "$tmp/program.log")"
  wait_until 10 window_mapped || fail "window not mapped: $(xwininfo -id "$window" 2>&1)"
}

started "$tmp/locked/home"
"$wm_close" "$window"
answer_message_x11
expect_exit
chmod 755 "$tmp/locked"
[ "$(cat "$tmp/locked/home/best.txt")" = "" ] || fail "the unsearchable log was written"

# The append's own error is the user's to see and mend.
chmod 444 "$tmp/home/best.txt"
started "$tmp/home"
"$wm_close" "$window"
answer_message_x11
message=$box
error_shown() { find_box && [ "$box" != "$message" ]; }
wait_until 10 error_shown || fail "a log that cannot be written showed no error box"
window_mapped || fail "the window closed though its log failed"
wait_until 10 takes_focus "$box" || fail "the error box took no focus"
xdotool key Return
chmod 666 "$tmp/home/best.txt"
"$wm_close" "$window"
answer_message_x11
expect_exit
expect_log_line 4
echo "PASS: unsearchable home closed without a box; a read-only log kept the window open"
