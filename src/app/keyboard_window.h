#pragma once

#include <QWidget>
#include <map>
#include <optional>

#include "input/keyboard_layout.h"

class QCheckBox;
class QLabel;
class QHideEvent;

namespace ui {
class KeyboardView;
}

// The window "Keyboard": the layout in use with the next key to type, the
// finger for it by colour, and on request the keys the typist misses most or
// is slowest on. It never takes the focus from Write, and a key costs it at
// most the repaint of the keys that change.
class KeyboardWindow : public QWidget {
  Q_OBJECT

 public:
  // owner: the window it is placed next to and belongs to.
  explicit KeyboardWindow(QWidget* owner);
  // Remembers where it was, also when the program ends with it open.
  ~KeyboardWindow() override;

  // The next character to type; none when the sample is typed to its end.
  void setNextCharacter(std::optional<char32_t> character);
  // How weak each character is, from 0 to 1, for the heat map.
  void setWeakness(const std::map<char32_t, double>& weakness);
  // Shows it where it was last, or next to its owner the first time.
  void showBesideOwner();

  // None when XKB knows no layout at all (no xkb-data).
  const std::optional<input::KeyboardLayout>& layout() const { return layout_; }

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void onHeatMapToggled(bool shown);
  void rememberPlace();
  static std::optional<input::KeyboardLayout> layoutInUse();

  QWidget* owner_;
  std::optional<input::KeyboardLayout> layout_;
  ui::KeyboardView* view_;
  QCheckBox* heatMap_;
  QLabel* layoutName_;
  bool placed_ = false;
};
