#!/usr/bin/env bash
# The menus' keys of the built program as a native Wayland client, on a
# headless sway of its own: --line 2 starts on the second line, a trial there
# adds a row, Ctrl+Page Down passes the empty line to the next lesson, a
# trial there adds another row, both go into the history, Ctrl+H shows the
# window History beside Write with its chart (a screenshot of it in the
# scratch folder, copied to $TYPETRIAL_E2E_SHOTS when set), and Ctrl+Q closes
# through the closing message and the log line.
#   wayland_menu_e2e.sh <typetrial> <history window module>
set -euo pipefail
source "$(dirname "$0")/wayland_steps.sh"

# In /tmp, which every account can reach, whatever TMPDIR says.
make_scratch /tmp/typetrial-wayland.XXXXXX

mkdir -p "$tmp/work" "$tmp/home" "$tmp/data" "$tmp/bin" "$tmp/lib/typetrial"
# The account that runs the program may not reach the build folder; a
# program outside it finds the module as an installed one does.
cp "$1" "$tmp/bin/typetrial"
cp "$2" "$tmp/lib/typetrial/"
printf 'first lesson\r\nab\r\n\r\ncd ef\r\n' >"$tmp/work/lessons.txt"
: >"$tmp/home/best.txt"
start_sway "$tmp" || fail "sway did not start: $(cat "$tmp/sway.log")"

start_program env -u DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$tmp/data" \
  "${sway_user[@]}" "$tmp/bin/typetrial" --line 2 lessons.txt

wait_until 30 find_sway_window || fail "no window named Write: $(cat "$tmp/program.log")"
menu=$((height - 418))
wait_until 10 is_focused Write || fail "the window took no focus"

# Only the sample of line 2 completes a trial, so a row shows the line.
list "$tmp/start.png"
sway_type -d 30 -- "ab"
wait_until 10 list_changed_from "$tmp/start.png" || fail "typing line 2 added no result row"
cp "$tmp/after.png" "$tmp/one.png"

sway_type -M ctrl -k Next -m ctrl
sway_type -d 30 -- "cd ef"
wait_until 10 list_changed_from "$tmp/one.png" ||
  fail "after Ctrl+Page Down, typing line 4 added no result row"
kill -0 "$app" 2>/dev/null || fail "the program ended while typing: $(cat "$tmp/program.log")"

expect_history_lines "$tmp/data/typetrial/history.sqlite" '2|2
4|5'

sway_type -M ctrl h -m ctrl
find_history() { [ -n "$(sway_view History)" ]; }
wait_until 20 find_history || fail "Ctrl+H showed no window History: $(cat "$tmp/program.log")"
# A window of its own, which sway tiles, beside Write or below Write when
# sway floats Write (a window of one size); as a dialog of Write's it
# floated over Write's middle, results and all.
is_floating() {
  swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def floating(node, inside=False):
    if node.get("name") == sys.argv[1] and node.get("shell"):
        return inside
    for child in node.get("nodes", []):
        found = floating(child, inside)
        if found is not None:
            return found
    for child in node.get("floating_nodes", []):
        found = floating(child, True)
        if found is not None:
            return found
    return None
sys.exit(0 if floating(json.load(sys.stdin)) else 1)
' "$1"
}
beside_write() {
  read -r _ wx wy ww wh _ <<<"$(sway_view Write)"
  read -r _ hx hy hw hh _ <<<"$(sway_view History)"
  [ $((hx >= wx + ww || hx + hw <= wx || hy >= wy + wh || hy + hh <= wy)) = 1 ] ||
    { is_floating Write && ! is_floating History; }
}
wait_until 10 beside_write ||
  fail "the window History at $(sway_view History) covers Write at $(sway_view Write)"
# The chart draws once the window is up; its points and their axes take
# more than a blank window's few colours.
shot_has_chart() {
  read -r _ hx hy hw hh _ <<<"$(sway_view History)"
  grim -g "$hx,$hy ${hw}x$hh" "$tmp/history.png" 2>/dev/null &&
    [ "$(identify -format %k "$tmp/history.png")" -gt 64 ]
}
wait_until 10 shot_has_chart || fail "the window History shows no chart"
[ -z "${TYPETRIAL_E2E_SHOTS:-}" ] || cp "$tmp/history.png" "$TYPETRIAL_E2E_SHOTS/history-wayland.png"

swaymsg '[title="^Write$"] focus' >/dev/null
wait_until 10 is_focused Write || fail "the window Write took no focus back"
sway_type -M ctrl q -m ctrl
answer_message_wayland "Ctrl+Q showed no closing message"
expect_exit
expect_log_line '[25]'
echo "PASS: $(tr -d '\r' <"$tmp/home/best.txt")"
