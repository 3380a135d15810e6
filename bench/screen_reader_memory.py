#!/usr/bin/python3
"""The program's peak memory while a screen reader reads its sample.

Run by scripts/bench.sh inside an X server and a D-Bus session of its own.
Starts the program twice in a folder whose file.txt is the sample: once with
nothing on the accessibility bus reading it, once read as an assistive tool
reads a label: its name, its role, its length, the whole of its text in one
request, and then its text in pieces of a kilobyte from the start, as a
reader speaking it goes on. Prints the peak RSS (VmHWM) of both runs.

    screen_reader_memory.py <typetrial> <folder>
"""

import os
import subprocess
import sys
import time

import pyatspi


def peak_rss_kb(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def wait_until(seconds, probe):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # an object that went away while being read
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise RuntimeError("timed out")


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def start(program, folder):
    env = dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb", HOME=folder,
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    return subprocess.Popen([program], cwd=folder, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def window_shown(process):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                         capture_output=True, text=True).stdout
    return out.strip() != ""


def the_label(process):
    # The sample's label under the window, however deep: the window holds
    # its controls in a content widget under the menu bar, whose corner is a
    # label too.
    def sample_label(node, depth):
        for child in children(node):
            if child is None:
                continue
            if child.getRole() == pyatspi.ROLE_LABEL and child.name == "Sample text":
                return child
            found = sample_label(child, depth - 1) if depth > 0 else None
            if found:
                return found
        return None

    def find():
        for app in children(pyatspi.Registry.getDesktop(0)):
            if app is not None and app.get_process_id() == process.pid:
                for window in children(app):
                    found = sample_label(window, 3)
                    if found:
                        return found
    return wait_until(120, find)


def main():
    program, folder = sys.argv[1], sys.argv[2]

    alone = start(program, folder)
    wait_until(120, lambda: window_shown(alone))
    time.sleep(1)
    without = peak_rss_kb(alone.pid)
    alone.kill()
    alone.wait()

    read = start(program, folder)
    try:
        label = the_label(read)
        label.name, label.getRole()
        text = label.queryText()
        count = text.characterCount
        whole = text.getText(0, count)
        if len(whole) != count:
            raise RuntimeError("read %d of %d characters" % (len(whole), count))
        for offset in range(0, min(count, 1024 * 1024), 1024):
            text.getText(offset, offset + 1024)
        with_reader = peak_rss_kb(read.pid)
    finally:
        read.kill()
        read.wait()
    print("characters %d without_kb %d read_kb %d ratio %.2f" %
          (count, without, with_reader, with_reader / without))


if __name__ == "__main__":
    main()
