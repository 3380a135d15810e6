#include "ui/typing_input.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <limits>

namespace ui {

TypingInput::TypingInput(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMaxLength(std::numeric_limits<int>::max());  // Qt's default stops at 32767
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
