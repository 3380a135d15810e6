#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "os/display_env.h"
#include "os/user_locale.h"
#include "ui/accessibility.h"
#include "ui/platform_start.h"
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
  if (const std::string missing = os::missingDisplay(commandLine.displayChosen); !missing.empty()) {
    std::fputs(ui::cannotConnectLine(missing).c_str(), stderr);
    return 1;
  }

  // Qt sees its own options only: a file named "-reverse" after "--" is ours.
  std::vector<std::string> qtArguments{argc > 0 ? argv[0] : "typetrial"};
  qtArguments.insert(qtArguments.end(), commandLine.qtArguments.begin(),
                     commandLine.qtArguments.end());
  std::vector<char*> qtArgv;
  for (std::string& argument : qtArguments) qtArgv.push_back(argument.data());
  qtArgv.push_back(nullptr);
  int qtArgc = static_cast<int>(qtArguments.size());

  auto platformStart = std::make_unique<ui::PlatformStartWatch>();
  QApplication app(qtArgc, qtArgv.data());
  platformStart.reset();
  ui::installAccessibleInterfaces();
  WriteWindow window(decimalSeparator);
  window.loadSample(commandLine.sampleFile);
  window.show();
  return QApplication::exec();
}
