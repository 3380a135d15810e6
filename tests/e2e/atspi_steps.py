"""What the AT-SPI end-to-end tests do alike: reading the accessibility tree
as a screen reader does, and running a program under test on the test's own
X server and D-Bus session (screen_reader_e2e.sh sets them up)."""

import os
import re
import subprocess
import sys
import time

import pyatspi

WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG}
BOX_ROLES = {pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT}
NUMBER = r"[0-9]+(?:\.[0-9]+)?"


class Failure(Exception):
    pass


def run(main):
    """Runs a test's main; a Failure is told on standard error, with status 1."""
    try:
        main()
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        sys.exit(1)


def wait_until(what, seconds, probe):
    """Polls probe until it returns something true, and returns that."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = probe()
        except Failure:
            raise
        except Exception:  # an object that went away while being read
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


def children(node):
    return [c for c in (node.getChildAtIndex(i) for i in range(node.childCount)) if c is not None]


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def the_one(window, role):
    found = [n for n in descendants(window) if n.getRole() == role]
    if len(found) != 1:
        raise Failure("expected one %s in the window, found %d" % (role, len(found)))
    return found[0]


def cell(table, row, column):
    return table.queryTable().getAccessibleAt(row, column).name


def press_ok(box):
    buttons = [n for n in descendants(box)
               if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK"]
    if len(buttons) != 1:
        raise Failure("box %r has %d OK buttons" % (box.name, len(buttons)))
    action = buttons[0].queryAction()
    action.doAction(0)  # its one action, press


def check_box(box, message_pattern):
    """A message box reads its message through a label; returns the message.
    Waits for it: a box is announced before its children are."""
    def labels():
        return [n.name for n in descendants(box) if n.getRole() == pyatspi.ROLE_LABEL]

    def find():
        return next((text for text in labels() if re.fullmatch(message_pattern, text)), None)
    try:
        return wait_until("the box's message", 10, find)
    except Failure:
        raise Failure("box %r reads %r, not /%s/" % (box.name, labels(), message_pattern))


def x_window_named(name):
    """The X window of that title, for xdotool and wm_close."""
    return subprocess.check_output(["xdotool", "search", "--name", "^%s$" % name],
                                   text=True).split()[0]


def program_environment(home, locale=None):
    """Qt on the test's X server, its accessibility bridge on whether or not
    a screen reader asked for it; in English with times with a ".", or with
    the locale's variables given (LANGUAGE, LANG, LOCPATH ...) and no
    others."""
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
    environment.update(locale if locale is not None else {"LC_ALL": "C.UTF-8"})
    return dict(environment, HOME=home, QT_QPA_PLATFORM="xcb",
                QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")


class Program:
    """typetrial on the test's X server, in a folder of its own."""

    def __init__(self, arguments, folder, home, locale=None):
        self.process = subprocess.Popen(arguments, cwd=folder,
                                        env=program_environment(home, locale),
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

    def application(self):
        """The program's root in the AT-SPI tree, found by its process id."""
        def find():
            if self.process.poll() is not None:
                raise Failure("the program ended: " + self.output())
            desktop = pyatspi.Registry.getDesktop(0)
            for app in children(desktop):
                if app.get_process_id() == self.process.pid:
                    return app
        return wait_until("the program on the accessibility bus", 30, find)

    def top_level(self, what, roles, name):
        def find():
            for node in children(self.application()):
                if node.getRole() in roles and node.name == name:
                    return node
        return wait_until(what, 20, find)

    def output(self):
        self.process.kill()
        return self.process.communicate()[0].decode(errors="replace")

    def wait_exit(self):
        try:
            status = self.process.wait(20)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end: " + self.output())
        if status != 0:
            raise Failure("the program exited with %d: %s" % (status, self.output()))

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
