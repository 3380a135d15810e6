#include "ui/typing_input.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <limits>
#include <utility>

#include "ui/event_time.h"

namespace ui {
namespace {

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
}

std::chrono::steady_clock::time_point TypingInput::changeTime(
    std::chrono::steady_clock::time_point now) const {
  if (!changingEvent_) return now;
  return eventTime(changingEvent_->timestamp(), now, kLongestEventWait).value_or(now);
}

void TypingInput::clearByProgram() {
  const ScopedEvent none(changingEvent_, nullptr);
  clear();
}

bool TypingInput::event(QEvent* event) {
  // A context menu may run inside the event that opened it; a paste chosen
  // from it is not timed by that click.
  if (!event->isInputEvent() || event->type() == QEvent::ContextMenu) {
    return QLineEdit::event(event);
  }
  const ScopedEvent handling(changingEvent_, static_cast<const QInputEvent*>(event));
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
