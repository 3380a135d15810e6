#include "ui/typing_input.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <limits>
#include <utility>

namespace ui {
namespace {

// QLineEdit names each entry of its standard menu with its shortcut after a
// tab, "&Paste\tCtrl+V"; the shortcut's text does not change with the language.
bool isPasteEntry(const QAction* action) {
  const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  return action->text().endsWith(QLatin1Char('\t') + shortcut);
}

// Whether after is before with one contiguous range taken out (or nothing at
// all): a change that removes text and puts none in.
bool onlyRemoves(const QString& before, const QString& after) {
  if (after.size() > before.size()) return false;
  qsizetype head = 0;
  while (head < after.size() && before[head] == after[head]) ++head;
  qsizetype tail = 0;
  while (tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
    ++tail;
  }
  return head + tail == after.size();
}

// Marks the text changes made while it lives as typed.
class TypingScope {
 public:
  explicit TypingScope(bool& typing) : typing_(typing), outer_(std::exchange(typing, true)) {}
  ~TypingScope() { typing_ = outer_; }
  TypingScope(const TypingScope&) = delete;
  TypingScope& operator=(const TypingScope&) = delete;

 private:
  bool& typing_;
  bool outer_;
};

// Sets a pointer for as long as it lives; nested events restore the outer one.
class ScopedEvent {
 public:
  ScopedEvent(const QInputEvent*& slot, const QInputEvent* event)
      : slot_(slot), outer_(std::exchange(slot, event)) {}
  ~ScopedEvent() { slot_ = outer_; }
  ScopedEvent(const ScopedEvent&) = delete;
  ScopedEvent& operator=(const ScopedEvent&) = delete;

 private:
  const QInputEvent*& slot_;
  const QInputEvent* outer_;
};

}  // namespace

TypingInput::TypingInput(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMaxLength(std::numeric_limits<int>::max());  // Qt's default stops at 32767
  setAcceptDrops(false);                          // text dragged in is not typed
  connect(this, &QLineEdit::textChanged, this, &TypingInput::classifyChange);
}

void TypingInput::classifyChange(const QString& text) {
  changeTyped_ = typing_ || onlyRemoves(textBefore_, text);
  textBefore_ = text;
}

bool TypingInput::event(QEvent* event) {
  // A context menu may run inside the event that opened it; a paste chosen
  // from it is not timed by that click.
  if (!event->isInputEvent() || event->type() == QEvent::ContextMenu) {
    return QLineEdit::event(event);
  }
  const ScopedEvent handling(changingEvent_, static_cast<const QInputEvent*>(event));
  // Qt moves the focus on Tab before the key reaches keyPressEvent.
  if (typesTabs_ && event->type() == QEvent::KeyPress && takeTab(static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QLineEdit::event(event);
}

bool TypingInput::takeTab(const QKeyEvent* key) {
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  if (key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier) {
    const TypingScope typed(typing_);
    insert(QStringLiteral("\t"));
    return true;
  }
  if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
      (modifiers & Qt::ControlModifier)) {
    focusNextPrevChild(key->key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
    return true;
  }
  return false;
}

void TypingInput::clearByProgram() {
  const ScopedEvent none(changingEvent_, nullptr);
  // setText, unlike clear, forgets the undo history: Ctrl+Z must not bring
  // back the whole sample that a completed trial left there.
  setText(QString());
}

void TypingInput::focusInEvent(QFocusEvent* event) {
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
    selectAll();
  }
  QLineEdit::focusInEvent(event);
}

void TypingInput::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      event->matches(QKeySequence::Paste)) {
    event->accept();
    return;
  }
  // Undo and redo put back text from the box's history, not from the key.
  if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const TypingScope typed(typing_);
  QLineEdit::keyPressEvent(event);
}

void TypingInput::inputMethodEvent(QInputMethodEvent* event) {
  const TypingScope typed(typing_);
  QLineEdit::inputMethodEvent(event);
}

void TypingInput::mouseReleaseEvent(QMouseEvent* event) {
  // On X11 the middle button pastes the selection.
  if (event->button() == Qt::MiddleButton) {
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void TypingInput::contextMenuEvent(QContextMenuEvent* event) {
  // As QLineEdit shows its menu, with Paste greyed out: seen, and refused.
  QMenu* menu = createStandardContextMenu();
  for (QAction* action : menu->actions()) {
    if (isPasteEntry(action)) action->setEnabled(false);
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace ui
