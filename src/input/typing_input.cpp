#include "input/typing_input.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <algorithm>
#include <limits>

#include "input/server_clock.h"

namespace input {
namespace {

// QLineEdit names each entry of its standard menu with its shortcut after a
// tab, "&Paste\tCtrl+V"; the shortcut's text does not change with the language.
bool isPasteEntry(const QAction* action) {
  const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  return action->text().endsWith(QLatin1Char('\t') + shortcut);
}

// Code points: a surrogate pair is one.
qsizetype characterCount(QStringView text) {
  qsizetype count = text.size();
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) --count;
  }
  return count;
}

// The lengths of the common start and the common end of before and after,
// in UTF-16 units, cut where neither splits a surrogate pair; between them
// lies what the change took out and put in.
std::pair<qsizetype, qsizetype> commonEnds(QStringView before, QStringView after) {
  const qsizetype shorter = std::min(before.size(), after.size());
  qsizetype head = 0;
  // Typing at the end and BackSpace there, as fast as the strings compare.
  if (after.startsWith(before)) {
    head = before.size();
  } else if (before.startsWith(after)) {
    head = after.size();
  } else {
    while (head < shorter && before[head] == after[head]) ++head;
  }
  const auto splits = [](QStringView text, qsizetype at) {
    return at > 0 && at < text.size() && text[at].isLowSurrogate();
  };
  while (splits(before, head) || splits(after, head)) --head;
  qsizetype tail = 0;
  while (tail < shorter - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
    ++tail;
  }
  while (tail > 0 && (splits(before, before.size() - tail) || splits(after, after.size() - tail))) {
    --tail;
  }
  return {head, tail};
}

}  // namespace

TypingInput::TypingInput(ServerClock& clock, QWidget* parent) : QLineEdit(parent), clock_(clock) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMaxLength(std::numeric_limits<int>::max());  // Qt's default stops at 32767
  setAcceptDrops(false);                          // text dragged in is not typed
  connect(this, &QLineEdit::textChanged, this, &TypingInput::reportChange);
}

void TypingInput::reportChange(const QString& text) {
  const auto [head, tail] = commonEnds(textBefore_, text);
  const QStringView before(textBefore_);
  const qsizetype removed = characterCount(before.sliced(head, before.size() - tail - head));
  const qsizetype kept = characterCount(before.last(tail));
  Change change;
  change.edit.start = charactersBefore_ - removed - kept;
  change.edit.removed = removed;
  change.edit.inserted = text.sliced(head, text.size() - tail - head);
  charactersBefore_ = change.edit.start + characterCount(change.edit.inserted) + kept;
  textBefore_ = text;
  // A change that only takes text away brings in nothing nobody typed.
  change.typed = typing_ || change.edit.inserted.isEmpty();
  change.time = timeOfChange(change.typed);
  emit changed(change);
}

std::chrono::steady_clock::time_point TypingInput::timeOfChange(bool typed) {
  if (byProgram_) return clock_.now();
  if (changingEvent_) return clock_.timeOf(*changingEvent_);
  // Typed without an event of its own: an input method's commit, which
  // belongs to the key that produced it.
  if (typed) return clock_.timeOfKeyBehindCommit();
  return clock_.now();
}

bool TypingInput::event(QEvent* event) {
  // A context menu may run inside the event that opened it; a paste chosen
  // from it is not timed by that click.
  if (!event->isInputEvent() || event->type() == QEvent::ContextMenu) {
    return QLineEdit::event(event);
  }
  const QScopedValueRollback handling(changingEvent_, static_cast<const QInputEvent*>(event));
  // Qt moves the focus on Tab before the key reaches keyPressEvent.
  if (typesTabs_ && event->type() == QEvent::KeyPress && takeTab(static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QLineEdit::event(event);
}

bool TypingInput::takeTab(const QKeyEvent* key) {
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  if (key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier) {
    const QScopedValueRollback typed(typing_, true);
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
  const QScopedValueRollback byProgram(byProgram_, true);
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
  const QScopedValueRollback typed(typing_, true);
  QLineEdit::keyPressEvent(event);
}

void TypingInput::inputMethodEvent(QInputMethodEvent* event) {
  const QScopedValueRollback typed(typing_, true);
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

}  // namespace input
