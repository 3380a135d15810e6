#!/usr/bin/python3
"""Two things a user can do wrong, with the real program on X11, typed with
xdotool and read over AT-SPI as a screen reader reads it:

- Undo brings back a wrong line that was deleted; the line corrected and
  finished gives no row, and the log gets no record of it. The program is
  started with Qt's -style option and a file named after "--".
- ~/best.txt is a FIFO: with nobody reading it the close tells "I/O error 6."
  and keeps the window open, a second failure sends the line to standard
  error and closes; with a reader, the reader gets the line.

Run by screen_reader_e2e.sh, inside an X server and a D-Bus session of the
test's own.

    typed_and_fifo_e2e.py <typetrial> <wm_close> <scratch folder>
"""

import os
import re
import stat
import subprocess
import sys

import pyatspi

from atspi_steps import (BOX_ROLES, NUMBER, WINDOW_ROLES, Failure, Program, cell, children,
                         descendants, press_ok, program_environment, run, text_of, the_one,
                         wait_until, x_window_named)

SAMPLE = "hello world"
WRONG_LINE = "hello worlx"


class ProgramRun(Program):
    """typetrial started with arguments of the test's choosing, its output
    kept in a file, so that it can be read whenever the program ended."""

    def __init__(self, arguments, folder, home):
        self.output_path = os.path.join(folder, "program.log")
        with open(self.output_path, "wb") as output:
            self.process = subprocess.Popen(arguments, cwd=folder, env=program_environment(home),
                                            stdout=output, stderr=subprocess.STDOUT)

    def output(self):
        self.stop()
        with open(self.output_path, "rb") as output:
            return output.read().decode(errors="replace")

    def exit_output(self):
        """Waits for a normal end, as wait_exit does; what the program wrote."""
        self.wait_exit()
        return self.output()


class Window:
    """The window "Write" of a run, with its input and results list."""

    def __init__(self, app, sample):
        self.app = app
        self.node = app.top_level("the window Write", WINDOW_ROLES, "Write")
        label = the_one(self.node, pyatspi.ROLE_LABEL)
        wait_until("the sample in the label", 10, lambda: text_of(label) == sample)
        self.input = the_one(self.node, pyatspi.ROLE_TEXT)
        self.results = the_one(self.node, pyatspi.ROLE_TABLE)
        self.x_window = x_window_named("Write")
        subprocess.check_call(["xdotool", "windowfocus", "--sync", self.x_window])

    def keys(self, *keys, shows):
        """Presses keys (xdotool key names) and waits for the input to read shows."""
        subprocess.check_call(["xdotool", "key", "--delay", "30", *keys])
        self.wait_input(shows)

    def type(self, text, shows):
        subprocess.check_call(["xdotool", "type", "--delay", "30", text])
        self.wait_input(shows)

    def wait_input(self, shows):
        try:
            wait_until("the input to read %r" % shows, 10, lambda: text_of(self.input) == shows)
        except Failure:
            raise Failure("the input reads %r, not %r" % (text_of(self.input), shows))

    def close(self, wm_close, message_pattern):
        """Closes the window and answers the closing message."""
        subprocess.check_call([wm_close, self.x_window])
        self.answer("the closing message", message_pattern)

    def answer(self, what, message_pattern):
        """Presses OK in the box whose message matches message_pattern, and
        waits for it to go."""
        def boxes():
            return [node for node in children(self.app.application())
                    if node.getRole() in BOX_ROLES and node.name == "typetrial"]

        def messages(box):
            return [n.name for n in descendants(box) if n.getRole() == pyatspi.ROLE_LABEL]

        def find():
            return next((box for box in boxes()
                         if any(re.fullmatch(message_pattern, m) for m in messages(box))), None)
        try:
            box = wait_until(what, 20, find)
        except Failure:
            raise Failure("no box reads /%s/; the boxes read %r"
                          % (message_pattern, [messages(box) for box in boxes()]))
        press_ok(box)
        # A close sent while a box is still up is refused, as the window is
        # blocked behind it.
        def gone():
            try:
                return self.app.process.poll() is not None or find() is None
            except Failure:  # the program ended meanwhile
                return True
        wait_until(what + " to go", 10, gone)


