#!/usr/bin/env bash
# The built program on an X server of its own, given a text file as its
# argument: the 82-character line shows from its start, the label follows
# the typing and marks a wrong key in red, the trial completes and its result
# is logged. The command line's answers need no display at all.
#   long_sample_e2e.sh <typetrial> <wm_close> [folder to keep the screenshots in]
set -euo pipefail
source "$(dirname "$0")/test_steps.sh"
program=$(realpath "$1")
wm_close=$(realpath "$2")
keep=${3:-}

make_scratch

# The command line, with no display to fall back on.
status=0
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version 2>"$tmp/err") || status=$?
[ "$status" -eq 0 ] && [ ! -s "$tmp/err" ] || fail "--version: status $status, $(cat "$tmp/err")"
grep -qx 'typetrial [0-9.]*' <<<"$(head -n1 <<<"$out")" || fail "--version: $out"
grep -qx 'MIT License' <<<"$out" || fail "--version names no licence: $out"
status=0
out=$(env -u DISPLAY "$program" --help 2>"$tmp/err") || status=$?
[ "$status" -eq 0 ] && [ ! -s "$tmp/err" ] || fail "--help: status $status, $(cat "$tmp/err")"
grep -q '^Usage: typetrial \[--line N\] \[--no-history\] \[FILE\]$' <<<"$out" || fail "--help: $out"
status=0
out=$(env -u DISPLAY "$program" --bogus 2>"$tmp/err") || status=$?
[ "$status" -eq 2 ] && [ -z "$out" ] || fail "--bogus: status $status, stdout '$out'"
grep -q "^typetrial: unrecognized option '--bogus'$" "$tmp/err" || fail "--bogus: $(cat "$tmp/err")"

start_xvfb "$tmp"

sample='Sphinx of black quartz, judge my vow; pack my box with five dozen liquor jugs now.'
[ "${#sample}" -eq 82 ] || fail "the sample is ${#sample} characters"
mkdir "$tmp/work" "$tmp/home" "$tmp/texts"
printf '%s\n' "$sample" >"$tmp/texts/pangram.txt"
: >"$tmp/home/best.txt"
# No file.txt in the working directory: the sample can only come from the argument.
start_program "$program" ../texts/pangram.txt

wait_until 30 find_window --onlyvisible || fail "no window named Write (an error box?): $(cat "$tmp/program.log")"

# The label, as the window draws it; the error mark is the one saturated red.
label() {
  import -window "$window" -crop 553x25+16+8 +repage "$tmp/$1.png"
  [ -z "$keep" ] || cp "$tmp/$1.png" "$keep/"
}
red_pixels() {
  convert "$tmp/$1.png" -fill black +opaque '#D01010' -fill white -opaque '#D01010' \
    -format '%[fx:mean*w*h]' info:
}
label_is_not() {  # label_is_not <name> <other>: a shot that differs from the other
  label "$1"
  differs "$tmp/$1.png" "$tmp/$2.png"
}
label_marked() {  # label_marked <name>: a shot with the red mark in it
  label "$1"
  [ "$(red_pixels "$1")" -gt 20 ]
}
label_unmarked() {  # label_unmarked <name>: a shot without it
  label "$1"
  [ "$(red_pixels "$1")" = 0 ]
}

xdotool windowfocus "$window"
wait_until 10 window_focused || fail "the window took no focus"
label start
# The label shows the start of the line, plain, not cut to its first words.
[ "$(red_pixels start)" = 0 ] || fail "a red mark before any key"

half=${sample:0:45}
xdotool type --delay 20 "$half"
wait_until 10 label_is_not middle start || fail "the label did not change while typing"
[ "$(red_pixels middle)" = 0 ] || fail "a red mark without a wrong key"
# Keys still on their way may show first; the mark shows once the wrong one
# is handled.
xdotool type --delay 20 'Q'
wait_until 10 label_marked wrong || fail "no red mark after a wrong key"
xdotool key BackSpace
wait_until 10 label_unmarked corrected || fail "the correction left the mark"
xdotool type --delay 20 "${sample:45}"

"$wm_close" "$window" 2>/dev/null || true
answer_message_x11
expect_exit
expect_log_line 82  # the completed trial
echo "PASS: $(tr -d '\r' <"$tmp/home/best.txt")"
