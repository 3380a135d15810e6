#!/usr/bin/python3
"""The program in German and in Russian, as a screen reader reads it through
AT-SPI: the menus' titles and items in the language, the window "Write", its
column titles and the closing message of a trial typed as they are in every
language.

Run by screen_reader_e2e.sh, inside an X server and a D-Bus session of the
test's own. German is asked for by LANGUAGE beside LANG, Russian by LANG
alone; both locales are built with localedef into the scratch folder where
the system has not got them, so that the program runs in each as a user's
session does: the times then have a decimal comma, as the locale has it.

    languages_e2e.py <typetrial> <wm_close> <scratch folder>
"""

import os
import re
import subprocess
import sys

import pyatspi

from atspi_steps import (BOX_ROLES, WINDOW_ROLES, Failure, Program, cell, check_box, children,
                         press_ok, run, the_one, wait_until, x_window_named)

SAMPLE = "Typed in any language."
TITLES = ["Character count", "Time  (chars per second)"]
LANGUAGES = [
    ("de_DE", {"LANGUAGE": "de", "LANG": "de_DE.UTF-8"},
     ["Datei", "Vorlage", "Verlauf", "Hilfe"], ["Öffnen…", "Zuletzt geöffnet", "Lektionen…", "Beenden"]),
    ("ru_RU", {"LANG": "ru_RU.UTF-8"},
     ["Файл", "Образец", "История", "Справка"], ["Открыть…", "Открыть недавние", "Уроки…", "Выход"]),
]


def built_locale(name, folder):
    """LOCPATH for the locale name.UTF-8: "" when the system has it, else a
    folder localedef builds it into; None when neither can."""
    have = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if name + ".utf8" in have:
        return ""
    target = os.path.join(folder, name + ".UTF-8")
    subprocess.run(["localedef", "-c", "-i", name, "-f", "UTF-8", target],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return folder if os.path.exists(os.path.join(target, "LC_NUMERIC")) else None


def menu_names(node):
    return [c.name for c in children(node)
            if c.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM,
                               pyatspi.ROLE_CHECK_MENU_ITEM)]


def in_language(program, wm_close, folder, home, locales, language):
    name, variables, titles, file_items = language
    locale = dict(variables)
    locpath = built_locale(name, locales)
    if locpath:
        locale["LOCPATH"] = locpath
    # Both languages write a decimal comma, which the times follow, as in
    # any locale; without the locale the language is still read from LANG.
    separator = "," if locpath is not None else "."
    app = Program([program], folder, home, locale)
    try:
        window = app.top_level("the window Write", WINDOW_ROLES, "Write")
        bar = the_one(window, pyatspi.ROLE_MENU_BAR)
        read = wait_until("the menu bar's titles", 10, lambda: menu_names(bar) or None)
        if read != titles:
            raise Failure("%s: the menus read %r, not %r" % (name, read, titles))
        file_menu = next(c for c in children(bar) if c.name == titles[0])
        popup = next(c for c in children(file_menu) if c.getRole() == pyatspi.ROLE_POPUP_MENU)
        items = [n for n in menu_names(popup) if n]
        if items != file_items:
            raise Failure("%s: the first menu holds %r, not %r" % (name, items, file_items))
        results_node = the_one(window, pyatspi.ROLE_TABLE)
        results = results_node.queryTable()
        headers = [results.getColumnHeader(c).name for c in range(results.nColumns)]
        if headers != TITLES:
            raise Failure("%s: column headers %r, not %r" % (name, headers, TITLES))

        x_window = x_window_named("Write")
        subprocess.check_call(["xdotool", "windowfocus", "--sync", x_window])
        subprocess.check_call(["xdotool", "type", "--delay", "30", SAMPLE])
        wait_until("the result row", 10, lambda: cell(results_node, 0, 0) == str(len(SAMPLE)))
        subprocess.check_call([wm_close, x_window])
        box = app.top_level("the closing message", BOX_ROLES, "typetrial")
        number = r"[0-9]+(?:%s[0-9]+)?" % re.escape(separator)
        check_box(box, r"%d characters in %s seconds\(%s cps\)" % (len(SAMPLE), number, number))
        press_ok(box)
        app.wait_exit()
    finally:
        app.stop()


def main():
    program, wm_close, tmp = (os.path.realpath(p) for p in sys.argv[1:4])
    home, work, locales = (os.path.join(tmp, n) for n in ("home", "work", "locales"))
    for folder in (home, work, locales):
        os.mkdir(folder)
    with open(os.path.join(work, "file.txt"), "w", encoding="utf-8") as sample:
        sample.write(SAMPLE + "\n")
    for language in LANGUAGES:
        in_language(program, wm_close, work, home, locales, language)
    print("PASS: the menus in German and Russian, the window's own texts as they are")


if __name__ == "__main__":
    run(main)
