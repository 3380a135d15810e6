/*
 * Turns the program's arguments into one CommandLine, which says what to do next and carries the
 * text and exit status to go with it; nothing is printed and the program is not ended here.
 * readCommandLine walks the arguments once, from left to right, and sorts them into files, long
 * options and options meant for Qt. A long option or an error returns at once, so the first of
 * them decides the outcome. Qt's options are only collected, and the number of files is checked
 * after the walk.
 */
#include "command_line.h"

#include <array>
#include <string>

namespace {

constexpr char kProgram[] = "typetrial";
constexpr int kUsageErrorStatus = 2;

// Names the same Qt options as kQtOptions below; the two lists are kept in step by hand.
constexpr char kHelp[] =
    "Usage: typetrial [FILE]\n"
    "Time how fast you type a line of text: the first line of FILE, or of\n"
    "file.txt in the working directory when no FILE is given.\n"
    "\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Qt's standard options are passed on to Qt, before \"--\" only:\n"
    "  -platform NAME, -platformpluginpath PATH, -platformtheme NAME, -plugin NAME,\n"
    "  -display DISPLAY, -geometry GEOMETRY, -qwindowgeometry GEOMETRY,\n"
    "  -qwindowicon ICON, -qwindowtitle TITLE, -session ID, -style NAME,\n"
    "  -stylesheet FILE, -reverse, -widgetcount.\n"
    "\n"
    "Full documentation: man typetrial\n";

constexpr char kLicence[] = "MIT License";

// The options QGuiApplication and QApplication take, as their documentation
// names them; -style and -stylesheet also as "-style=NAME".
struct QtOption {
  std::string_view name;
  // Whether the next argument belongs to the option, unless the value is already joined to it with
  // "=".
  bool takesValue;
  // Whether giving the option sets displayChosen in the result.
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

// Matches whole names only, unlike the long options. "-style=fusion" is cut to "-style" and found;
// "-platform=xcb" is cut to "-platform" but refused for its "=", so it ends as an invalid option
// 'p'.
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

enum class Option { help, version };
struct LongOption {
  std::string_view name;
  Option option;
};
constexpr std::array<LongOption, 2> kOptions{
    {{"help", Option::help}, {"version", Option::version}}};

CommandLine usageError(const std::string& problem) {
  return {
      CommandLine::Action::usageError,
      {},
      std::string(kProgram) + ": " + problem + "\nTry 'typetrial --help' for more information.\n",
      kUsageErrorStatus,
      {},
      false};
}

// One "--name" or "--name=value" argument, name being all or the start of one
// option's name.
CommandLine readLongOption(std::string_view argument) {
  std::string_view name = argument.substr(2);
  // Noted before the name is cut at "=", so that "--help=" with nothing after it still counts as
  // having a value.
  const bool hasValue = name.find('=') != std::string_view::npos;
  name = name.substr(0, name.find('='));
  const LongOption* found = nullptr;
  for (const LongOption& option : kOptions) {
    // "--vers" finds version, while "--helpme" finds nothing, being longer than the name it starts
    // with.
    if (option.name.substr(0, name.size()) != name) continue;
    // With these two names only an empty one, as in "--=x", fits both. A full name gets no
    // precedence over a longer one, so no option's name may be the start of another's.
    if (found != nullptr) {
      return usageError("option '" + std::string(argument) + "' is ambiguous");
    }
    found = &option;
  }
  if (found == nullptr) return usageError("unrecognized option '" + std::string(argument) + "'");
  if (hasValue) {
    return usageError("option '--" + std::string(found->name) + "' doesn't allow an argument");
  }
  if (found->option == Option::help) return {CommandLine::Action::help, {}, kHelp, 0, {}, false};
  return {CommandLine::Action::version,
          {},
          std::string(kProgram) + " " + TYPETRIAL_VERSION + "\n" + kLicence + "\n",
          0,
          {},
          false};
}

}  // namespace

// Expects the arguments without the program's name, as the first is read like the rest.
CommandLine readCommandLine(const std::vector<std::string_view>& arguments) {
  // Options answer in their order, wherever they stand among the files, as
  // in GNU programs; the files are looked at once no option has answered.
  std::vector<std::string_view> files;
  CommandLine run;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // An empty argument and a lone "-" count as files, so the branches below see at least one
    // character after the dash.
    if (optionsEnded || argument == "-" || argument.substr(0, 1) != "-") {
      files.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument.substr(0, 2) == "--") {
      // Returns before the files are counted: "a.txt b.txt --help" gives the help, not an error
      // about b.txt.
      return readLongOption(argument);
    } else if (const QtOption* qt = findQtOption(argument)) {
      run.qtArguments.emplace_back(argument);
      run.displayChosen = run.displayChosen || qt->choosesDisplay;
      if (!qt->takesValue || argument.find('=') != std::string_view::npos) continue;
      // "--" ends Qt's options too: it is never an option's value.
      if (i + 1 == arguments.size() || arguments[i + 1] == "--") {
        return usageError("option '" + std::string(argument) + "' requires an argument");
      }
      // Taken whatever it looks like, and skipped by the loop: in "-title-like" cases such as
      // "-geometry -5-5" the second argument is the value, not an option.
      run.qtArguments.emplace_back(arguments[++i]);
    } else {
      // Names just the first letter: "-xyz" is told as 'x'.
      return usageError("invalid option -- '" + std::string(argument.substr(1, 1)) + "'");
    }
  }
  if (files.size() > 1) return usageError("extra operand '" + std::string(files[1]) + "'");
  if (!files.empty()) run.sampleFile = std::string(files.front());
  return run;
}
