#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>

// Answers the next dialog of type Dialog with answer, once it is up and
// has the focus, whether it blocks the window or not.
template <typename Dialog>
void answerNext(std::function<void(Dialog*)> answer) {
  auto* poll = new QTimer;
  poll->setInterval(1);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<Dialog*>(modal != nullptr ? modal : QApplication::activeWindow());
    if (dialog == nullptr || !dialog->isVisible()) return;
    poll->deleteLater();
    poll->stop();
    answer(dialog);
  });
  poll->start();
}
