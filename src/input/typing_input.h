#pragma once

#include <QLineEdit>

class QContextMenuEvent;
class QFocusEvent;
class QInputEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;

namespace input {

// The one-line box the sample is typed into: text at the top left, scrolling
// sideways and without a length limit. Focus that arrives by Tab or Backtab
// selects the whole text; Enter does nothing. While it types tabs, Tab types
// one and Ctrl+Tab and Ctrl+Shift+Tab move the focus, as in Qt's text
// editors.
//
// It is for typing: paste (its keys, the context menu's Paste, the middle
// button's selection) and drops are refused. Keys, input methods and compose
// sequences work as in any QLineEdit. It knows which input
// event made the change it reports, so the change can be timed by that event.
class TypingInput : public QLineEdit {
  Q_OBJECT

 public:
  explicit TypingInput(QWidget* parent = nullptr);

  bool typesTabs() const { return typesTabs_; }
  void setTypesTabs(bool typesTabs) { typesTabs_ = typesTabs; }

  // Whether the change being reported is typing, for a textChanged slot
  // connected after the box was made: text that a key or an input method
  // inserted, or a change that only takes text away (BackSpace, Delete, Cut,
  // the menu's Delete, an undo of typing), which can bring in nothing nobody
  // typed. Undo and redo that put text back are not typing: the text may
  // come from before the trial.
  bool typing() const { return changeTyped_; }

  // The input event (a key, or a mouse button for a middle-click paste)
  // whose handling makes the change being reported; null for a change
  // without one: a paste from the context menu, a commit by an input method
  // that Qt delivers apart from its key, one the program makes.
  const QInputEvent* changingEvent() const { return changingEvent_; }

  // Empties the box as a change of the program's own, not of the event in hand.
  void clearByProgram();

  // The change being reported as one edit, in characters (code points):
  // at start, removed characters were taken out and inserted put in. A
  // letter typed at the end is {end, 0, "a"}, BackSpace {end - 1, 1, ""}.
  struct Edit {
    qsizetype start = 0;
    qsizetype removed = 0;
    QString inserted;
  };
  const Edit& edit() const { return edit_; }

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // Tab and Ctrl+Tab while the box types tabs; whether the key was taken.
  bool takeTab(const QKeyEvent* key);
  // Judges each change against the text before it; connected first, so it
  // runs before any other slot of textChanged.
  void classifyChange(const QString& text);

  bool typesTabs_ = false;
  bool typing_ = false;  // while a key or an input method inserts text
  bool changeTyped_ = false;
  QString textBefore_;
  qsizetype charactersBefore_ = 0;  // code points of textBefore_
  Edit edit_;
  const QInputEvent* changingEvent_ = nullptr;
};

}  // namespace input
