# Sourced by the Wayland end-to-end test and the Wayland screenshot: a
# headless sway in a folder of its own, and the few things done with it.
#
#   start_sway <folder>    starts sway with its runtime folder inside <folder>
#                          and exports WAYLAND_DISPLAY and SWAYSOCK for the
#                          clients; as root it hands <folder> to nobody first
#   "${sway_user[@]}" cmd  runs cmd as the account that runs sway
#   sway_view <title>      "focused x y width height frame" of the window of
#                          that title: its content on the output, then its
#                          frame with sway's title bar as "x,y widthxheight";
#                          empty if there is none
#   sway_type <args>       wtype with these arguments, Shift_L tapped first
#   stop_sway

# sway refuses root; nobody exists on every Debian system, so nothing needs
# to be created or removed for it.
if [ "$(id -u)" -eq 0 ]; then
  sway_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
  sway_user=()
fi
sway_pid=
keyboard_pid=

start_sway() {
  local folder=$1
  export XDG_RUNTIME_DIR=$folder/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # No bar, no wallpaper, no X server: just the output the clients map on.
  printf '%s\n' 'xwayland disable' 'output HEADLESS-1 resolution 1280x1024' >"$folder/sway.config"
  [ ${#sway_user[@]} -eq 0 ] || chown -R nobody:nogroup "$folder"
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${sway_user[@]}" sway -c "$folder/sway.config" >"$folder/sway.log" 2>&1 &
  sway_pid=$!
  local deadline=$((SECONDS + 20)) socket ipc
  while :; do
    kill -0 "$sway_pid" 2>/dev/null || return 1
    socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -n1)
    ipc=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'sway-ipc.*.sock' | head -n1)
    [ -n "$socket" ] && [ -n "$ipc" ] && swaymsg -s "$ipc" -t get_version >/dev/null 2>&1 && break
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
  export WAYLAND_DISPLAY=$socket SWAYSOCK=$ipc
  # Without input devices the seat has no keyboard until a wtype run brings
  # its own, and keys that run sends before the client has bound the new
  # keyboard are lost, more of them the busier the machine. A wtype that
  # idles for the whole session keeps a keyboard on the seat from the start.
  wtype -s 86400000 &
  keyboard_pid=$!
  until swaymsg -t get_seats | grep -q '"capabilities": [2367]'; do
    kill -0 "$keyboard_pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

sway_view() {
  swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def views(node):
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        if child.get("shell"):
            yield child
        yield from views(child)
for view in views(json.load(sys.stdin)):
    if view.get("name") == sys.argv[1]:
        box, client, title = view["rect"], view["window_rect"], view["deco_rect"]
        print(str(view["focused"]).lower(), box["x"] + client["x"], box["y"] + client["y"],
              client["width"], client["height"],
              "%d,%d %dx%d" % (box["x"], box["y"] - title["height"], box["width"],
                               box["height"] + title["height"]))
        break
' "$1"
}

# wtype can still lose the first key of a run, while the seat switches to
# its keyboard; a modifier tap absorbs that.
sway_type() {
  wtype -k Shift_L "$@"
}

stop_sway() {
  if [ -n "$keyboard_pid" ]; then
    kill "$keyboard_pid" 2>/dev/null
    wait "$keyboard_pid" 2>/dev/null
    keyboard_pid=
  fi
  [ -n "$sway_pid" ] || return 0
  kill "$sway_pid" 2>/dev/null
  wait "$sway_pid" 2>/dev/null
  sway_pid=
}
