#!/usr/bin/python3
"""What a screen reader finds in the running program, through AT-SPI.

Run by screen_reader_e2e.sh, inside an X server and a D-Bus session of the
test's own; the session brings up the accessibility bus on first use. This
starts the program, types a trial with xdotool and reads, as an assistive
tool would:
the window "Write", the label with the sample and the file and line shown,
the input with its content,
the results table with its headers and cells, the closing message, and the
error box of a start without file.txt.

    screen_reader_e2e.py <typetrial> <wm_close> <scratch folder>
"""

import os
import re
import subprocess
import sys

import pyatspi

from atspi_steps import (BOX_ROLES, NUMBER, WINDOW_ROLES, Failure, Program, cell, check_box,
                         press_ok, run, text_of, the_one, wait_until, x_window_named)

SAMPLE = "Fish & chips, typed."
TITLES = ["Character count", "Time  (chars per second)"]


def trial_and_close(program, wm_close, folder, home):
    app = Program([program], folder, home)
    try:
        window = app.top_level("the window Write", WINDOW_ROLES, "Write")
        label = the_one(window, pyatspi.ROLE_LABEL)
        if text_of(label) != SAMPLE:
            raise Failure("label reads %r, not the sample %r" % (text_of(label), SAMPLE))
        # A reader speaking a long sample asks for it in pieces.
        piece = label.queryText().getText(5, 12)
        if piece != SAMPLE[5:12]:
            raise Failure("label's characters 5 to 12 read %r, not %r" % (piece, SAMPLE[5:12]))
        # The file and the line, as the menu bar's corner shows them.
        wait_until("the file and line", 10,
                   lambda: label.description == "file.txt, line 1 of 1")
        edit = the_one(window, pyatspi.ROLE_TEXT)
        edit.queryEditableText()  # raises unless the input is editable text
        if not edit.getState().contains(pyatspi.STATE_EDITABLE):
            raise Failure("the input is not in the editable state")
        if text_of(edit) != "":
            raise Failure("the input starts with %r" % text_of(edit))
        results = the_one(window, pyatspi.ROLE_TABLE)
        table = results.queryTable()
        titles = [table.getColumnHeader(c).name for c in range(table.nColumns)]
        if titles != TITLES:
            raise Failure("column headers %r, not %r" % (titles, TITLES))
        if [cell(results, 0, c) for c in range(2)] != ["", ""]:
            raise Failure("the list does not start with a blank row")

        # Typed as a person would, so the clock runs; then half a second try.
        x_window = x_window_named("Write")
        subprocess.check_call(["xdotool", "windowfocus", "--sync", x_window])
        subprocess.check_call(["xdotool", "type", "--delay", "30", SAMPLE])
        count = str(len(SAMPLE))
        wait_until("the result row", 10, lambda: cell(results, 0, 0) == count)
        value = cell(results, 0, 1)
        row = re.fullmatch(r"(%s) \( (%s) \)" % (NUMBER, NUMBER), value)
        if not row:
            raise Failure("result value cell reads %r" % value)
        wait_until("the input cleared after the trial", 10, lambda: text_of(edit) == "")
        subprocess.check_call(["xdotool", "type", "--delay", "30", "Fish &"])
        wait_until("the input's content", 10, lambda: text_of(edit) == "Fish &")
        # The reader sees the same window after the trial, not a stale copy.
        if text_of(label) != SAMPLE or cell(results, 0, 0) != count:
            raise Failure("after the trial the label or the list reads differently")

        subprocess.check_call([wm_close, x_window])
        box = app.top_level("the closing message", BOX_ROLES, "typetrial")
        time_text = re.escape(row.group(1))
        check_box(box, r"%s characters in %s seconds\(%s cps\)" % (count, time_text, NUMBER))
        press_ok(box)
        app.wait_exit()
    finally:
        app.stop()


def error_box_at_start(program, wm_close, folder, home):
    app = Program([program], folder, home)
    try:
        box = app.top_level("the error box", BOX_ROLES, "typetrial")
        check_box(box, re.escape("File not found."))
        press_ok(box)
        window = app.top_level("the window Write", WINDOW_ROLES, "Write")
        label = the_one(window, pyatspi.ROLE_LABEL)
        wait_until("the placeholder text", 10, lambda: text_of(label) == "Sample text")
        wait_until("no file", 10, lambda: label.description == "No file open")
        x_window = x_window_named("Write")
        subprocess.check_call([wm_close, x_window])
        box = app.top_level("the closing message", BOX_ROLES, "typetrial")
        check_box(box, re.escape("11 characters in 0 seconds(0 cps)"))
        press_ok(box)
        app.wait_exit()
    finally:
        app.stop()


def main():
    program, wm_close, tmp = (os.path.realpath(p) for p in sys.argv[1:4])
    home, work, empty = (os.path.join(tmp, name) for name in ("home", "work", "empty"))
    for folder in (home, work, empty):
        os.mkdir(folder)
    with open(os.path.join(work, "file.txt"), "w", encoding="utf-8") as sample:
        sample.write(SAMPLE + "\n")
    trial_and_close(program, wm_close, work, home)
    error_box_at_start(program, wm_close, empty, home)
    print("PASS: window, label, input, results, closing message and error box read over AT-SPI")


if __name__ == "__main__":
    run(main)
