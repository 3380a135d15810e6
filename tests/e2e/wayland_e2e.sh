#!/usr/bin/env bash
# The built program as a native Wayland client, on a headless sway of its
# own: the window "Write" maps with its 584 x 418 content under its menu bar
# and takes the focus; typing the sample with wtype adds a result row; asking the window to close
# shows the best result, and accepting it appends one line to ~/best.txt and
# ends the program. Where the window goes is the compositor's choice, so only
# its size is checked.
#   wayland_e2e.sh <typetrial>
#
# sway refuses to run as root, so as root the compositor and the program run
# as nobody, in folders that the test hands over to that account.
set -euo pipefail
source "$(dirname "$0")/wayland_steps.sh"

# In /tmp, which every account can reach, whatever TMPDIR says.
make_scratch /tmp/typetrial-wayland.XXXXXX

sample='Sample text, typed.'
mkdir "$tmp/work" "$tmp/home" "$tmp/bin"
# The account that runs the program may not reach the build folder.
cp "$1" "$tmp/bin/typetrial"
printf '%s\r\nsecond line\r\n' "$sample" >"$tmp/work/file.txt"
: >"$tmp/home/best.txt"
start_sway "$tmp" || fail "sway did not start: $(cat "$tmp/sway.log")"

# No X display to fall back to: the window can only come up on Wayland.
start_program env -u DISPLAY -u QT_QPA_PLATFORM "${sway_user[@]}" "$tmp/bin/typetrial"

wait_until 30 find_sway_window || fail "no window named Write: $(cat "$tmp/program.log")"
# 418 under the menu bar, which adds its own height.
menu=$((height - 418))
[ "$width" = 584 ] && [ "$menu" -ge 10 ] && [ "$menu" -le 60 ] || fail "size under the menu bar ${width}x$height"
wait_until 10 is_focused Write || fail "the window took no focus"

list "$tmp/before.png"
started=$(date +%s%N)
sway_type -d 30 -- "$sample"
wait_until 10 list_changed_from "$tmp/before.png" || fail "typing the sample added no result row"
span_ms=$((($(date +%s%N) - started) / 1000000))
kill -0 "$app" 2>/dev/null || fail "the program ended while typing: $(cat "$tmp/program.log")"

# What a user's close button does: the compositor asks the window to close.
swaymsg '[app_id="typetrial"] kill' >/dev/null || fail "swaymsg could not ask the window to close"
answer_message_wayland "closing showed no message"
expect_exit
expect_log_line 19 "$span_ms"
echo "PASS: $(tr -d '\r' <"$tmp/home/best.txt"), typed in $span_ms ms, window at $x,$y"
