// The window "History" on its own, as the program's History menu opens it:
//   typetrial_history_demo <history file> [--all] [--dark]
// for screenshots, in the user's language; the current sample is the
// made-up history's main one.
#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>
#include <cstdio>

#include "history/history_window_loader.h"
#include "history_generator.h"
#include "startup/translations.h"

int main(int argc, char* argv[]) {
  startup::Translations translations;
  QApplication app(argc, argv);
  translations.install();
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 2) {
    std::fputs("usage: typetrial_history_demo <history file> [--all] [--dark]\n", stderr);
    return 2;
  }
  if (args.contains(QStringLiteral("--dark"))) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x8e, 0xe6));
    QApplication::setPalette(dark);
  }
  const QString digest =
      args.contains(QStringLiteral("--all")) ? QString() : bench::mainSampleDigest();
  const history::OpenedHistoryWindow opened =
      history::openHistoryWindow(nullptr, digest, QFile::encodeName(args[1]));
  if (!opened.window) {
    std::fprintf(stderr, "%s\n", qPrintable(opened.error));
    return 1;
  }
  return QApplication::exec();
}
