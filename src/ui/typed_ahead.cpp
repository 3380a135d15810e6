#include "ui/typed_ahead.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <memory>

namespace ui {
namespace {

// One key of the keyboard: its scan code where the platform gives one, as
// the press, its repeats and its release share it; else Qt's key.
quint64 keyOf(const QKeyEvent& key) {
  constexpr quint64 kScanCodeFlag = quint64(1) << 32;
  if (key.nativeScanCode() != 0) return kScanCodeFlag | key.nativeScanCode();
  return quint64(unsigned(key.key()));
}

}  // namespace

TypedAhead::TypedAhead(QWidget& box, QWidget* typingTo)
    : QObject(&box), box_(box), typingTo_(typingTo) {
  unseen_.setSingleShot(true);
  unseen_.setInterval(kUnseenFor);
  if (box.isVisible()) startUnseen();
  // The application's filter: a key goes to the box's focus widget, not to
  // the box.
  qApp->installEventFilter(this);
}

TypedAhead::~TypedAhead() {
  qApp->removeEventFilter(this);
}

bool TypedAhead::seen() const {
  return clicked_ || (shown_ && !unseen_.isActive());
}

void TypedAhead::startUnseen() {
  shown_ = true;
  unseen_.start();
}

bool TypedAhead::inBox(const QObject* watched) const {
  const auto* widget = qobject_cast<const QWidget*>(watched);
  return widget != nullptr && (widget == &box_ || box_.isAncestorOf(widget));
}

bool TypedAhead::sendsOn(const QKeyEvent& key) {
  const quint64 which = keyOf(key);
  if (key.isAutoRepeat()) return takenDown_.count(which) == 0;
  if (key.type() == QEvent::KeyRelease) return takenDown_.erase(which) == 0;
  if (!seen()) return true;
  takenDown_.insert(which);
  return false;
}

bool TypedAhead::canSendOn() const {
  const QWidget* target = typingTo_.data();
  return target != nullptr && target->isVisible();
}

bool TypedAhead::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      if (watched == &box_ && !shown_) startUnseen();
      return false;
    case QEvent::MouseButtonPress:
      if (inBox(watched)) clicked_ = true;
      return false;
    case QEvent::ShortcutOverride: {
      // Taken as a key of the widget's own, so that no shortcut of the box
      // fires on it: the key itself comes next, and goes on.
      if (!inBox(watched) || !canSendOn()) return false;
      const auto& key = *static_cast<QKeyEvent*>(event);
      const bool goesOn = key.isAutoRepeat() ? takenDown_.count(keyOf(key)) == 0 : !seen();
      if (!goesOn) return false;
      event->accept();
      return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (!inBox(watched) || !canSendOn() || !sendsOn(*static_cast<QKeyEvent*>(event))) {
        return false;
      }
      break;
    case QEvent::InputMethod:
      if (!inBox(watched) || !canSendOn() || seen()) return false;
      break;
    default:
      return false;
  }
  const std::unique_ptr<QEvent> copy(event->clone());
  QCoreApplication::sendEvent(typingTo_, copy.get());
  return true;
}

void showInFrontOfTyping(QDialog& box) {
  new TypedAhead(box, QApplication::focusWidget());
  if (QWidget* window = box.parentWidget() ? box.parentWidget()->window() : nullptr) {
    QObject::connect(&box, &QDialog::finished, window, [window] { window->activateWindow(); });
  }
  box.setWindowModality(Qt::NonModal);
  box.show();
  box.raise();
  box.activateWindow();
}

}  // namespace ui
