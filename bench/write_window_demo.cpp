// The window "Write" as the program shows it, on the line of a file, in the
// light palette or a dark one, for screenshots:
//   typetrial_write_demo [--dark] <file> [<line>]
// Only main() differs from the program's: no command line, no start-up
// steps beyond the settings.
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <string>

#include "app/remembered_settings.h"
#include "app/write_window.h"
#include "dark_palette.h"
#include "ui/accessibility.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QStringList args = QCoreApplication::arguments();
  args.removeFirst();
  const bool dark = args.removeAll(QStringLiteral("--dark")) > 0;
  if (args.isEmpty()) {
    std::fputs("usage: typetrial_write_demo [--dark] <file> [<line>]\n", stderr);
    return 2;
  }
  if (dark) bench::useDarkPalette();
  prepareSettings();
  ui::installAccessibleInterfaces();
  WriteWindow window('.');
  window.setHistoryOffForRun();
  const std::string path = QFile::encodeName(args[0]).toStdString();
  window.loadSample(path, args.size() > 1 ? args[1].toULongLong() : 1);
  window.show();
  return QApplication::exec();
}
