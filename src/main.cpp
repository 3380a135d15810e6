#include <QApplication>
#include <cstdio>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "os/user_locale.h"
#include "ui/accessibility.h"
#include "write_window.h"

int main(int argc, char* argv[]) {
  // Read before Qt starts, which may switch the process to a UTF-8 locale,
  // and would want a display even for --help.
  const char decimalSeparator = os::localeDecimalSeparator();
  const CommandLine commandLine =
      readCommandLine(std::vector<std::string_view>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (commandLine.action != CommandLine::Action::run) {
    std::FILE* out = commandLine.exitStatus == 0 ? stdout : stderr;
    std::fputs(commandLine.text.c_str(), out);
    return std::fflush(out) == 0 ? commandLine.exitStatus : 1;
  }

  QApplication app(argc, argv);
  ui::installAccessibleInterfaces();
  WriteWindow window(decimalSeparator);
  window.loadSample(commandLine.sampleFile);
  window.show();
  return QApplication::exec();
}
