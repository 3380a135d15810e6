#!/usr/bin/env bash
# Takes docs/screenshot.png: the window with a few results in its list and a
# long line half typed, with one wrong key, on a private Xvfb display, typed
# by xdotool; with --wayland, takes
# docs/screenshot-wayland.png on a private headless sway, typed by wtype.
# --scene hebrew takes docs/screenshot-hebrew[-wayland].png, a long Hebrew
# line half typed with a slip; --scene tab docs/screenshot-tab[-wayland].png,
# a sample with tabs and a zero-width space, typed past the space; --scene
# indent docs/screenshot-indent[-wayland].png, a line indented by eight spaces
# with two at its end, typed into the indent; --scene
# keyboard docs/screenshot-lesson.png and docs/screenshot-keyboard.png, a
# line of the built lesson sentences.txt half typed after a trial, with the
# speed in the corner, and the window Keyboard that F2 opens beside it;
# --scene keyboard-dark docs/screenshot-keyboard-dark.png, the same in a
# dark palette (X11 only; bench/write_window_demo.cpp, for the palette).
# --language L (de, ru, ...) takes the scene with the program's own texts in
# that language, as docs/<name>[-wayland]-L.png.
#   scripts/screenshot.sh [--wayland] [--scene S] [--language L]              builds typetrial in build/screenshot first
#   scripts/screenshot.sh [--wayland] [--scene S] [--language L] <build-dir>  uses the typetrial built there
# Needs xvfb, xdotool, x11-utils and imagemagick (for import); for Wayland
# sway, wtype and grim.
set -euo pipefail
# Cuts of the sample below count characters, not bytes.
export LC_ALL=C.UTF-8
root=$(cd "$(dirname "$0")/.." && pwd)
me=screenshot
source "$root/scripts/screenshot_steps.sh"
wayland=false scene=pangram language=''
while [ $# -gt 0 ]; do
  case $1 in
    --wayland) wayland=true; shift ;;
    --scene) scene=$2; shift 2 ;;
    --language) language=$2; shift 2 ;;
    *) break ;;
  esac
done
# The sample, the trials typed whole, what the last one types, and whether
# a start note is to be accepted first.
note=false keyboard=false dark=()
case $scene in
  pangram)
    name=screenshot
    sample='Sphinx of black quartz, judge my vow; pack my box with five dozen liquor jugs now.'
    trials=3 typed="${sample:0:52}x" ;;
  hebrew)
    name=screenshot-hebrew
    sample='שלום עולם, זוהי שורה ארוכה בעברית שנועדה לבדוק את התווית כאשר הטקסט ארוך מרוחבה של התיבה.'
    trials=1 typed="${sample:0:48}x" ;;
  tab)
    name=screenshot-tab
    sample=$'Name:\tAda\u200bLovelace\tLondon, 1815'
    trials=1 typed="${sample:0:10}" note=true ;;
  indent)
    name=screenshot-indent
    sample='        if (line.empty()) return;  '
    trials=1 typed="${sample:0:4}" ;;
  keyboard|keyboard-dark)
    name=screenshot-keyboard keyboard=true trials=1
    [ "$scene" = keyboard ] || { name=screenshot-keyboard-dark dark=(--dark); } ;;
  *) echo "screenshot: no scene $scene" >&2; exit 2 ;;
esac
if $keyboard && $wayland; then echo "screenshot: the keyboard scenes are X11 only" >&2; exit 2; fi
$wayland && name=$name-wayland
[ -z "$language" ] || name=$name-$language
out=$root/docs/$name.png
# The program's own texts in the language; LANGUAGE comes before the locale,
# which stays C.UTF-8 for "." in times.
export LANGUAGE=${language:-en}

tools=(Xvfb xdotool xdpyinfo import)
$wayland && tools=(sway wtype grim swaymsg)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "screenshot: $tool not found" >&2; exit 1; }
done

if $keyboard; then
  use_build "${1:-}" ON typetrial_write_demo typetrial_lesson_files
  program=$build/bench/typetrial_write_demo
  # A lesson as the build makes it; its first line is the sample.
  lesson=$build/share/typetrial/lessons/sentences.txt
  [ -f "$lesson" ] || { echo "screenshot: no lesson at $lesson" >&2; exit 1; }
  sample=$(head -n1 "$lesson")
  typed="${sample:0:40}"
else
  use_build "${1:-}" OFF typetrial
  program=$build/src/app/typetrial
fi
[ -x "$program" ] || { echo "screenshot: no program at $program" >&2; exit 1; }

make_work typetrial-screenshot
source "$root/tests/e2e/headless_sway.sh"
sway_has_view() { [ -n "$(sway_view "$1")" ]; }

