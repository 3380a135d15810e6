#pragma once

#include <QLineEdit>
#include <QString>
#include <chrono>

class QContextMenuEvent;
class QFocusEvent;
class QInputEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;

namespace input {

class ServerClock;

// The one-line box the sample is typed into: text at the top left, scrolling
// sideways and without a length limit. Focus that arrives by Tab or Backtab
// selects the whole text; Enter does nothing. While it types tabs, Tab types
// one and Ctrl+Tab and Ctrl+Shift+Tab move the focus, as in Qt's text
// editors.
//
// It is for typing: paste (its keys, the context menu's Paste, the middle
// button's selection) and drops are refused. Keys, input methods and compose
// sequences work as in any QLineEdit. Each change of its text is reported in
// one signal that tells all of it: the edit, whether it was typed, and when
// it happened, by the input event that made it.
class TypingInput : public QLineEdit {
  Q_OBJECT

 public:
  // A change as one edit, in characters (code points): at start, removed
  // characters were taken out and inserted put in. A letter typed at the
  // end is {end, 0, "a"}, BackSpace {end - 1, 1, ""}.
  struct Edit {
    qsizetype start = 0;
    qsizetype removed = 0;
    QString inserted;
  };
  struct Change {
    Edit edit;
    // Typing: text that a key or an input method inserted, or a change that
    // only takes text away (BackSpace, Delete, Cut, the menu's Delete, an
    // undo of typing), which can bring in nothing nobody typed. Undo and
    // redo that put text back are not typing: the text may come from before
    // the trial.
    bool typed = false;
    // The stamp of the input event (a key, or a mouse button) whose handling
    // made it, through the server's clock; for an input method's commit that
    // Qt delivers apart from its key, the latest key press; for a change
    // without either (a paste from the context menu, a change of the
    // program's own), the moment it is handled.
    std::chrono::steady_clock::time_point time;
  };

  // clock: the display server's, which times each change.
  explicit TypingInput(ServerClock& clock, QWidget* parent = nullptr);

  void setTypesTabs(bool typesTabs) { typesTabs_ = typesTabs; }

  // Empties the box as a change of the program's own, not of the event in hand.
  void clearByProgram();

 signals:
  // Every change of the text, in the order Qt makes them.
  void changed(const input::TypingInput::Change& change);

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
  // Judges a change of the text against the text before it and reports it.
  void reportChange(const QString& text);
  std::chrono::steady_clock::time_point timeOfChange(bool typed);

  ServerClock& clock_;
  bool typesTabs_ = false;
  // What the change in hand comes from, while it is handled: a key or an
  // input method inserting text, the program itself, and the input event
  // (a key, or a mouse button for a middle-click paste) being handled.
  bool typing_ = false;
  bool byProgram_ = false;
  const QInputEvent* changingEvent_ = nullptr;
  QString textBefore_;
  qsizetype charactersBefore_ = 0;  // code points of textBefore_
};

}  // namespace input
