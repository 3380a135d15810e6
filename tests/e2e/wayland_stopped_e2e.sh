#!/usr/bin/env bash
# On Wayland a program held up while keys wait for it still reports the
# keys' own span: the run's very first key is handled 3 s late, and each of
# four trials is stopped (SIGSTOP) 2 s before its last key reaches the
# program, the last trial typed wholly while stopped. The keys come from a
# keyboard of the test's own on a headless sway (wayland_keys.py), which
# stamps each as it sends it; every trial's ticks in the history must lie
# within a tick of the span from its first key's stamp to its last's.
#   wayland_stopped_e2e.sh <typetrial>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wayland_steps.sh"

# In /tmp, which every account can reach, whatever TMPDIR says.
make_scratch /tmp/typetrial-wayland.XXXXXX
keys_pid=
stop_keyboard() {
  [ -n "$keys_pid" ] || return 0
  kill "$keys_pid" 2>/dev/null
  wait "$keys_pid" 2>/dev/null || true
  keys_pid=
}
trap 'stop_keyboard; remove_scratch' EXIT

mkdir "$tmp/work" "$tmp/home" "$tmp/data" "$tmp/bin"
# The account that runs the program may not reach the build folder.
cp "$1" "$tmp/bin/typetrial"
printf 'abc\n' >"$tmp/work/file.txt"
: >"$tmp/home/best.txt"
start_sway "$tmp" || fail "sway did not start: $(cat "$tmp/sway.log")"

start_program env -u DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$tmp/data" \
  "${sway_user[@]}" "$tmp/bin/typetrial"
wait_until 30 find_sway_window || fail "no window named Write: $(cat "$tmp/program.log")"
wait_until 10 is_focused Write || fail "the window took no focus"

coproc keys { exec /usr/bin/python3 "$here/wayland_keys.py"; }
keys_pid=$keys_PID  # bash forgets keys_PID once the keyboard ends
# say <command>: one command to the keyboard; sets answer to its answer.
say() {
  echo "$1" >&"${keys[1]}"
  read -r answer <&"${keys[0]}" || fail "the keyboard ended at '$1'"
}
# key <name>: sets stamp to the press's time on the monotonic clock, in ms.
key() {
  say "key $1"
  stamp=$answer
}
stop() { say "stop $app"; }
go() { say "go $app"; }

history=$tmp/data/typetrial/history.sqlite
# ticks: the ticks of the trials in the history, oldest first, a line each.
ticks() {
  [ -f "$history" ] || return 0
  /usr/bin/python3 -c '
import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
for (ticks,) in db.execute("SELECT ticks FROM trials ORDER BY id"):
    print(ticks)
' "$history"
}

spans=()
# finished <first stamp> <last stamp>: the trial of those keys is in the
# history; its span is kept for the check at the end.
finished() {
  spans+=($(($2 - $1)))
  has_trials() { [ "$(ticks | wc -l)" -ge "${#spans[@]}" ]; }
  wait_until 10 has_trials || fail "trial ${#spans[@]} left no record: $(cat "$tmp/program.log")"
}

# The seat takes the new keyboard on its first key, which may be lost.
key shift

# The run's first key, pressed while the program is stopped.
stop
key a
first=$stamp
sleep 3
go
sleep 0.3
key b
sleep 0.5
stop
key c
sleep 2
go
finished "$first" "$stamp"

for _ in 2 3; do
  key a
  first=$stamp
  sleep 0.4
  key b
  sleep 0.4
  stop
  key c
  sleep 2
  go
  finished "$first" "$stamp"
done

# The whole line while stopped: timed when handled, all three keys would
# come in the same moment, and the trial would end in a division by zero.
stop
key a
first=$stamp
sleep 0.2
key b
sleep 0.2
key c
sleep 2
go
finished "$first" "$stamp"

mapfile -t recorded < <(ticks)
for i in "${!spans[@]}"; do
  difference=$((recorded[i] * 10 - spans[i]))
  [ "${difference#-}" -le 10 ] ||
    fail "trial $((i + 1)): ${recorded[i]} ticks for keys ${spans[i]} ms apart"
  echo "trial $((i + 1)): ${recorded[i]} ticks for keys ${spans[i]} ms apart"
done
stop_keyboard
echo "PASS"