# The sample is given as a file, as a user opens a text of their own; a
# scratch HOME keeps the user's own best-result log out of it, and C.UTF-8
# gives "." in times.
file=pangram.txt
$keyboard && file=sentences.txt
if $keyboard; then cp "$lesson" "$work/$file"; else printf '%s\n' "$sample" >"$work/$file"; fi
mkdir "$work/home"

if $wayland; then
  # The account that runs sway may not reach the build folder: the program
  # and its translations are copied, laid out as an install finds them.
  mkdir -p "$work/bin" "$work/share/typetrial"
  cp "$program" "$work/bin/typetrial"
  cp -r "$build/share/typetrial/translations" "$work/share/typetrial/"
  start_sway "$work" || { cat "$work/sway.log" >&2; echo "screenshot: sway did not start" >&2; exit 1; }
  (cd "$work" && HOME=$work/home LC_ALL=C.UTF-8 exec env -u DISPLAY -u QT_QPA_PLATFORM \
    "${sway_user[@]}" "$work/bin/typetrial" pangram.txt) >"$work/program.log" 2>&1 &
  app_pid=$!
  if $note; then
    # The start note comes before the window, with the focus on its OK.
    wait_for 20 sway_has_view typetrial || { cat "$work/program.log" >&2; exit 1; }
    sleep 0.5
    sway_type -k Return
  fi
  write_focused() { view=$(sway_view Write) && [ -n "$view" ] && [ "${view%% *}" = true ]; }
  wait_for_window 20 "$work/program.log" Write write_focused
  for i in $(seq 1 "$trials"); do
    sway_type -d $((100 - 15 * i)) -- "$sample"
  done
  sway_type -d 60 -- "$typed"
  sleep 0.5
  mkdir -p "$(dirname "$out")"
  # The frame too: on Wayland sway draws the title bar, not the X11 server.
  grim -g "$(sway_view Write | cut -d' ' -f6-)" "$out"
  echo "screenshot: wrote $out"
  exit 0
fi

# A display number no other server holds, nor a stale lock of one.
display=''
for n in $(seq 90 199); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=:$n; break; fi
done
[ -n "$display" ] || { echo "screenshot: no free display number" >&2; exit 1; }
# -noreset: the xdpyinfo probe leaves, and a reset then would refuse the program.
# The keyboard goes below Write where the screen has room for it.
screen=1024x768x24
$keyboard && screen=1280x1024x24
Xvfb "$display" -screen 0 "$screen" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
wait_for 10 xdpyinfo || { cat "$work/xvfb.log" >&2; echo "screenshot: Xvfb did not start" >&2; exit 1; }

(cd "$work" && HOME=$work/home LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb exec "$program" "${dark[@]}" \
  "$file") >"$work/program.log" 2>&1 &
app_pid=$!

if $note; then
  # The start note comes before the window, with the focus on its OK.
  wait_for 20 xdotool search --onlyvisible --name '^typetrial$' ||
    { cat "$work/program.log" >&2; echo "screenshot: no start note" >&2; exit 1; }
  box=$(xdotool search --onlyvisible --name '^typetrial$' | head -n1)
  xdotool windowfocus --sync "$box" key Return
fi

window=''
write_shown() { window=$(xdotool search --onlyvisible --name '^Write$' 2>/dev/null | head -n1) && [ -n "$window" ]; }
wait_for_window 20 "$work/program.log" Write write_shown
xdotool windowfocus --sync "$window"

# A person's pace (xdotool waits half the delay per key), a little faster with
# each trial, so the rows differ as a real session's would.
for i in $(seq 1 "$trials"); do
  xdotool type --delay $((200 - 30 * i)) -- "$sample"
done
if $keyboard; then
  # F2, then halfway through the next trial: the next key lit beside Write.
  xdotool key F2
  keys=''
  keyboard_shown() { keys=$(xdotool search --onlyvisible --name '^Keyboard$' 2>/dev/null | head -n1) && [ -n "$keys" ]; }
  wait_for_window 20 "$work/program.log" Keyboard keyboard_shown
  # About 50 words a minute, as the corner then tells.
  xdotool type --delay 480 -- "$typed"
  sleep 0.5
  mkdir -p "$root/docs"
  import -window "$keys" "$out"
  echo "screenshot: wrote $out"
  if [ ${#dark[@]} -eq 0 ]; then
    import -window "$window" "$root/docs/screenshot-lesson.png"
    echo "screenshot: wrote $root/docs/screenshot-lesson.png"
  fi
  exit 0
fi
# Then halfway through the next trial, with a slip: the label shows the
# part around the next character, the typed part marked, the slip in red.
xdotool type --delay 120 -- "$typed"
# The last keystroke's paint is made on the program's next pass.
sleep 0.5

mkdir -p "$(dirname "$out")"
import -window "$window" "$out"
echo "screenshot: wrote $out"
