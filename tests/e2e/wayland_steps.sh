# The steps of test_steps.sh as the Wayland end-to-end tests take them, on a
# headless sway (headless_sway.sh); sourced, not run. Where the window goes
# is the compositor's choice: x and y are where its content lies.

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/test_steps.sh"
source "$here/headless_sway.sh"

# find_sway_window: sets window to the view of "Write" (see sway_view) and x,
# y, width and height to its content, if it shows yet; fails the test once
# the program has ended.
find_sway_window() {
  kill -0 "$app" 2>/dev/null || fail "the program ended at start: $(cat "$tmp/program.log")"
  window=$(sway_view Write)
  [ -n "$window" ] && read -r _ x y width height _ <<<"$window"
}

# is_focused <title>: the view of that title has the focus.
is_focused() { [ "$(sway_view "$1" | cut -d' ' -f1)" = true ]; }

# list <png>: the results list, shot from the output, for list_changed_from.
list() {
  grim -g "$((x + 16)),$((y + menu + 216)) 553x193" "$1"
}

# answer_message_wayland <what to say if no message shows>: the closing
# message "typetrial" shows and takes the focus; Enter presses its OK.
answer_message_wayland() {
  find_message() { [ -n "$(sway_view typetrial)" ]; }
  wait_until 10 find_message || fail "$1"
  wait_until 10 is_focused typetrial || fail "the message took no focus"
  # Under load a key can reach the box before it takes keys; once it has
  # taken Return the box is gone, and then the program must end.
  message_gone() { ! find_message; }
  for _ in 1 2 3; do
    sway_type -k Return
    wait_until 3 message_gone && break
  done
  message_gone || fail "the message did not take Return"
}
