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
# itself; sets xvfb to its pid and exports DISPLAY, with Qt on X11.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb=$!
  wait_until 20 test -s "$1/display" || fail "Xvfb did not start: $(cat "$1/xvfb.log")"
  export DISPLAY=":$(head -n1 "$1/display")"
  export QT_QPA_PLATFORM=xcb
}
