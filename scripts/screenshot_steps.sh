# What the screenshot scripts do alike; sourced, not run. They set me to
# their name for what they say, and keep their scratch files in work, the
# program's pid in app_pid and the X server's in xvfb_pid.

# wait_for <seconds> <command...>: polls until the command succeeds.
wait_for() {
  local deadline=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# use_build <build-dir or ""> <TYPETRIAL_BUILD_BENCH> <target...>: sets build
# to the build folder given, or else builds the targets in build/screenshot.
use_build() {
  if [ -n "$1" ]; then
    build=$(cd "$1" && pwd)
    return
  fi
  build=$root/build/screenshot
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DTYPETRIAL_BUILD_BENCH="$2" >/dev/null
  cmake --build "$build" -j 4 --target "${@:3}" >/dev/null
}

# make_work <name>: sets work to a new scratch folder of that name, removed
# at exit together with the program, the X server and sway, whichever of them
# were started.
make_work() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
  xvfb_pid='' app_pid=''
  trap remove_work EXIT
}
remove_work() {
  # A process ended by the signal makes wait fail; that must not stop the rest.
  set +e
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
  declare -F stop_sway >/dev/null && stop_sway
  rm -rf "$work"
}

# wait_for_window <seconds> <log> <title> <probe...>: polls the probe while
# the program runs; if it never succeeds, shows the program's log and ends.
wait_for_window() {
  local deadline=$((SECONDS + $1)) log=$2 title=$3
  shift 3
  until "$@"; do
    if ! kill -0 "$app_pid" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
      cat "$log" >&2
      echo "$me: the window \"$title\" did not show" >&2
      exit 1
    fi
    sleep 0.1
  done
}
