#!/usr/bin/python3
"""What a screen reader finds in the window "History", through AT-SPI.

Run by tests/e2e/screen_reader_e2e.sh, inside an X server and a D-Bus
session of the test's own: writes three weeks of made-up trials, opens the
window on them and reads it as an assistive tool would: the window
"History", the trials as a table under its column titles, the characters
missed most as a second table.

    history_screen_reader_e2e.py <typetrial_history_demo> <typetrial_make_history> <scratch folder>
"""

import os
import re
import subprocess
import sys

import pyatspi

from atspi_steps import Failure, children, descendants, program_environment, run, wait_until

TRIAL_TITLES = ["Date", "Sample", "Line", "Characters", "Seconds", "CPS", "WPM", "Accuracy (%)",
                "Corrections"]
MISSED_TITLES = ["Character", "Missed"]


def main():
    demo, make_history, tmp = (os.path.realpath(p) for p in sys.argv[1:4])
    history = os.path.join(tmp, "history.sqlite")
    subprocess.check_call([make_history, history, "60", "14"], stdout=subprocess.DEVNULL)
    process = subprocess.Popen([demo, history], env=program_environment(tmp), stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT)
    try:
        def application():
            if process.poll() is not None:
                raise Failure("the window's program ended: " + process.communicate()[0].decode())
            for app in children(pyatspi.Registry.getDesktop(0)):
                if app.get_process_id() == process.pid:
                    return app

        def window():
            for node in children(application()):
                if node.getRole() == pyatspi.ROLE_FRAME and node.name == "History":
                    return node
        try:
            frame = wait_until("the window History", 30, window)
        except Failure:
            app = application()
            seen = [(n.getRole(), n.name) for n in children(app)] if app else "no application"
            raise Failure("no window History; the program shows %s" % (seen,))

        def table(name):
            def find():
                return next((n for n in descendants(frame)
                             if n.getRole() == pyatspi.ROLE_TABLE and n.name == name), None)
            return wait_until("the table " + name, 10, find)

        for name, titles in (("Trials", TRIAL_TITLES), ("Characters missed most", MISSED_TITLES)):
            cells = table(name).queryTable()
            read = [cells.getColumnHeader(c).name for c in range(cells.nColumns)]
            if read != titles:
                raise Failure("%s reads the column titles %r, not %r" % (name, read, titles))
            if cells.nRows < 1:
                raise Failure("%s reads no rows" % name)
        trials = table("Trials").queryTable()
        date = trials.getAccessibleAt(0, 0).name
        if not re.fullmatch(r"\d{4}-\d\d-\d\d \d\d:\d\d", date):
            raise Failure("the newest trial's date reads %r" % date)
        wpm = trials.getAccessibleAt(0, 6).name
        if not re.fullmatch(r"\d+\.\d", wpm):
            raise Failure("the newest trial's WPM reads %r" % wpm)
    finally:
        if process.poll() is None:
            process.kill()
        process.wait()
    print("PASS: the window History, its trials and its missed characters read as tables over AT-SPI")


if __name__ == "__main__":
    run(main)
