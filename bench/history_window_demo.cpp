// The window "History" on its own, as the program's History menu opens it:
//   typetrial_history_demo <history file> [--all] [--dark]
// for screenshots, in the user's language; the current sample is the
// made-up history's main one.
#include <QApplication>
#include <QFile>
#include <QWidget>
#include <cstdio>

#include "dark_palette.h"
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
  if (args.contains(QStringLiteral("--dark"))) bench::useDarkPalette();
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
