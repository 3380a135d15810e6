#pragma once

#include <QLineEdit>
#include <chrono>

class QFocusEvent;
class QInputEvent;
class QKeyEvent;

namespace ui {

// The one-line box the sample is typed into: text at the top left, scrolling
// sideways and without a length limit. Focus that arrives by Tab or Backtab
// selects the whole text; Enter does nothing. It knows which input event
// made the change it reports, so the change can be timed by that event.
class TypingInput : public QLineEdit {
 public:
  explicit TypingInput(QWidget* parent = nullptr);

  // The input event (a key, or a mouse button for a middle-click paste)
  // whose handling makes the change being reported; null for a change
  // without one: a paste from the context menu, a commit by an input method
  // that Qt delivers apart from its key, one the program makes.
  const QInputEvent* changingEvent() const { return changingEvent_; }
  // When the change being reported happened: the display server's stamp of
  // its event where that is on the steady clock, else now.
  std::chrono::steady_clock::time_point changeTime(std::chrono::steady_clock::time_point now) const;

  // Empties the box as a change of the program's own, not of the event in hand.
  void clearByProgram();

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const QInputEvent* changingEvent_ = nullptr;
};

}  // namespace ui
