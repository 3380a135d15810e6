#pragma once

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

// Answers every modal message box with OK as soon as it is up, keeping what
// it showed, so a test can run code that opens one without blocking.
class MessageBoxCatcher : public QObject {
 public:
  struct Shown {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
  };

  MessageBoxCatcher() {
    poll_.setInterval(1);
    connect(&poll_, &QTimer::timeout, this, &MessageBoxCatcher::answer);
    poll_.start();
  }

  QList<Shown> shown;

 private:
  void answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    shown.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
    box->done(QMessageBox::Ok);
  }

  QTimer poll_;
};
