#include "app/command_line.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "app/console_text.h"
#include "lessons/course.h"

namespace {

constexpr int kUsageErrorStatus = 2;

// What the command line answers, marked for translation; consoleText()
// translates each as it is told.
constexpr char kContext[] = "CommandLine";
constexpr char kHelp[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Usage: typetrial [--line N] [--no-history] [FILE]\n"
    "  or:  typetrial [OPTION]... --lesson NAME\n"
    "  or:  typetrial --lessons\n"
    "  or:  typetrial --export-history FILE\n"
    "Time how fast you type a line of text: the first line of FILE, or of\n"
    "file.txt in the working directory when no FILE is given.\n"
    "\n"
    "      --line N       start on line N of the file\n"
    "      --lesson NAME  start on the lesson NAME of the course\n"
    "      --lessons      list the lessons, each by its name and title, and exit\n"
    "      --drill        start on a drill of the keys you miss most and type\n"
    "                     slowest, made of the file's words or the word list's\n"
    "      --no-history   record no trial in the history for this run\n"
    "      --export-history FILE\n"
    "                     write every trial of the history to FILE as CSV (\"-\":\n"
    "                     standard output), and exit\n"
    "      --help         display this help and exit\n"
    "      --version      output version information and exit\n"
    "\n"
    "Qt's standard options are passed on to Qt, before \"--\" only:\n"
    "  -platform NAME, -platformpluginpath PATH, -platformtheme NAME, -plugin NAME,\n"
    "  -display DISPLAY, -geometry GEOMETRY, -qwindowgeometry GEOMETRY,\n"
    "  -qwindowicon ICON, -qwindowtitle TITLE, -session ID, -style NAME,\n"
    "  -stylesheet FILE, -reverse, -widgetcount.\n"
    "\n"
    "Full documentation: man typetrial\n");
constexpr char kVersion[] = QT_TRANSLATE_NOOP("CommandLine", "typetrial %1\nMIT License\n");
constexpr char kUsageError[] = QT_TRANSLATE_NOOP(
    "CommandLine", "typetrial: %1\nTry 'typetrial --help' for more information.\n");
constexpr char kAmbiguous[] = QT_TRANSLATE_NOOP("CommandLine", "option '%1' is ambiguous");
constexpr char kUnrecognized[] = QT_TRANSLATE_NOOP("CommandLine", "unrecognized option '%1'");
constexpr char kNoArgumentAllowed[] =
    QT_TRANSLATE_NOOP("CommandLine", "option '--%1' doesn't allow an argument");
constexpr char kArgumentRequired[] =
    QT_TRANSLATE_NOOP("CommandLine", "option '%1' requires an argument");
constexpr char kInvalidLine[] = QT_TRANSLATE_NOOP("CommandLine", "invalid line number '%1'");
constexpr char kInvalidOption[] = QT_TRANSLATE_NOOP("CommandLine", "invalid option -- '%1'");
constexpr char kExtraOperand[] = QT_TRANSLATE_NOOP("CommandLine", "extra operand '%1'");
// One line, as the line past the end of a file is told.
constexpr char kUnknownLesson[] = QT_TRANSLATE_NOOP(
    "CommandLine", "typetrial: there is no lesson '%1'; 'typetrial --lessons' lists them\n");
constexpr char kLessonsContext[] = "Lessons";

// The options QGuiApplication and QApplication take, as their documentation
// names them; -style and -stylesheet also as "-style=NAME".
struct QtOption {
  std::string_view name;
  bool takesValue;
  bool choosesDisplay;
};
constexpr std::array<QtOption, 14> kQtOptions{{
    {"-platform", true, true},
    {"-platformpluginpath", true, false},
    {"-platformtheme", true, false},
    {"-plugin", true, false},
    {"-display", true, true},
    {"-geometry", true, false},
    {"-qwindowgeometry", true, false},
    {"-qwindowicon", true, false},
    {"-qwindowtitle", true, false},
    {"-session", true, false},
    {"-style", true, false},
    {"-stylesheet", true, false},
    {"-reverse", false, false},
    {"-widgetcount", false, false},
}};

const QtOption* findQtOption(std::string_view argument) {
  const std::string_view name = argument.substr(0, argument.find('='));
  for (const QtOption& option : kQtOptions) {
    if (option.name != name) continue;
    // Only QApplication's own two read a value after "=".
    if (name.size() != argument.size() && name != "-style" && name != "-stylesheet") break;
    return &option;
  }
  return nullptr;
}

enum class Option { help, version, line, noHistory, exportHistory, lesson, lessons, drill };
struct LongOption {
  std::string_view name;
  Option option;
  bool takesValue = false;
};
constexpr std::array<LongOption, 8> kOptions{{{"help", Option::help},
                                              {"version", Option::version},
                                              {"line", Option::line, true},
                                              {"no-history", Option::noHistory},
                                              {"export-history", Option::exportHistory, true},
                                              {"lesson", Option::lesson, true},
                                              {"lessons", Option::lessons},
                                              {"drill", Option::drill}}};

// What the program answers instead of running: help, version or an error.
CommandLine answer(CommandLine::Action action, std::string text, int exitStatus) {
  CommandLine answered;
  answered.action = action;
  answered.text = std::move(text);
  answered.exitStatus = exitStatus;
  return answered;
}

// problem, one of the texts above, names what with its %1.
CommandLine usageError(const startup::Translations* translations, const char* problem,
                       std::string_view what) {
  return answer(CommandLine::Action::usageError,
                consoleText(translations, kContext, kUsageError,
                            {consoleText(translations, kContext, problem, {what})}),
                kUsageErrorStatus);
}

// The course, a lesson a line: its name, then its title in the user's
// language, in a column of their own.
std::string lessonList(const startup::Translations* translations) {
  std::size_t widest = 0;
  for (const lessons::Lesson& lesson : lessons::course()) {
    widest = std::max(widest, std::string_view(lesson.name).size());
  }
  std::string list;
  for (const lessons::Lesson& lesson : lessons::course()) {
    const std::string_view name(lesson.name);
    list.append(name).append(widest + 2 - name.size(), ' ');
    list += consoleText(translations, kLessonsContext, lesson.title);
    list += '\n';
  }
  return list;
}

// A line number: digits only, from 1 on.
std::optional<std::size_t> lineNumber(std::string_view text) {
  std::size_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number < 1) return std::nullopt;
  return number;
}

