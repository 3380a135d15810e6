#!/usr/bin/python3
"""The window Keyboard and the speed, with the real program on X11, typed
with xdotool, shot with import and read over AT-SPI as a screen reader reads
them:

- F2 opens the window Keyboard beside Write, which keeps the focus; each key
  typed moves the lit key on, as the keyboard's description tells and its
  shots show; setxkbmap de while it is open gives it the German layout, so
  does a switch to the German group of "us,de", and a click on its check box
  leaves the focus where it was.
- The label's description tells the file and line with the speed while a
  trial is typed, and the trial's speed and accuracy after it.

Run by screen_reader_e2e.sh, inside an X server and a D-Bus session of the
test's own. Shots go to $TYPETRIAL_E2E_SHOTS when it is set.

    keyboard_e2e.py <typetrial> <wm_close> <scratch folder>
"""

import ctypes
import os
import re
import shutil
import subprocess
import sys

import pyatspi

from atspi_steps import (WINDOW_ROLES, Failure, Program, descendants, press_ok, run, the_one,
                         wait_until, x_window_named)

SAMPLE = "ab C@"
# After each key typed, what the keyboard tells of the next one.
NEXT_KEYS = ["Next key: A", "Next key: B", "Next key: Space", "Next key: Shift+C",
             "Next key: Shift+2 (@)"]
PLACE = "lessons.txt, line 1 of 1"


def shoot(x_window, path):
    subprocess.check_call(["import", "-window", x_window, path])
    return path


def differs(a, b):
    result = subprocess.run(["compare", "-metric", "AE", a, b, "null:"],
                            capture_output=True, text=True)
    return result.stderr.split()[0] != "0"


def focused(x_window):
    return subprocess.check_output(["xdotool", "getwindowfocus"], text=True).strip() == x_window


def lock_group(group):
    """Switches the X server's keyboard to a group, as a layout switcher does
    (xdotool's keys cannot: it sends them in the group it found)."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(None))
    use_core_keyboard = 0x100
    if not display or not x11.XkbLockGroup(display, use_core_keyboard, group):
        raise Failure("the keyboard group cannot be switched")
    x11.XCloseDisplay(display)


def xdotool_type(text):
    subprocess.check_call(["xdotool", "type", "--delay", "120", text])


def keyboard_and_speed(program, folder, home, shots):
    app = Program([program, "lessons.txt"], folder, home)
    try:
        window = app.top_level("the window Write", WINDOW_ROLES, "Write")
        label = the_one(window, pyatspi.ROLE_LABEL)
        wait_until("the file and line", 10, lambda: label.description == PLACE)
        write = x_window_named("Write")
        subprocess.check_call(["xdotool", "windowfocus", "--sync", write])

        subprocess.check_call(["xdotool", "key", "F2"])
        keyboard = app.top_level("the window Keyboard", WINDOW_ROLES, "Keyboard")
        keys = wait_until("the keys", 10, lambda: next(
            (n for n in descendants(keyboard) if n.name == "Keyboard"), None))
        shown = wait_until("the Keyboard on the screen", 10, lambda: x_window_named("Keyboard"))
        if not focused(write):
            raise Failure("the window Keyboard took the focus from Write")
        wait_until("the first key", 10, lambda: keys.description == NEXT_KEYS[0])
        before = shoot(shown, os.path.join(shots, "keyboard-0.png"))

        # Each key typed lights the next one, drawn as well as told.
        for typed, (character, told) in enumerate(zip(SAMPLE[:-1], NEXT_KEYS[1:]), start=1):
            xdotool_type(character)
            wait_until("%r after %r" % (told, SAMPLE[:typed]), 10,
                       lambda told=told: keys.description == told)
            after = os.path.join(shots, "keyboard-%d.png" % typed)
            wait_until("the keyboard drawn again", 10,
                       lambda: differs(before, shoot(shown, after)))
            before = after
            if typed >= 2:
                speed = re.fullmatch(re.escape(PLACE) + r" · ([0-9]+) WPM", label.description)
                if not speed or int(speed.group(1)) <= 0:
                    raise Failure("while typing, the label's description reads %r"
                                  % label.description)

        # A new keymap while it shows: the German layout has @ on AltGr+Q.
        subprocess.check_call(["setxkbmap", "de"])
        wait_until("the German layout", 10, lambda: keys.description == "Next key: AltGr+Q (@)")
        # Two groups, us first, and a switch to the second and back.
        subprocess.check_call(["setxkbmap", "-layout", "us,de"])
        wait_until("the layout back to us", 10, lambda: keys.description == NEXT_KEYS[-1])
        lock_group(1)
        wait_until("the group switched to de", 10,
                   lambda: keys.description == "Next key: AltGr+Q (@)")
        lock_group(0)
        wait_until("the group switched back", 10, lambda: keys.description == NEXT_KEYS[-1])
        subprocess.check_call(["setxkbmap", "-layout", "us"])

        # A click on its check box: the heat map, and the focus stays in Write.
        geometry = subprocess.check_output(["xdotool", "getwindowgeometry", "--shell", shown],
                                           text=True)
        place = dict(line.split("=") for line in geometry.split())
        subprocess.check_call(["xdotool", "mousemove", "--window", shown,
                               str(int(place["WIDTH"]) - 60), str(int(place["HEIGHT"]) - 14),
                               "click", "1"])
        heat = os.path.join(shots, "keyboard-heat.png")
        wait_until("the heat map", 10, lambda: differs(before, shoot(shown, heat)))
        if not focused(write):
            raise Failure("a click on the window Keyboard took the focus from Write")

        xdotool_type(SAMPLE[-1])
        wait_until("the trial's speed and accuracy", 10, lambda: re.fullmatch(
            re.escape(PLACE) + r" · [0-9]+\.[0-9] WPM, 100 %", label.description))
        wait_until("the first key again", 10, lambda: keys.description == NEXT_KEYS[0])
        if os.environ.get("TYPETRIAL_E2E_SHOTS"):
            for name in os.listdir(shots):
                shutil.copy(os.path.join(shots, name), os.environ["TYPETRIAL_E2E_SHOTS"])
        app.stop()
    finally:
        app.stop()


def main():
    program, _, tmp = (os.path.realpath(p) for p in sys.argv[1:4])
    home, work, shots = (os.path.join(tmp, name) for name in ("home", "work", "shots"))
    for folder in (home, work, shots):
        os.mkdir(folder)
    with open(os.path.join(work, "lessons.txt"), "w", encoding="utf-8") as lessons:
        lessons.write(SAMPLE + "\n")
    keyboard_and_speed(program, work, home, shots)
    print("PASS: Keyboard on F2 follows the next key and the layout; the speed read over AT-SPI")


if __name__ == "__main__":
    run(main)
