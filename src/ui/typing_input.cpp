#include "ui/typing_input.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <limits>

namespace ui {

TypingInput::TypingInput(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMaxLength(std::numeric_limits<int>::max());  // Qt's default stops at 32767
}

bool TypingInput::event(QEvent* event) {
  // Qt moves the focus on Tab before the key reaches keyPressEvent.
  if (typesTabs_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier) {
      insert(QStringLiteral("\t"));
      return true;
    }
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        (modifiers & Qt::ControlModifier)) {
      const bool forward = key->key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier);
      focusNextPrevChild(forward);
      return true;
    }
  }
  return QLineEdit::event(event);
}

void TypingInput::focusInEvent(QFocusEvent* event) {
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
    selectAll();
  }
  QLineEdit::focusInEvent(event);
}

void TypingInput::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace ui
