/*
 * A line edit that reports changes along one path: Qt's textChanged and a setText() that alters
 * nothing both end in changed(), which hands OnChange's handler to dispatchInput().
 */
#include "edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <limits>

namespace ui {

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, &Edit::changed);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMaxLength(std::numeric_limits<int>::max());  // Qt's default stops at 32767
}

std::string Edit::text() const {
  return QLineEdit::text().toLocal8Bit().toStdString();
}

void Edit::setText(const std::string& text) {
  const QString newText = QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
  // Qt reports only a real change; ours reports every one.
  if (newText == QLineEdit::text()) {
    changed();
    return;
  }
  // textChanged runs changed() from here; a direct call as well would report the change twice.
  QLineEdit::setText(newText);
}

void Edit::clear() {
  setText(std::string());
}

void Edit::focusInEvent(QFocusEvent* event) {
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
    selectAll();
  }
  QLineEdit::focusInEvent(event);
}

void Edit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Accepted, so that the key does not travel on to the parent widget.
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void Edit::changed() {
  dispatchInput(OnChange.handler());
}

}  // namespace ui
