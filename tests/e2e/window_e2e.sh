#!/usr/bin/env bash
# The built program on an X server of its own: the window "Write" maps at its
# place with a 584 x 418 client, typing the sample adds a result row, and
# closing the window ends the program.
#   window_e2e.sh <typetrial> <wm_close>
set -euo pipefail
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

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# wait_until <seconds> <command...>: polls the command until it succeeds.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# The server picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
wait_until 20 test -s "$tmp/display" || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
export DISPLAY=":$(head -n1 "$tmp/display")"
export QT_QPA_PLATFORM=xcb

mkdir "$tmp/work"
(cd "$tmp/work" && exec "$program") >"$tmp/program.log" 2>&1 &
app=$!

window=
find_window() {
  kill -0 "$app" 2>/dev/null || fail "the program ended at start: $(cat "$tmp/program.log")"
  window=$(xdotool search --name '^Write$' 2>/dev/null | head -n1)
  [ -n "$window" ]
}
wait_until 30 find_window || fail "no window named Write: $(cat "$tmp/program.log")"

info=$(xwininfo -id "$window")
grep -q 'Map State: IsViewable' <<<"$info" || fail "window not mapped: $info"
grep -q 'Width: 584$' <<<"$info" || fail "client width: $info"
grep -q 'Height: 418$' <<<"$info" || fail "client height: $info"
grep -q 'Absolute upper-left X:  168$' <<<"$info" || fail "left: $info"
grep -q 'Absolute upper-left Y:  205$' <<<"$info" || fail "top: $info"

# The results list, as the window draws it.
list() {
  import -window "$window" -crop 553x193+16+216 +repage "$1"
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
xdotool type --delay 30 'Sample text'
wait_until 10 list_changed || fail "typing the sample added no result row"
kill -0 "$app" 2>/dev/null || fail "the program ended while typing: $(cat "$tmp/program.log")"

"$wm_close" "$window"
exited() { ! kill -0 "$app" 2>/dev/null; }
wait_until 10 exited || fail "closing the window did not end the program"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "the program exited with $status: $(cat "$tmp/program.log")"
echo "PASS"
