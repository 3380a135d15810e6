# What every end-to-end test script does alike; sourced, not run.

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

# answer_message_x11: the closing message "typetrial" takes the focus once it
# is mapped; Enter then presses its OK.
answer_message_x11() {
  local message=
  find_message() {
    message=$(xdotool search --onlyvisible --name '^typetrial$' 2>/dev/null | head -n1)
    [ -n "$message" ]
  }
  wait_until 10 find_message || fail "closing showed no message"
  message_focused() {
    xdotool windowfocus "$message" 2>/dev/null && [ "$(xdotool getwindowfocus)" = "$message" ]
  }
  wait_until 10 message_focused || fail "the message took no focus"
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
# "line|characters" lines.
expect_history_lines() {
  local found
  found=$(/usr/bin/python3 -c '
import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
for line, characters in db.execute("SELECT line, characters FROM trials ORDER BY id"):
    print("%d|%d" % (line, characters))
' "$1" 2>&1) || fail "the history cannot be read: $found"
  [ "$found" = "$2" ] || fail "the history holds: $found"
}
