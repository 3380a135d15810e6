#pragma once

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include "ui/message_dialog.h"

// Answers every modal box as soon as it is up, the closing message and the
// error box alike, and keeps what each one showed, so that a test can run
// code that opens one without blocking.
class ModalAnswerer : public QObject {
  Q_OBJECT

 public:
  enum class Kind { message, error };
  struct Shown {
    Kind kind;
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
  };

  ModalAnswerer() {
    poll_.setInterval(1);
    connect(&poll_, &QTimer::timeout, this, &ModalAnswerer::answer);
    poll_.start();
  }

  QList<Shown> shown;

 private:
  void answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    if (auto* message = qobject_cast<ui::MessageDialog*>(modal)) {
      shown.append(
          {Kind::message, message->windowTitle(), message->text(), QMessageBox::NoIcon, {}});
      message->accept();
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      shown.append(
          {Kind::error, box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
      box->done(QMessageBox::Ok);
    }
  }

  QTimer poll_;
};
