# What every end-to-end test script does alike; sourced, not run. The steps
# share the test's names: tmp (its scratch folder), app (the program's pid),
# xvfb (the X server's), window (the window "Write") and menu (the height its
# menu bar adds).

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The tests read the program's own texts in English, whatever the language
# of the session that runs them (Qt reads LANGUAGE first).
unset LANGUAGE

# wait_until <seconds> <command...>: polls the command until it succeeds.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# start_xvfb <folder>: an X server of the test's own on a display it picks
# itself; sets xvfb to its pid and exports DISPLAY, with Qt on X11. Without
# -noreset the server resets whenever its last client leaves, and a client
# that comes meanwhile is refused.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb=$!
  wait_until 20 test -s "$1/display" || fail "Xvfb did not start: $(cat "$1/xvfb.log")"
  export DISPLAY=":$(head -n1 "$1/display")"
  export QT_QPA_PLATFORM=xcb
}

# make_scratch [<mktemp options>]: sets tmp to a new scratch folder, removed
# at exit together with the program, the X server and sway, whichever of them
# the test started.
make_scratch() {
  tmp=$(mktemp -d "$@")
  app='' xvfb=''
  trap remove_scratch EXIT
}
remove_scratch() {
  set +e  # every step runs, so no server is left behind
  # A stopped program ends only once it goes on.
  [ -n "$app" ] && kill -CONT "$app" 2>/dev/null && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  declare -F stop_sway >/dev/null && stop_sway
  rm -rf "$tmp"
}

# start_program <command...>: runs it in $tmp/work with HOME=$tmp/home, its
# output in $tmp/program.log; sets app to its pid.
start_program() {
  (cd "$tmp/work" && HOME="$tmp/home" exec "$@") >"$tmp/program.log" 2>&1 &
  app=$!
}

# find_window [<xdotool search options>]: sets window to the X window named
# "Write", if there is one yet; fails the test once the program has ended.
find_window() {
  kill -0 "$app" 2>/dev/null || fail "the program ended at start: $(cat "$tmp/program.log")"
  window=$(xdotool search "$@" --name '^Write$' 2>/dev/null | head -n1)
  [ -n "$window" ]
}

window_mapped() { xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; }
window_focused() { [ "$(xdotool getwindowfocus)" = "$window" ]; }

# takes_focus <X window>: gives it the focus, and tells whether it has it.
takes_focus() {
  xdotool windowfocus "$1" 2>/dev/null && [ "$(xdotool getwindowfocus)" = "$1" ]
}

# differs <a.png> <b.png>: the two shots differ in at least one pixel.
differs() {
  local differing
  differing=$(compare -metric AE "$1" "$2" null: 2>&1) || true
  [ "${differing%% *}" != 0 ]
}

# list <png>: the results list, as the window draws it on X11 (headless
# sway's steps shoot it with grim instead).
list() {
  import -window "$window" -crop 553x193+16+$((216 + menu)) +repage "$1"
}

# list_changed_from <png>: the list, shot again into $tmp/after.png, differs
# from that earlier shot.
list_changed_from() {
  list "$tmp/after.png"
  differs "$1" "$tmp/after.png"
}

# find_box: sets box to the message or error box "typetrial" on show, if
# there is one yet.
find_box() {
  box=$(xdotool search --onlyvisible --name '^typetrial$' 2>/dev/null | head -n1)
  [ -n "$box" ]
}

# answer_message_x11: the closing message "typetrial" takes the focus once it
# is mapped; Enter then presses its OK.
answer_message_x11() {
  wait_until 10 find_box || fail "closing showed no message"
  wait_until 10 takes_focus "$box" || fail "the message took no focus"
  xdotool key Return
}

# expect_exit: the program, pid $app, ends by itself with status 0.
expect_exit() {
  exited() { ! kill -0 "$app" 2>/dev/null; }
  wait_until 10 exited || fail "closing the window did not end the program"
  local status=0
  wait "$app" || status=$?
  app=
  [ "$status" -eq 0 ] || fail "the program exited with $status: $(cat "$tmp/program.log")"
}

# expect_log_line <characters> [<typing span in ms>]: ~/best.txt holds one
# line of the exact shape, its time no longer than the typing took.
expect_log_line() {
  local log=$tmp/home/best.txt
  local shape=$'^'"$1"$' characters in [0-9]+(\\.[0-9]+)? seconds\\([0-9]+\\.[0-9]{2} cps\\)\r$'
  [ "$(wc -l <"$log")" -eq 1 ] || fail "log: $(od -c "$log")"
  grep -Eq "$shape" "$log" || fail "log line: $(od -c "$log")"
  [ $# -ge 2 ] || return 0
  local seconds
  seconds=$(sed -E 's/.* in ([0-9.]+) seconds.*/\1/' "$log")
  awk -v t="$seconds" -v span="$2" 'BEGIN { exit !(t > 0 && t * 1000 <= span + 10) }' ||
    fail "reported $seconds s, but the typing took $2 ms"
}

# expect_history_lines <history.sqlite> <lines>: its trials, oldest first, as
# "line|characters" lines, within ten seconds: the program writes them on a
# thread of its own.
expect_history_lines() {
  history_found=
  wait_until 10 history_holds "$1" "$2" || fail "the history holds: $history_found"
}
history_holds() {
  history_found=$(/usr/bin/python3 -c '
import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
for line, characters in db.execute("SELECT line, characters FROM trials ORDER BY id"):
    print("%d|%d" % (line, characters))
' "$1" 2>&1) && [ "$history_found" = "$2" ]
}
