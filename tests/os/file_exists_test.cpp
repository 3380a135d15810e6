#include "os/file_exists.h"

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>

#include "scoped_env.h"
#include "temp_dir.h"

namespace os {
namespace {

using fixture::TempDir;

TEST(FileExists, KindsOfEntry) {
  const TempDir dir;
  const std::string file = dir.write("best.txt", "");
  ASSERT_EQ(::mkdir(dir.file("folder").c_str(), 0755), 0);
  ASSERT_EQ(::symlink(file.c_str(), dir.file("to-file").c_str()), 0);
  ASSERT_EQ(::symlink(dir.file("folder").c_str(), dir.file("to-folder").c_str()), 0);
  ASSERT_EQ(::symlink(dir.file("gone").c_str(), dir.file("dangling").c_str()), 0);
  const struct {
    const char* name;
    std::string path;
    bool exists;
  } cases[] = {
      {"an empty file", file, true},
      {"absent", dir.file("absent.txt"), false},
      {"a directory", dir.file("folder"), false},
      {"a symlink to a file", dir.file("to-file"), true},
      {"a symlink to a directory", dir.file("to-folder"), false},
      {"a dangling symlink", dir.file("dangling"), false},
      {"a device", "/dev/full", true},
      {"empty path", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(fileExists(c.path), c.exists) << c.name;
}

std::time_t localTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

std::time_t utcTime(int year, int month, int day, int hour) {
  std::tm utc{};
  utc.tm_year = year - 1900;
  utc.tm_mon = month - 1;
  utc.tm_mday = day;
  utc.tm_hour = hour;
  return ::timegm(&utc);
}

// A time zone for a scope, in effect for localtime_r at once.
class ScopedZone {
 public:
  explicit ScopedZone(const char* zone) : env_(std::in_place, "TZ", zone) { ::tzset(); }
  ~ScopedZone() {
    env_.reset();
    ::tzset();
  }
  ScopedZone(const ScopedZone&) = delete;
  ScopedZone& operator=(const ScopedZone&) = delete;

 private:
  std::optional<fixture::ScopedEnv> env_;
};

// The years count in local time. A zone fourteen hours east of UTC makes a
// UTC date in 1979 a local date in 1980, which shows whether the local date is
// the one taken.
TEST(FileExists, LastWriteDateFrom1980To2107) {
  const ScopedZone zone("EAST-14");
  const struct {
    const char* name;
    std::time_t lastWrite;
    bool exists;
  } cases[] = {
      {"first second of 1980", localTime(1980, 1, 1, 0, 0, 0), true},
      {"last second of 1979", localTime(1979, 12, 31, 23, 59, 59), false},
      {"mid 1979", localTime(1979, 6, 1, 12, 0, 0), false},
      {"1979 in UTC, 1980 here", utcTime(1979, 12, 31, 20), true},
      {"2024", localTime(2024, 3, 15, 12, 0, 0), true},
      {"last second of 2107", localTime(2107, 12, 31, 23, 59, 59), true},
      {"first second of 2108", localTime(2108, 1, 1, 0, 0, 0), false},
  };
  const TempDir dir;
  const std::string path = dir.write("best.txt", "");
  std::string unheld;
  for (const auto& c : cases) {
    const timeval times[2] = {{c.lastWrite, 0}, {c.lastWrite, 0}};
    ASSERT_EQ(::utimes(path.c_str(), times), 0) << c.name;
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    if (status.st_mtime != c.lastWrite) {
      unheld += std::string(" ") + c.name + ";";
      continue;
    }
    EXPECT_EQ(fileExists(path), c.exists) << c.name;
  }
  if (!unheld.empty()) GTEST_SKIP() << "this file system cannot hold the dates:" << unheld;
}

}  // namespace
}  // namespace os
