// Loaded with LD_PRELOAD, turns the caret's blinking off in any Qt 6
// program, the way a desktop setting would: Qt takes a flash time of 0 as a
// caret that stays on. Qt's xcb platform reads no such setting itself, so
// this is the way in from outside the program.
#include <QStyleHints>

int QStyleHints::cursorFlashTime() const {
  return 0;
}
