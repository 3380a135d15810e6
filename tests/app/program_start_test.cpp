// The built program started as a user starts it, without a display: what it
// says, how it ends, and that it never aborts.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern char** environ;

namespace {

constexpr char kNoDisplay[] = "typetrial: cannot connect to a display: ";

struct Outcome {
  std::string out;
  std::string err;
  // The exit status, or 128 + the signal that ended it.
  int status = -1;
};

std::string readAll(int fd) {
  std::string text;
  char chunk[4096];
  for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) text.append(chunk, std::size_t(n));
  return text;
}

// Runs the program with arguments, with the environment of the test less
// the variables that name a display, a platform or a language (so it speaks
// English unless extra says otherwise), plus extra.
Outcome runProgram(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& extra) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable(*entry);
    const std::string_view name = variable.substr(0, variable.find('='));
    if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM" ||
        name == "LANGUAGE" || name == "LC_ALL" || name == "LC_MESSAGES" || name == "LANG") {
      continue;
    }
    environment.emplace_back(variable);
  }
  environment.insert(environment.end(), extra.begin(), extra.end());
  std::vector<std::string> argv{TYPETRIAL_PROGRAM};
  argv.insert(argv.end(), arguments.begin(), arguments.end());

  const auto pointers = [](std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
  };
  std::vector<char*> argp = pointers(argv);
  std::vector<char*> envp = pointers(environment);

  int out[2];
  int err[2];
  EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
  EXPECT_EQ(::pipe2(err, O_CLOEXEC), 0);
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  ::posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(err[1]);
  Outcome run;
  EXPECT_EQ(spawned, 0) << std::strerror(spawned);
  if (spawned == 0) {
    // Small outputs, far below a pipe's buffer: one after the other is safe.
    run.out = readAll(out[0]);
    run.err = readAll(err[0]);
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  }
  ::close(out[0]);
  ::close(err[0]);
  return run;
}

bool isOneLine(const std::string& text) {
  return !text.empty() && text.find('\n') == text.size() - 1;
}

TEST(ProgramStart, WithoutADisplay) {
  const Outcome run = runProgram({}, {});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, std::string(kNoDisplay) + "DISPLAY and WAYLAND_DISPLAY are unset\n");
  EXPECT_EQ(run.out, "");
}

// Where Qt itself finds no way to a display it would abort; the program
// tells Qt's reason on one line and ends with 1.
TEST(ProgramStart, QtsReasonWhenNoPlatformStarts) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::string reasonHolds;
  } cases[] = {
      {"an X display without a server", {}, {"DISPLAY=:65000"}, ":65000"},
      {"the option -display", {"-display", ":65001"}, {}, ":65001"},
      {"a platform forced by the environment", {}, {"QT_QPA_PLATFORM=xcb"}, "display"},
      {"a platform that does not exist", {"-platform", "bogus"}, {}, "bogus"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = runProgram(c.arguments, c.environment);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind(kNoDisplay, 0), 0u) << run.err;
    EXPECT_TRUE(isOneLine(run.err)) << run.err;
    EXPECT_NE(run.err.find(c.reasonHolds), std::string::npos) << run.err;
  }
}

// --help and --version answer without a display, Qt's options beside them.
TEST(ProgramStart, HelpAndVersionNeedNoDisplay) {
  const struct {
    std::vector<std::string> arguments;
    std::string outStart;
  } cases[] = {
      {{"--help"}, "Usage: typetrial [--line N] [--no-history] [FILE]\n"},
      {{"--version"}, "typetrial "},
      {{"-platform", "xcb", "-style", "fusion", "--version"}, "typetrial "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const Outcome run = runProgram(c.arguments, {});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind(c.outStart, 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
  }
}

// In the user's language, as QLocale reads it from LANGUAGE or the locale's
// variables, before any application exists: the help, a usage error, a
// count told in its plural form and the line for no display. The locale
// need not be installed for its language to be read.
TEST(ProgramStart, AnswersInTheUsersLanguage) {
  const std::string oneLine = ::testing::TempDir() + "typetrial_one_line.txt";
  const std::string twoLines = ::testing::TempDir() + "typetrial_two_lines.txt";
  for (const auto& [path, text] : {std::pair{oneLine, "a\n"}, std::pair{twoLines, "a\nb\n"}}) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs(text, file);
    std::fclose(file);
  }
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    int status;
    std::string outStart;
    std::string err;
  } cases[] = {
      {"German help by LANGUAGE",
       {"--help"},
       {"LANGUAGE=de"},
       0,
       "Aufruf: typetrial [--line N] [--no-history] [DATEI]\n  oder: typetrial [OPTION]... "
       "--lesson NAME\n",
       ""},
      {"German help by LANG", {"--help"}, {"LANG=de_DE.UTF-8"}, 0, "Aufruf: typetrial ", ""},
      {"LANGUAGE before LANG",
       {"--help"},
       {"LANG=de_DE.UTF-8", "LANGUAGE=ru"},
       0,
       "Использование: typetrial ",
       ""},
      {"a language without a translation is English",
       {"--help"},
       {"LANGUAGE=ja", "LANG=ja_JP.UTF-8"},
       0,
       "Usage: typetrial ",
       ""},
      {"a usage error in Polish",
       {"--bogus"},
       {"LANGUAGE=pl"},
       2,
       "",
       "typetrial: nierozpoznana opcja „--bogus”\nPolecenie „typetrial --help” wyświetli więcej "
       "informacji.\n"},
      {"one line in Russian",
       {"--line", "5", oneLine},
       {"LANGUAGE=ru"},
       2,
       "",
       "typetrial: строка 5 находится за концом «" + oneLine + "», в котором 1 строка\n"},
      {"two lines in Russian",
       {"--line", "5", twoLines},
       {"LANGUAGE=ru"},
       2,
       "",
       "typetrial: строка 5 находится за концом «" + twoLines + "», в котором 2 строки\n"},
      {"one line in English",
       {"--line", "5", oneLine},
       {},
       2,
       "",
       "typetrial: line 5 is past the end of '" + oneLine + "', which has 1 line\n"},
      {"two lines in English",
       {"--line", "5", twoLines},
       {},
       2,
       "",
       "typetrial: line 5 is past the end of '" + twoLines + "', which has 2 lines\n"},
      {"no display in French",
       {},
       {"LANGUAGE=fr"},
       1,
       "",
       "typetrial : impossible de se connecter à un affichage : DISPLAY et WAYLAND_DISPLAY ne sont "
       "pas définies\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = runProgram(c.arguments, c.environment);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out.rfind(c.outStart, 0), 0u) << run.out;
    EXPECT_EQ(run.err, c.err);
  }
}

// The lessons answer without a display too: the list, a lesson that is not
// there, and a lesson of the build tree found (its file named by --line
// past its end, which is told before any window).
TEST(ProgramStart, LessonsNeedNoDisplay) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string out;  // its first line
    std::string err;
  } cases[] = {
      {{"--lessons"}, 0, "home-row          Home row\n", ""},
      {{"--lesson", "homerow"},
       2,
       "",
       "typetrial: there is no lesson 'homerow'; 'typetrial --lessons' lists them\n"},
      {{"--lesson", "home-row", "--line", "13"},
       2,
       "",
       "typetrial: line 13 is past the end of '" TYPETRIAL_LESSONS_BUILD_DIR
       "/home-row.txt', which has 12 lines\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    const Outcome run = runProgram(c.arguments, {});
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
