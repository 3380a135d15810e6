/*
 * Checks how readCommandLine() turns the arguments, given without the program's name, into a
 * CommandLine: an action, an optional sample file, a text and an exit status. One table covers
 * files, options cut short and usage errors, with messages compared in full. A second test looks
 * at the help text piece by piece, so its wording can change around the parts that matter.
 */
#include "command_line.h"

#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

// Closes every usage error in the table, after the line that names the fault.
constexpr char kTryHelp[] = "Try 'typetrial --help' for more information.\n";

// Options are read in order and the first one decides, so "--version --bogus" is no error. An
// option also wins over a file named before it, and "--" makes what follows a file name. Usage
// errors carry exit status 2, the other rows 0.
TEST(CommandLine, ArgumentsGnuWay) {
  const struct {
    const char* name;
    std::vector<std::string_view> arguments;
    Action action;
    // Empty optional and empty string differ: no argument leaves it unset, while an argument "" is
    // kept as a file name.
    std::optional<std::string> sampleFile;
    std::string text;  // empty: not compared
    int exitStatus;
  } cases[] = {
      {"none: file.txt", {}, Action::run, std::nullopt, "", 0},
      {"a file", {"pangram.txt"}, Action::run, "pangram.txt", "", 0},
      {"a file in a folder", {"/tmp/my texts/a.txt"}, Action::run, "/tmp/my texts/a.txt", "", 0},
      {"a lone dash is a file name", {"-"}, Action::run, "-", "", 0},
      {"a file after --", {"--", "--help"}, Action::run, "--help", "", 0},
      {"an empty name is a file, not file.txt", {""}, Action::run, "", "", 0},
      {"help", {"--help"}, Action::help, std::nullopt, "", 0},
      {"help cut short", {"--he"}, Action::help, std::nullopt, "", 0},
      {"help beside a file", {"a.txt", "--help"}, Action::help, std::nullopt, "", 0},
      {"version",
       {"--version"},
       Action::version,
       std::nullopt,
       std::string("typetrial ") + TYPETRIAL_VERSION + "\nMIT License\n",
       0},
      {"version cut to one letter", {"--v"}, Action::version, std::nullopt, "", 0},
      {"the first option answers", {"--version", "--bogus"}, Action::version, std::nullopt, "", 0},
      {"unknown long option",
       {"--bogus"},
       Action::usageError,
       std::nullopt,
       std::string("typetrial: unrecognized option '--bogus'\n") + kTryHelp,
       2},
      {"unknown short option",
       {"-x"},
       Action::usageError,
       std::nullopt,
       std::string("typetrial: invalid option -- 'x'\n") + kTryHelp,
       2},
      {"-h is not help",
       {"-h"},
       Action::usageError,
       std::nullopt,
       std::string("typetrial: invalid option -- 'h'\n") + kTryHelp,
       2},
      {"an option with a value",
       {"--help=all"},
       Action::usageError,
       std::nullopt,
       std::string("typetrial: option '--help' doesn't allow an argument\n") + kTryHelp,
       2},
      {"two files",
       {"a.txt", "b.txt"},
       Action::usageError,
       std::nullopt,
       std::string("typetrial: extra operand 'b.txt'\n") + kTryHelp,
       2},
  };
  for (const auto& c : cases) {
    const CommandLine read = readCommandLine(c.arguments);
    EXPECT_EQ(read.action, c.action) << c.name;
    // Compared for errors too: with two files, even the first one must not be kept.
    EXPECT_EQ(read.sampleFile, c.sampleFile) << c.name;
    if (!c.text.empty()) {
      EXPECT_EQ(read.text, c.text) << c.name;
    }
    EXPECT_EQ(read.exitStatus, c.exitStatus) << c.name;
  }
}

TEST(CommandLine, HelpNamesTheFileAndTheOptions) {
  const std::string help = readCommandLine({"--help"}).text;
  // rfind() with position 0 can match only at the very start, so this tells whether the help
  // begins with the usage line.
  EXPECT_EQ(help.rfind("Usage: typetrial [FILE]\n", 0), 0u) << help;
  EXPECT_NE(help.find("file.txt"), std::string::npos);
  EXPECT_NE(help.find("--help"), std::string::npos);
  EXPECT_NE(help.find("--version"), std::string::npos);
  EXPECT_EQ(help.back(), '\n');
}

}  // namespace
