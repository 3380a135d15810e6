#!/usr/bin/python3
"""The lessons and drills of the real program on X11, typed with xdotool and
read over AT-SPI as a screen reader reads them:

- typetrial --lessons lists the course, a lesson a line, and needs no window.
- typetrial --lesson g-h starts on that lesson's first line; typed, it adds
  a row.
- After three trials with slips on q and z, Sample > Drill Weak Keys (Alt+S,
  D) shows a drill of words from the word list (the sample has too few of
  its own), told as "Drill: q z" and the slowest keys after them, in which
  those keys come at least three times as often as in the word list, and q
  and z both; typed, it adds a row and goes into the history as a drill.
  typetrial --drill starts on such a drill too.

Run by screen_reader_e2e.sh, inside an X server and a D-Bus session of the
test's own; $TYPETRIAL_E2E_LESSONS is the build tree's folder of lessons.

    lessons_drill_e2e.py <typetrial> <wm_close> <scratch folder>
"""

import os
import re
import sqlite3
import subprocess
import sys

import pyatspi

from atspi_steps import NUMBER, WINDOW_ROLES, Failure, cell, run, text_of, the_one, wait_until
from typed_and_fifo_e2e import ProgramRun, Window

# A slip on the q of "quick" and on the z of "lazy": a wrong key, BackSpace,
# then the right one.
SAMPLE = "the quick brown fox jumps over the lazy dog"
MISSED = "qz"


def share(text, characters):
    return sum(text.count(c) for c in characters) / len(text)


def word_list_text():
    """The plain lowercase words a drill draws on, a line each."""
    with open("/usr/share/dict/words", encoding="utf-8") as words:
        return "".join(word for word in words if re.fullmatch(r"[a-z]{2,12}\n", word))


def lessons_listed(program, folder, home):
    listed = subprocess.run([program, "--lessons"], cwd=folder, capture_output=True, text=True,
                            env=dict(os.environ, HOME=home, DISPLAY=""))
    lines = listed.stdout.splitlines()
    if listed.returncode != 0 or listed.stderr or len(lines) != 15:
        raise Failure("--lessons: status %d, %r, %r" % (listed.returncode, listed.stdout,
                                                        listed.stderr))
    if lines[0] != "home-row          Home row" or lines[1] != "g-h               Home row: G and H":
        raise Failure("--lessons starts %r" % lines[:2])


def lesson_typed(program, wm_close, folder, home):
    with open(os.path.join(os.environ["TYPETRIAL_E2E_LESSONS"], "g-h.txt"),
              encoding="utf-8") as lesson:
        first = lesson.readline().rstrip("\n")
    app = ProgramRun([program, "--lesson", "g-h"], folder, home)
    try:
        window = Window(app, first)
        label = the_one(window.node, pyatspi.ROLE_LABEL)
        wait_until("the lesson's file and line", 10,
                   lambda: label.description == "g-h.txt, line 1 of 12")
        window.type(first, shows="")
        wait_until("the lesson's row", 10, lambda: cell(window.results, 0, 0) == str(len(first)))
        window.close(wm_close, r"%d characters in %s seconds\(%s cps\)"
                     % (len(first), NUMBER, NUMBER))
        app.wait_exit()
    finally:
        app.stop()


def trial_with_slips(window):
    window.type("the ", shows="the ")
    window.keys("w", "BackSpace", shows="the ")
    window.type("quick brown fox jumps over the la", shows="the quick brown fox jumps over the la")
    window.keys("x", "BackSpace", shows="the quick brown fox jumps over the la")
    window.type("zy dog", shows="")


def drill_keys(description):
    """The keys the corner names, if q and z come first: the misses, the one
    typed less often in the drill first once a drill is typed, then the
    slowest keys, which xdotool's pace makes any; after a trial its figures
    follow until the next one starts."""
    named = re.fullmatch(r"Drill: ((?:q z|z q)(?: \S){0,3})(?: · %s WPM, \d+ %%)?" % NUMBER,
                         description)
    return named and named.group(1).replace(" ", "")


def drill_shown(window, wait_for):
    """The drill the label shows once wait_for(text) holds, checked."""
    label = the_one(window.node, pyatspi.ROLE_LABEL)
    drill = wait_until("a drill in the label", 10,
                       lambda: text_of(label) if wait_for(text_of(label)) else None)
    weak = wait_until("the drill's keys", 10, lambda: drill_keys(label.description))
    if not 40 <= len(drill) <= 80:
        raise Failure("the drill %r is not 40 to 80 characters" % drill)
    in_words = share(word_list_text(), weak)
    if share(drill, weak) < 3 * in_words or not all(c in drill for c in MISSED):
        raise Failure("%s are %.3f of the drill %r, %.3f of the word list"
                      % (weak, share(drill, weak), drill, in_words))
    return drill


def drill_after_slips(program, wm_close, folder, home):
    with open(os.path.join(folder, "file.txt"), "w", encoding="utf-8") as sample:
        sample.write(SAMPLE + "\n")
    app = ProgramRun([program], folder, home)
    try:
        window = Window(app, SAMPLE)
        for done in range(1, 4):
            trial_with_slips(window)
            wait_until("row %d" % done, 10,
                       lambda: cell(window.results, done - 1, 0) == str(len(SAMPLE)))
        window.keys("alt+s", "d", shows="")
        drill = drill_shown(window, lambda text: text != SAMPLE)
        window.type(drill, shows="")
        wait_until("the drill's row", 10, lambda: cell(window.results, 0, 0) == str(len(drill)))
        window.close(wm_close, r"%d characters in %s seconds\(%s cps\)"
                     % (len(drill), NUMBER, NUMBER))
        app.wait_exit()
    finally:
        app.stop()
    history = os.path.join(home, ".local/share/typetrial/history.sqlite")
    with sqlite3.connect("file:%s?mode=ro" % history, uri=True) as db:
        kept = db.execute("SELECT sample_path, sample_excerpt FROM trials ORDER BY id").fetchall()
    if kept[-1] != ("drill", drill) or len(kept) != 4:
        raise Failure("the history holds %r" % kept)

    # --drill: the window opens on a new drill of the same keys.
    app = ProgramRun([program, "--drill"], folder, home)
    try:
        node = app.top_level("the window Write", WINDOW_ROLES, "Write")
        label = the_one(node, pyatspi.ROLE_LABEL)
        wait_until("the drill's keys at start", 10, lambda: drill_keys(label.description))
        window = Window(app, text_of(label))
        again = drill_shown(window, lambda text: True)
        if again == drill:
            raise Failure("--drill shows the drill before again: %r" % drill)
        window.close(wm_close, r"%d characters in 0 seconds\(0 cps\)" % len(again))
        app.wait_exit()
    finally:
        app.stop()


def main():
    program, wm_close, tmp = (os.path.realpath(p) for p in sys.argv[1:4])
    for name in ("lesson", "drill"):
        for part in ("home", "work"):
            os.makedirs(os.path.join(tmp, name, part))
    lessons_listed(program, os.path.join(tmp, "lesson", "work"), os.path.join(tmp, "lesson", "home"))
    lesson_typed(program, wm_close, *(os.path.join(tmp, "lesson", part) for part in ("work", "home")))
    drill_after_slips(program, wm_close, *(os.path.join(tmp, "drill", part)
                                           for part in ("work", "home")))
    print("PASS: --lessons, --lesson g-h typed, a drill of q and z after slips on them, --drill")


if __name__ == "__main__":
    run(main)
