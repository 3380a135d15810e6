#include "command_line.h"

#include <array>
#include <string>

namespace {

constexpr char kProgram[] = "typetrial";
constexpr int kUsageErrorStatus = 2;

constexpr char kHelp[] =
    "Usage: typetrial [FILE]\n"
    "Time how fast you type a line of text: the first line of FILE, or of\n"
    "file.txt in the working directory when no FILE is given.\n"
    "\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Full documentation: man typetrial\n";

constexpr char kLicence[] = "MIT License";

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
      kUsageErrorStatus};
}

// One "--name" or "--name=value" argument, name being all or the start of one
// option's name.
CommandLine readLongOption(std::string_view argument) {
  std::string_view name = argument.substr(2);
  const bool hasValue = name.find('=') != std::string_view::npos;
  name = name.substr(0, name.find('='));
  const LongOption* found = nullptr;
  for (const LongOption& option : kOptions) {
    if (option.name.substr(0, name.size()) != name) continue;
    if (found != nullptr) {
      return usageError("option '" + std::string(argument) + "' is ambiguous");
    }
    found = &option;
  }
  if (found == nullptr) return usageError("unrecognized option '" + std::string(argument) + "'");
  if (hasValue) {
    return usageError("option '--" + std::string(found->name) + "' doesn't allow an argument");
  }
  if (found->option == Option::help) return {CommandLine::Action::help, {}, kHelp, 0};
  return {CommandLine::Action::version,
          {},
          std::string(kProgram) + " " + TYPETRIAL_VERSION + "\n" + kLicence + "\n",
          0};
}

}  // namespace

CommandLine readCommandLine(const std::vector<std::string_view>& arguments) {
  // Options answer in their order, wherever they stand among the files, as
  // in GNU programs; the files are looked at once no option has answered.
  std::vector<std::string_view> files;
  bool optionsEnded = false;
  for (const std::string_view argument : arguments) {
    if (optionsEnded || argument == "-" || argument.substr(0, 1) != "-") {
      files.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument.substr(0, 2) == "--") {
      return readLongOption(argument);
    } else {
      return usageError("invalid option -- '" + std::string(argument.substr(1, 1)) + "'");
    }
  }
  if (files.size() > 1) return usageError("extra operand '" + std::string(files[1]) + "'");
  CommandLine run;
  if (!files.empty()) run.sampleFile = std::string(files.front());
  return run;
}
