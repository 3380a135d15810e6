#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace startup {
class Translations;
}

// typetrial [--line N] [--no-history] [--drill] [FILE | --lesson NAME],
// typetrial --lessons or typetrial --export-history FILE: what the command
// line asks for, read the GNU way. Long options may be cut to any
// unambiguous start ("--vers"); "--" ends the options, so a file named "-x"
// is given as "-- -x". Qt's standard options (-style fusion, -platform
// offscreen, -reverse, ...) are taken as in any Qt program and handed on to
// QApplication; after "--" nothing is Qt's.
struct CommandLine {
  enum class Action { run, help, version, lessons, usageError, exportHistory };

  Action action = Action::run;
  // For run: the sample file; none for file.txt in the working directory.
  std::optional<std::string> sampleFile;
  // For help, version and lessons, the text for standard output (lessons:
  // a lesson a line, its name, spaces, its title); for a usage error,
  // the text for standard error. Each ends with a line end.
  std::string text;
  // What the program exits with when it does not run: 0, or 2 for a usage
  // error.
  int exitStatus = 0;
  // For run: Qt's options with their values, in their order, for QApplication.
  std::vector<std::string> qtArguments;
  // For run: whether a Qt option chose the platform or the X display, so the
  // display variables need not name one.
  bool displayChosen = false;
  // For run: the line to start on (from 1); none for the first.
  std::optional<std::size_t> line;
  // For run: record no trial in the history.
  bool noHistory = false;
  // For run: the lesson to start on, a name of lessons::course(); its file
  // is the sample file then, and no FILE is given.
  std::optional<std::string> lesson;
  // For run: start on a drill of the weak keys instead of the file's line.
  bool drill = false;
  // For exportHistory: the file to write, "-" for standard output.
  std::string exportFile;
};

// arguments: the command line without the program's name; its answers in
// the language of translations (none: in English).
CommandLine readCommandLine(const std::vector<std::string_view>& arguments,
                            const startup::Translations* translations = nullptr);
