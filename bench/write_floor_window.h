#pragma once

#include <QWidget>

// The floor for the window "Write": plain Qt widgets showing what it shows,
// in the same places, sizes and fonts at 96 dpi (the fonts Debian resolves
// the window's to), and nothing of the program's own: a menu bar with the
// same menus and items and a corner text, a label with the start of
// ./file.txt's first line, a line edit and a two-column table view under the
// same titles with its value cell current. Whatever the program costs beyond
// this is its own.
class WriteFloorWindow : public QWidget {
 public:
  explicit WriteFloorWindow(QWidget* parent = nullptr);
};
