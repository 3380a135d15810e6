#pragma once

class QMenuBar;

namespace ui {

// Makes bar one that a typist's keys never reach by chance: Alt with the
// underlined letter opens that menu, F10 the first one, and a lone Alt (or
// AltGr, which a US layout makes a second Alt) does nothing.
//
// Qt's styles on Linux move the keyboard focus to the menu bar at the
// release of a lone Alt, and leave it there after a menu that Alt+letter
// opened is closed with Esc; every key after that is the bar's until Esc,
// and a letter opens a menu. Only the bar's own style answers otherwise:
// the rest of the window keeps Qt's.
void setMenuBarKeys(QMenuBar& bar);

}  // namespace ui
