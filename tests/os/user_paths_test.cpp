/*
 * Checks that bestLogPath puts best.txt in the folder named by HOME, falls back to the account's
 * home when HOME is empty or unset, and gives no path when neither exists. ScopedEnv sets HOME for
 * each case. The change of user runs through inChild, since a process that gives up root with
 * setuid cannot take it back.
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

std::string accountHome() {
  const passwd* entry = ::getpwuid(::getuid());
  return entry != nullptr ? entry->pw_dir : "";
}

TEST(BestLogPath, HomeOrTheAccountsHome) {
  const std::string account = accountHome();
  ASSERT_FALSE(account.empty());
  // The slash is added only where it is missing: "/root" gives "/root/best.txt", while "/" gives
  // "/best.txt".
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
  const std::string report = fixture::inChild([&] {
    // Called by root, this changes the real user id as well as the effective one, so a lookup by
    // either finds no account.
    if (::setuid(kUnassigned) != 0) return std::string("setuid failed");
    const std::optional<std::string> log = bestLogPath();
    return log ? *log : std::string("no log");
  });
  EXPECT_EQ(report, "no log");
}

}  // namespace
}  // namespace os