// One "--name" or "--name=value" argument, name being all or the start of one
// option's name; an option that takes a value without "=" takes the next
// argument (*next, advanced past it). An answer (help, version, an error)
// ends the reading; any other option is written into run.
std::optional<CommandLine> readLongOption(const startup::Translations* translations,
                                          std::string_view argument,
                                          std::span<const std::string_view>& next,
                                          CommandLine& run) {
  std::string_view name = argument.substr(2);
  const std::size_t equals = name.find('=');
  const bool hasValue = equals != std::string_view::npos;
  name = name.substr(0, equals);
  const LongOption* found = nullptr;
  int starts = 0;  // how many options' names start with name
  for (const LongOption& option : kOptions) {
    // A whole name is never ambiguous: "--lesson" is not "--lessons" cut short.
    if (option.name == name) {
      found = &option;
      starts = 1;
      break;
    }
    if (option.name.substr(0, name.size()) == name) {
      found = &option;
      ++starts;
    }
  }
  if (starts > 1) return usageError(translations, kAmbiguous, argument);
  if (found == nullptr) return usageError(translations, kUnrecognized, argument);
  if (hasValue && !found->takesValue)
    return usageError(translations, kNoArgumentAllowed, found->name);
  std::string_view value;
  if (found->takesValue) {
    if (hasValue) {
      value = argument.substr(2 + equals + 1);
    } else if (!next.empty()) {
      value = next.front();
      next = next.subspan(1);
    } else {
      return usageError(translations, kArgumentRequired, "--" + std::string(found->name));
    }
  }
  switch (found->option) {
    case Option::help:
      return answer(CommandLine::Action::help, consoleText(translations, kContext, kHelp), 0);
    case Option::version:
      return answer(CommandLine::Action::version,
                    consoleText(translations, kContext, kVersion, {TYPETRIAL_VERSION}), 0);
    case Option::line:
      run.line = lineNumber(value);
      if (!run.line) return usageError(translations, kInvalidLine, value);
      return std::nullopt;
    case Option::noHistory:
      run.noHistory = true;
      return std::nullopt;
    case Option::exportHistory:
      run.action = CommandLine::Action::exportHistory;
      run.exportFile = std::string(value);
      return std::nullopt;
    case Option::lesson:
      if (lessons::findLesson(value) == nullptr) {
        return answer(CommandLine::Action::usageError,
                      consoleText(translations, kContext, kUnknownLesson, {value}),
                      kUsageErrorStatus);
      }
      run.lesson = std::string(value);
      return std::nullopt;
    case Option::lessons:
      return answer(CommandLine::Action::lessons, lessonList(translations), 0);
    case Option::drill:
      run.drill = true;
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

CommandLine readCommandLine(const std::vector<std::string_view>& arguments,
                            const startup::Translations* translations) {
  // Options answer in their order, wherever they stand among the files, as
  // in GNU programs; the files are looked at once no option has answered.
  std::vector<std::string_view> files;
  CommandLine run;
  bool optionsEnded = false;
  for (std::span<const std::string_view> rest(arguments); !rest.empty();) {
    const std::string_view argument = rest.front();
    rest = rest.subspan(1);
    if (optionsEnded || argument == "-" || argument.substr(0, 1) != "-") {
      files.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument.substr(0, 2) == "--") {
      if (auto answer = readLongOption(translations, argument, rest, run)) return *answer;
    } else if (const QtOption* qt = findQtOption(argument)) {
      run.qtArguments.emplace_back(argument);
      run.displayChosen = run.displayChosen || qt->choosesDisplay;
      if (!qt->takesValue || argument.find('=') != std::string_view::npos) continue;
      // "--" ends Qt's options too: it is never an option's value.
      if (rest.empty() || rest.front() == "--") {
        return usageError(translations, kArgumentRequired, argument);
      }
      run.qtArguments.emplace_back(rest.front());
      rest = rest.subspan(1);
    } else {
      return usageError(translations, kInvalidOption, argument.substr(1, 1));
    }
  }
  // An export reads no sample, and a lesson is the sample file: a file
  // beside either is one too many.
  const bool fileGiven = run.action == CommandLine::Action::exportHistory || run.lesson;
  const std::size_t samples = fileGiven ? 0 : 1;
  if (files.size() > samples) return usageError(translations, kExtraOperand, files[samples]);
  if (!files.empty()) run.sampleFile = std::string(files.front());
  return run;
}
