/*
 * Checks how readCommandLine turns the arguments that follow the program's name into a
 * CommandLine: an action, the fields that go with it, and for an answer or a refusal the text and
 * the exit status. The tables hold one command line a row, and a loop below each table reads the
 * row and compares the fields that matter there. The rows' names go into the failure messages, and
 * since the checks are EXPECT ones, a failing row does not hide those after it. The tests share
 * only constants, so they can run in any order. The lesson listing is compared with what
 * lessons::course() returns.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include "lessons/course.h"

namespace {

using Action = CommandLine::Action;

// The second line of the usage errors below, with its newline. It is a char array, so a row that
// puts it after a message must make the message a std::string first: two arrays cannot be joined
// with +.
constexpr char kTryHelp[] = "Try 'typetrial --help' for more information.\n";

// Covers the GNU conventions: a long option may be cut short while it stays unique, "--" ends the
// options, a lone "-" is an operand, and the first option that answers wins, so "--version
// --bogus" gives the version and never complains about the second.
TEST(CommandLine, ArgumentsGnuWay) {
  const struct {
    const char* name;
    // Without the program's name: an empty list stands for the program started bare.
    std::vector<std::string_view> arguments;
    Action action;
    // No value and an empty value are different results: {} leaves it unset, while {""} must give
    // a file whose name is empty.
    std::optional<std::string> sampleFile;
    std::string text;  // empty: not compared
    // 0 for a run, the help and the version, 2 for a usage error.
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
      // Told back byte for byte, though the message is translated text.
      {"a name in Latin-1",
       {"a.txt", "caf\xE9.txt"},
       Action::usageError,
       std::nullopt,
       std::string("typetrial: extra operand 'caf\xE9.txt'\n") + kTryHelp,
       2},
  };
  for (const auto& c : cases) {
    const CommandLine read = readCommandLine(c.arguments);
    EXPECT_EQ(read.action, c.action) << c.name;
    EXPECT_EQ(read.sampleFile, c.sampleFile) << c.name;
    // The row "help" leaves its text empty because HelpNamesTheFileAndTheOptions looks into that
    // text. A row that runs leaves it empty too, so a text set there goes unnoticed here.
    if (!c.text.empty()) {
      EXPECT_EQ(read.text, c.text) << c.name;
    }
    EXPECT_EQ(read.exitStatus, c.exitStatus) << c.name;
  }
}

// Qt's own options go to QApplication with their values, wherever they stand
// before "--"; after it every argument is the program's.
TEST(CommandLine, QtOptionsAreQtsBeforeTheEndOfOptions) {
  using Strings = std::vector<std::string>;
  const struct {
    const char* name;
    std::vector<std::string_view> arguments;
    // The program's own file, once Qt's options and their values are taken out: in "-style fusion
    // a.txt" the word "fusion" must not be mistaken for it.
    std::optional<std::string> sampleFile;
    // In the order and spelling given: "-style fusion" stays two strings and "-style=fusion" stays
    // one.
    Strings qtArguments;
    // True in the rows that hold -platform or -display before "--"; a style or mirroring alone
    // leaves it false.
    bool displayChosen;
  } cases[] = {
      {"style, platform and mirroring with a file",
       {"-style", "fusion", "-platform", "offscreen", "-reverse", "a.txt"},
       "a.txt",
       {"-style", "fusion", "-platform", "offscreen", "-reverse"},
       true},
      {"after the file", {"a.txt", "-style", "fusion"}, "a.txt", {"-style", "fusion"}, false},
      {"style with =", {"-style=fusion"}, std::nullopt, {"-style=fusion"}, false},
      {"the X display", {"-display", ":1"}, std::nullopt, {"-display", ":1"}, true},
      // The file "-reverse", and a window that is not mirrored.
      {"after --", {"--", "-reverse"}, "-reverse", {}, false},
      {"before and after --", {"-reverse", "--", "-style"}, "-style", {"-reverse"}, false},
      // A value is taken as it is, even one that looks like an option.
      {"a value with a dash",
       {"-qwindowtitle", "-x-"},
       std::nullopt,
       {"-qwindowtitle", "-x-"},
       false},
  };
  for (const auto& c : cases) {
    const CommandLine read = readCommandLine(c.arguments);
    // The text is printed as well, since a row wrongly refused carries the reason in it.
    EXPECT_EQ(read.action, Action::run) << c.name << ": " << read.text;
    EXPECT_EQ(read.sampleFile, c.sampleFile) << c.name;
    EXPECT_EQ(read.qtArguments, c.qtArguments) << c.name;
    EXPECT_EQ(read.displayChosen, c.displayChosen) << c.name;
  }
}

// Qt's options follow stricter rules than the program's own: a single dash, the whole name, and
// "=" only for some. What does not match is read as a cluster of short options, so
// "-platform=offscreen" is refused by its first letter, 'p'. A value that is missing is an error
// even when "--" follows, because "--" still ends the options.
TEST(CommandLine, QtOptionsAnsweredOrRefused) {
  const struct {
    const char* name;
    std::vector<std::string_view> arguments;
    Action action;
    std::string text;  // empty: not compared
  } cases[] = {
      {"help after a Qt option", {"-platform", "offscreen", "--help"}, Action::help, ""},
      {"version after a Qt option", {"-reverse", "--version"}, Action::version, ""},
      {"a value missing at the end",
       {"-style"},
       Action::usageError,
       std::string("typetrial: option '-style' requires an argument\n") + kTryHelp},
      {"-- is never a value",
       {"-style", "--", "a.txt"},
       Action::usageError,
       std::string("typetrial: option '-style' requires an argument\n") + kTryHelp},
      {"= only where QApplication takes it",
       {"-platform=offscreen"},
       Action::usageError,
       std::string("typetrial: invalid option -- 'p'\n") + kTryHelp},
      {"Qt's options are single-dash", {"--reverse"}, Action::usageError, ""},
      {"no option is cut short", {"-rev"}, Action::usageError, ""},
  };
  for (const auto& c : cases) {
    const CommandLine read = readCommandLine(c.arguments);
    EXPECT_EQ(read.action, c.action) << c.name;
    if (!c.text.empty()) {
      EXPECT_EQ(read.text, c.text) << c.name;
    }
  }
}

// Looks for fragments instead of comparing the whole text, so the descriptions can be reworded
// freely, but an option dropped from the help fails.
TEST(CommandLine, HelpNamesTheFileAndTheOptions) {
  const std::string help = readCommandLine({"--help"}).text;
  // Searching backwards from position 0 can match only at position 0, so this says that the help
  // starts with the usage line; a match further on would give npos.
  EXPECT_EQ(help.rfind("Usage: typetrial [--line N] [--no-history] [FILE]\n", 0), 0u) << help;
  EXPECT_NE(help.find("file.txt"), std::string::npos);
  EXPECT_NE(help.find("--help"), std::string::npos);
  EXPECT_NE(help.find("--version"), std::string::npos);
  for (const char* qtOption : {"-platform NAME", "-style NAME", "-reverse", "-display DISPLAY"}) {
    EXPECT_NE(help.find(qtOption), std::string::npos) << qtOption;
  }
  EXPECT_NE(help.find("--line N"), std::string::npos);
  EXPECT_NE(help.find("--no-history"), std::string::npos);
  // The newlines at both ends make this a whole line of its own, not a part of a longer one.
  EXPECT_NE(help.find("\n  or:  typetrial --export-history FILE\n"), std::string::npos);
  for (const char* option : {"--lesson NAME", "--lessons", "--drill"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(help.back(), '\n');
}

// The file may come as the next argument or after "=", where spaces belong to the name. A "-" is
// passed on as it is, so the caller has to recognise it as standard output.
TEST(CommandLine, ExportHistory) {
  const struct {
    const char* name;
    std::vector<std::string_view> arguments;
    std::string file;   // the file to write, for an export
    std::string error;  // for a usage error, its first line
  } cases[] = {
      {"to a file", {"--export-history", "out.csv"}, "out.csv", ""},
      {"to standard output", {"--export-history", "-"}, "-", ""},
      {"after =", {"--export-history=a b.csv"}, "a b.csv", ""},
      {"cut short", {"--exp", "out.csv"}, "out.csv", ""},
      {"no file",
       {"--export-history"},
       "",
       "typetrial: option '--export-history' requires an argument"},
      // An export reads no sample.
      {"a sample beside it",
       {"--export-history", "out.csv", "lessons.txt"},
       "",
       "typetrial: extra operand 'lessons.txt'"},
  };
  for (const auto& c : cases) {
    const CommandLine read = readCommandLine(c.arguments);
    // The error column chooses the branch: a row without one must be an export. In the error rows
    // the file column is only a filler and is not compared.
    if (c.error.empty()) {
      EXPECT_EQ(read.action, Action::exportHistory) << c.name;
      EXPECT_EQ(read.exportFile, c.file) << c.name;
    } else {
      EXPECT_EQ(read.action, Action::usageError) << c.name;
      EXPECT_EQ(read.text, c.error + "\n" + kTryHelp) << c.name;
    }
  }
}

// The value of --line is the next argument whatever it looks like, so "--line --help" is a bad
// number and not a call for help. Lines count from 1, and a number too large for std::size_t is
// refused, not wrapped round. Given twice, the last one wins: 2 and then 5 gives 5.
TEST(CommandLine, LineAndNoHistory) {
  const struct {
    const char* name;
    std::vector<std::string_view> arguments;
    Action action;
    // Unset when --line is not given, which no number could say as clearly, 0 being refused.
    std::optional<std::size_t> line;
    bool noHistory;
    std::optional<std::string> sampleFile;
    std::string error;  // for a usage error, its first line
  } cases[] = {
      {"neither", {"a.txt"}, Action::run, std::nullopt, false, "a.txt", ""},
      {"line as the next argument", {"--line", "3", "a.txt"}, Action::run, 3, false, "a.txt", ""},
      {"line after =", {"a.txt", "--line=12"}, Action::run, 12, false, "a.txt", ""},
      {"line cut short", {"--li", "2"}, Action::run, 2, false, std::nullopt, ""},
      {"the last line given counts",
       {"--line=2", "--line=5"},
       Action::run,
       5,
       false,
       std::nullopt,
       ""},
      {"no history", {"--no-history", "a.txt"}, Action::run, std::nullopt, true, "a.txt", ""},
      {"no history cut short", {"--no"}, Action::run, std::nullopt, true, std::nullopt, ""},
      {"both", {"--no-history", "--line", "7"}, Action::run, 7, true, std::nullopt, ""},
      {"a value that looks like an option",
       {"--line", "--help"},
       Action::usageError,
       std::nullopt,
       false,
       std::nullopt,
       "typetrial: invalid line number '--help'"},
      {"line 0",
       {"--line", "0"},
       Action::usageError,
       std::nullopt,
       false,
       std::nullopt,
       "typetrial: invalid line number '0'"},
      {"a negative line",
       {"--line=-1"},
       Action::usageError,
       std::nullopt,
       false,
       std::nullopt,
       "typetrial: invalid line number '-1'"},
      {"not a number",
       {"--line", "2x"},
       Action::usageError,
       std::nullopt,
       false,
       std::nullopt,
       "typetrial: invalid line number '2x'"},
      {"empty",
       {"--line="},
       Action::usageError,
       std::nullopt,
       false,
       std::nullopt,
       "typetrial: invalid line number ''"},
      {"too large to hold",
       {"--line", "99999999999999999999999"},
       Action::usageError,
       std::nullopt,
       false,
       std::nullopt,
       "typetrial: invalid line number '99999999999999999999999'"},
      {"no value",
       {"a.txt", "--line"},
       Action::usageError,
       std::nullopt,
       false,
       std::nullopt,
       "typetrial: option '--line' requires an argument"},
      {"no history with a value",
       {"--no-history=yes"},
       Action::usageError,
       std::nullopt,
       false,
       std::nullopt,
       "typetrial: option '--no-history' doesn't allow an argument"},
      {"after -- a file", {"--", "--line"}, Action::run, std::nullopt, false, "--line", ""},
  };
  for (const auto& c : cases) {
    const CommandLine read = readCommandLine(c.arguments);
    EXPECT_EQ(read.action, c.action) << c.name;
    // After a usage error the line, the history flag and the file are left unchecked, so those
    // columns are fillers in the error rows.
    if (c.action == Action::run) {
      EXPECT_EQ(read.line, c.line) << c.name;
      EXPECT_EQ(read.noHistory, c.noHistory) << c.name;
      EXPECT_EQ(read.sampleFile, c.sampleFile) << c.name;
    } else {
      EXPECT_EQ(read.text, c.error + "\n" + kTryHelp) << c.name;
      EXPECT_EQ(read.exitStatus, 2) << c.name;
    }
  }
}

// --lessons lists the course, a lesson a line, its name in a column of its
// own, then its title.
TEST(CommandLine, LessonsListTheCourse) {
  const CommandLine read = readCommandLine({"--lessons"});
  EXPECT_EQ(read.action, Action::lessons);
  EXPECT_EQ(read.exitStatus, 0);
  std::string expected;
  // The listing must keep the course's own order, as the lines are joined in it and compared as
  // one string.
  for (const lessons::Lesson& lesson : lessons::course()) {
    // A copy, because resize changes it. It pads with spaces, "home-row" getting ten after its
    // eight letters, but it would also cut a name longer than 18, so a longer name in the course
    // needs a wider column here.
    std::string name = lesson.name;
    name.resize(18, ' ');  // "c-m-comma-period", the longest, and two spaces
    expected += name + lesson.title + '\n';
  }
  EXPECT_EQ(read.text, expected);
  // Written out by hand, so the layout is also pinned without the loop above, and with it the
  // lesson that comes first.
  EXPECT_EQ(read.text.substr(0, read.text.find('\n')), "home-row          Home row");
}

// An exact name wins over a longer one that starts with it, so --lesson is never ambiguous, while
// --less fits two options and is refused. "--dr" is enough for --drill, as nothing else starts so.
TEST(CommandLine, LessonAndDrill) {
  const struct {
    const char* name;
    std::vector<std::string_view> arguments;
    Action action;
    // Compared in the error rows too: "--lesson g-h a.txt" must end with no lesson set, although a
    // valid one was read before the extra file was met.
    std::optional<std::string> lesson;
    bool drill;
    // The hint is part of the row here and not added by the loop, because the message about an
    // unknown lesson comes without it. Empty means not compared; the listing itself is checked in
    // LessonsListTheCourse.
    std::string text;  // for an answer, all of it
  } cases[] = {
      {"a lesson", {"--lesson", "g-h"}, Action::run, "g-h", false, ""},
      {"a lesson after =", {"--lesson=x-z-slash"}, Action::run, "x-z-slash", false, ""},
      // The whole name of one option is never the start of another's.
      {"--lesson is not --lessons cut short", {"--lesson", "e-i"}, Action::run, "e-i", false, ""},
      {"a drill", {"--drill", "a.txt"}, Action::run, std::nullopt, true, ""},
      {"a drill of a lesson", {"--dr", "--lesson", "words"}, Action::run, "words", true, ""},
      {"the lessons listed, whatever else",
       {"a.txt", "--lessons"},
       Action::lessons,
       std::nullopt,
       false,
       ""},
      // One line, as the line past the end of a file is told.
      {"no such lesson",
       {"--lesson", "home"},
       Action::usageError,
       std::nullopt,
       false,
       "typetrial: there is no lesson 'home'; 'typetrial --lessons' lists them\n"},
      {"a lesson and a file",
       {"--lesson", "g-h", "a.txt"},
       Action::usageError,
       std::nullopt,
       false,
       std::string("typetrial: extra operand 'a.txt'\n") + kTryHelp},
      {"no lesson named",
       {"--lesson"},
       Action::usageError,
       std::nullopt,
       false,
       std::string("typetrial: option '--lesson' requires an argument\n") + kTryHelp},
      {"--less is either",
       {"--less"},
       Action::usageError,
       std::nullopt,
       false,
       std::string("typetrial: option '--less' is ambiguous\n") + kTryHelp},
      {"--l is any of three",
       {"--l", "2"},
       Action::usageError,
       std::nullopt,
       false,
       std::string("typetrial: option '--l' is ambiguous\n") + kTryHelp},
      {"a drill takes no value",
       {"--drill=q"},
       Action::usageError,
       std::nullopt,
       false,
       std::string("typetrial: option '--drill' doesn't allow an argument\n") + kTryHelp},
  };
  for (const auto& c : cases) {
    const CommandLine read = readCommandLine(c.arguments);
    EXPECT_EQ(read.action, c.action) << c.name << ": " << read.text;
    EXPECT_EQ(read.lesson, c.lesson) << c.name;
    EXPECT_EQ(read.drill, c.drill) << c.name;
    if (!c.text.empty()) {
      EXPECT_EQ(read.text, c.text) << c.name;
    }
    // Worked out from the action, so the table needs no column for it: both a run and the listing
    // of lessons expect 0.
    EXPECT_EQ(read.exitStatus, c.action == Action::usageError ? 2 : 0) << c.name;
  }
}

}  // namespace
