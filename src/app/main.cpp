#include <QApplication>
#include <QFile>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/console_text.h"
#include "app/lesson_files.h"
#include "app/process_end.h"
#include "app/remembered_settings.h"
#include "app/write_window.h"
#include "history/history_export_command.h"
#include "os/display_env.h"
#include "os/io_error.h"
#include "os/line_index.h"
#include "os/user_locale.h"
#include "startup/platform_start.h"
#include "startup/prepare_application.h"
#include "startup/translations.h"

namespace {

constexpr char kDefaultSampleFile[] = "file.txt";

// Its count in the plural form each language gives it ("1 line" in English).
constexpr char kPastTheEnd[] = QT_TRANSLATE_N_NOOP(
    "CommandLine", "typetrial: line %1 is past the end of '%2', which has %n lines\n");

// --line N past the end of the file: the message for standard error. A file
// that cannot be read is the window's to tell, as without the option.
std::string lineProblem(const std::string& path, std::size_t line,
                        const startup::Translations& translations) {
  std::size_t count = 0;
  try {
    count = os::LineIndex::build(path)->count();  // no stop: always built
  } catch (const os::IoError&) {
    return {};
  }
  if (line <= count) return {};
  return consoleText(&translations, "CommandLine", kPastTheEnd, {std::to_string(line), path},
                     count);
}

}  // namespace

int main(int argc, char* argv[]) {
  // Read before Qt starts, which may switch the process to a UTF-8 locale,
  // and would want a display even for --help.
  const char decimalSeparator = os::localeDecimalSeparator();
  startup::Translations translations;
  const CommandLine commandLine = readCommandLine(
      std::vector<std::string_view>(argv + (argc > 0 ? 1 : 0), argv + argc), &translations);
  if (commandLine.action == CommandLine::Action::exportHistory) {
    QCoreApplication app(argc, argv);  // for Qt SQL's driver; no display
    translations.install();
    return history::exportHistoryCommand(QFile::decodeName(commandLine.exportFile.c_str()));
  }
  if (commandLine.action != CommandLine::Action::run) {
    std::FILE* out = commandLine.exitStatus == 0 ? stdout : stderr;
    std::fputs(commandLine.text.c_str(), out);
    return std::fflush(out) == 0 ? commandLine.exitStatus : 1;
  }
  // --lesson: the lesson's file is the sample file.
  std::optional<std::string> sampleFile = commandLine.sampleFile;
  if (commandLine.lesson) {
    sampleFile =
        QFile::encodeName(lessonFile(*lessons::findLesson(*commandLine.lesson))).toStdString();
  }
  if (commandLine.line) {
    const std::string problem =
        lineProblem(sampleFile.value_or(kDefaultSampleFile), *commandLine.line, translations);
    if (!problem.empty()) {
      std::fputs(problem.c_str(), stderr);
      return 2;
    }
  }
  if (os::displayUnnamed(commandLine.displayChosen)) {
    std::fputs(startup::noDisplayNamedLine(translations).c_str(), stderr);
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

  auto platformStart = std::make_unique<startup::PlatformStartWatch>(translations);
  QApplication app(qtArgc, qtArgv.data());
  platformStart.reset();
  translations.install();
  prepareSettings();
  startup::prepareApplication();
  int status = 0;
  {
    WriteWindow window(decimalSeparator);
    if (commandLine.noHistory) window.setHistoryOffForRun();
    window.loadSample(sampleFile, commandLine.line.value_or(1));
    if (commandLine.drill) window.drillWeakKeys();
    window.show();
    status = QApplication::exec();
  }
  return endOfProcess(status);
}
