/*
 * Checks where the user's files go: bestLogPath() for the log and dataHome() for the data folder.
 * Each table row sets the environment through ScopedEnv, calls the function and compares the path.
 * Where HOME gives no answer, the expected path is built from the account entry that accountHome()
 * reads. The case with no home at all runs in a child process, because it gives up the user id.
 */
#include "os/user_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "child_process.h"
#include "scoped_env.h"

namespace os {
namespace {

using fixture::ScopedEnv;

// Looks up the real user id and returns an empty string when it has no entry. The tests assert
// that the result is not empty before they call back() on it.
std::string accountHome() {
  const passwd* entry = ::getpwuid(::getuid());
  return entry != nullptr ? entry->pw_dir : "";
}

TEST(BestLogPath, HomeOrTheAccountsHome) {
  const std::string account = accountHome();
  ASSERT_FALSE(account.empty());
  // A slash is added only where the home lacks one: "/" gives "/best.txt", not "//best.txt".
  const std::string accountLog = account + (account.back() == '/' ? "" : "/") + "best.txt";
  const struct {
    const char* name;
    std::optional<std::string> home;
    std::string log;
  } cases[] = {
      {"HOME", "/home/ann", "/home/ann/best.txt"},
      {"HOME with a final slash", "/home/ann/", "/home/ann/best.txt"},
      {"HOME is the root", "/", "/best.txt"},
      {"HOME empty", "", accountLog},
      {"HOME unset", std::nullopt, accountLog},
  };
  for (const auto& c : cases) {
    const ScopedEnv home("HOME", c.home);
    EXPECT_EQ(bestLogPath(), c.log) << c.name;
  }
}

// A user id that no account has, with HOME unset, leaves nowhere for the log.
TEST(BestLogPath, NoHomeAtAllMeansNoLog) {
  constexpr uid_t kUnassigned = 2'000'000'000;
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to take an unassigned user id";
  if (::getpwuid(kUnassigned) != nullptr) GTEST_SKIP() << "the user id is assigned here";
  const ScopedEnv home("HOME", std::nullopt);
  // setuid() called as root changes the real, effective and saved ids for good, so only the child
  // may do it. Its outcome comes back as a string for the parent to compare.
  const std::string report = fixture::inChild([&] {
    if (::setuid(kUnassigned) != 0) return std::string("setuid failed");
    const std::optional<std::string> log = bestLogPath();
    return log ? *log : std::string("no log");
  });
  EXPECT_EQ(report, "no log");
}

// An absolute XDG_DATA_HOME wins over HOME and loses its final slashes, except that the root stays
// "/". Unset, empty or relative values fall back to .local/share under the home.
TEST(DataHome, XdgDataHomeWhenAbsoluteElseTheHomes) {
  const std::string account = accountHome();
  ASSERT_FALSE(account.empty());
  const struct {
    const char* name;
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::string data;
  } cases[] = {
      {"XDG_DATA_HOME", "/srv/ann/data", "/home/ann", "/srv/ann/data"},
      {"XDG_DATA_HOME with final slashes", "/srv/ann/data//", "/home/ann", "/srv/ann/data"},
      {"XDG_DATA_HOME is the root", "/", "/home/ann", "/"},
      {"XDG_DATA_HOME unset", std::nullopt, "/home/ann", "/home/ann/.local/share"},
      {"XDG_DATA_HOME empty", "", "/home/ann/", "/home/ann/.local/share"},
      // Relative: not the folder the program happens to start in.
      {"XDG_DATA_HOME relative", "data", "/home/ann", "/home/ann/.local/share"},
      {"XDG_DATA_HOME relative with a dot", "./data", "/home/ann", "/home/ann/.local/share"},
      // Bytes that are no UTF-8 (Latin-1 e-acute) stay the bytes they were.
      {"XDG_DATA_HOME not UTF-8", "/srv/caf\xE9/data", "/home/ann", "/srv/caf\xE9/data"},
      {"HOME not UTF-8", std::nullopt, "/home/caf\xE9", "/home/caf\xE9/.local/share"},
      {"HOME unset", std::nullopt, std::nullopt,
       account + (account.back() == '/' ? "" : "/") + ".local/share"},
  };
  for (const auto& c : cases) {
    // Both variables are set or unset in every row, so the values of the session running the test
    // cannot decide the result.
    const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    const ScopedEnv home("HOME", c.home);
    EXPECT_EQ(dataHome(), c.data) << c.name;
  }
}

}  // namespace
}  // namespace os