def undo_brings_back_no_result(program, wm_close, folder, home):
    # A name Qt would take for its option, were it handed to Qt.
    with open(os.path.join(folder, "-reverse"), "w", encoding="utf-8") as sample:
        sample.write(SAMPLE + "\n")
    log = os.path.join(home, "best.txt")
    open(log, "w").close()
    app = ProgramRun([program, "-style", "fusion", "--", "-reverse"], folder, home)
    try:
        window = Window(app, SAMPLE)
        window.type(WRONG_LINE, shows=WRONG_LINE)
        window.keys("ctrl+a", "Delete", shows="")  # the trial is abandoned
        window.keys("ctrl+z", shows=WRONG_LINE)    # and the line is back
        window.keys("End", "BackSpace", shows=SAMPLE[:-1])
        window.type(SAMPLE[-1], shows=SAMPLE)      # halted: the text stays
        window.answer("the box of the untyped completion", re.escape(
            "Text that was not typed came into the input, so this trial is no result; "
            "empty the input to start again."))
        if cell(window.results, 0, 0) != "":
            raise Failure("the undone line gave the row %r" % cell(window.results, 0, 1))
        window.close(wm_close, re.escape("11 characters in 0 seconds(0 cps)"))
        app.wait_exit()
    finally:
        app.stop()
    with open(log, "rb") as logged:
        content = logged.read()
    if content != b"11 characters in 0 seconds(0.00 cps)\r\n":
        raise Failure("the log holds %r" % content)


def trial(window):
    """Types the sample; the time text of its row."""
    window.type(SAMPLE, shows="")
    wait_until("the result row", 10, lambda: cell(window.results, 0, 0) == str(len(SAMPLE)))
    row = re.fullmatch(r"(%s) \( %s \)" % (NUMBER, NUMBER), cell(window.results, 0, 1))
    if not row:
        raise Failure("the row reads %r" % cell(window.results, 0, 1))
    return row.group(1)


def result_text(seconds):
    """What the closing message reads of a trial that took those seconds;
    the log line is the same and CR LF."""
    return r"11 characters in %s seconds\(%s cps\)" % (re.escape(seconds), NUMBER)


def fifo_log(program, wm_close, folder, home):
    log = os.path.join(home, "best.txt")
    with open(os.path.join(folder, "file.txt"), "w", encoding="utf-8") as sample:
        sample.write(SAMPLE + "\n")

    # Nobody reads: the window stays open after the first failure, and the
    # second sends the line to standard error and closes.
    os.mkfifo(log)
    app = ProgramRun([program], folder, home)
    try:
        window = Window(app, SAMPLE)
        seconds = trial(window)
        window.close(wm_close, result_text(seconds))
        window.answer("the error box", re.escape("I/O error 6."))
        if app.process.poll() is not None:
            raise Failure("the program ended after the first failure: " + app.output())
        window.close(wm_close, result_text(seconds))
        window.answer("the second error box",
                      re.escape("I/O error 6.") + r"\nThe log failed twice: .*")
        output = app.exit_output()
    finally:
        app.stop()
    if not re.search(result_text(seconds) + r"\r\n", output):
        raise Failure("standard error holds %r, not the line" % output)

    # A reader that is there gets the line.
    app = ProgramRun([program], folder, home)
    reader = os.open(log, os.O_RDONLY | os.O_NONBLOCK)
    try:
        window = Window(app, SAMPLE)
        seconds = trial(window)
        window.close(wm_close, result_text(seconds))
        app.wait_exit()
        received = os.read(reader, 4096).decode()
    finally:
        os.close(reader)
        app.stop()
    if not re.fullmatch(result_text(seconds) + r"\r\n", received):
        raise Failure("the reader got %r" % received)
    if not stat.S_ISFIFO(os.stat(log).st_mode):
        raise Failure("the FIFO is gone")


def main():
    program, wm_close, tmp = (os.path.realpath(p) for p in sys.argv[1:4])
    runs = {"undo": undo_brings_back_no_result, "fifo": fifo_log}
    for name, run in runs.items():
        home, work = (os.path.join(tmp, name, part) for part in ("home", "work"))
        os.makedirs(home)
        os.makedirs(work)
        run(program, wm_close, work, home)
    print("PASS: undone text gives no row nor log record; a FIFO log errs without a reader"
          " and is written with one")


if __name__ == "__main__":
    run(main)
