#pragma once

#include <QWidget>
#include <map>
#include <optional>

#include "input/keyboard_layout.h"

class QCheckBox;
class QHideEvent;
class QLabel;
class QShowEvent;

namespace input {
class KeyboardLayoutWatch;
}
namespace ui {
class KeyboardView;
}

// The window "Keyboard": the layout in use with the next key to type (and
// Shift or AltGr with it), the finger for each key by colour, and on request
// a heat map of the keys the history says are missed most or typed slowest.
// It never takes the focus from Write, and a key costs it at most the
// repaint of the keys that change.
//
// The layout is the X server's keyboard, read again each time the window is
// shown and whenever the server tells of another group or keymap while it
// is; on Wayland, where Qt tells no keymap, the one the environment names.
class KeyboardWindow : public QWidget {
  Q_OBJECT

 public:
  // owner: the window it is placed next to and belongs to.
  explicit KeyboardWindow(QWidget* owner);
  // Remembers where it was, also when the program ends with it open.
  ~KeyboardWindow() override;

  // The next character to type; none when nothing more is due.
  void setNextCharacter(std::optional<char32_t> character);
  // A trial went into the history: the heat map, if shown, is read again.
  void historyChanged();
  // Shows it where it was last, or next to its owner the first time.
  void showBesideOwner();

  // None when XKB knows no layout at all (no xkb-data).
  const std::optional<input::KeyboardLayout>& layout() const { return layout_; }

 signals:
  // Shown, or hidden (its close button among the ways).
  void shownChanged(bool shown);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void onHeatMapToggled(bool shown);
  void onLayoutChanged();

  static std::optional<input::KeyboardLayout> layoutInUse();
  // Shows layout_: its caps, its name and where the next character is.
  void showLayout();
  void showNext();
  // What a screen reader says of the keys that type character.
  QString strokeText(char32_t character, const input::KeyStroke& stroke) const;
  // The history's weakness of each character, and the keys that type them.
  void readWeakness();
  void showWeakness();
  void rememberPlace();

  QWidget* owner_;
  input::KeyboardLayoutWatch* watch_;
  ui::KeyboardView* view_;
  QCheckBox* heatMap_;
  QLabel* layoutName_;
  std::optional<input::KeyboardLayout> layout_;
  std::optional<char32_t> next_;
  std::map<char32_t, double> weakness_;  // by character, as the history has it
  bool placed_ = false;
};
