#include "os/file_exists.h"

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <string>

#include "child_process.h"
#include "temp_dir.h"

namespace os {
namespace {

using fixture::inChild;
using fixture::TempDir;

TEST(FileExists, KindsOfEntry) {
  const TempDir dir;
  const std::string file = dir.write("best.txt", "");
  ASSERT_EQ(::mkdir(dir.file("folder").c_str(), 0755), 0);
  ASSERT_EQ(::symlink(file.c_str(), dir.file("to-file").c_str()), 0);
  ASSERT_EQ(::symlink(dir.file("folder").c_str(), dir.file("to-folder").c_str()), 0);
  // The target is never created, so following this link finds nothing.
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
      {"a file where a folder should be", file + "/best.txt", false},
      {"a device", "/dev/full", true},
      {"empty path", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(fileExists(c.path), c.exists) << c.name;
}

// Where stat fails for a cause other than a missing entry, the test still
// answers: the log is not there as far as the program can tell, so a close
// goes on without it. Each runs in a child, which leaves root for the folder
// that cannot be searched, since permission bits do not deny root.
TEST(FileExists, AnEntryTheSystemWillNotTellAboutIsAbsent) {
  const TempDir dir;
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  const std::string file = dir.write("best.txt", "");
  ASSERT_EQ(::symlink("loop", dir.file("loop").c_str()), 0);
  ASSERT_EQ(::symlink("there", dir.file("back").c_str()), 0);
  ASSERT_EQ(::symlink("back", dir.file("there").c_str()), 0);
  ASSERT_EQ(::mkdir(dir.file("locked").c_str(), 0700), 0);
  dir.write("locked/best.txt", "");
  const struct {
    const char* name;
    std::string path;
    bool asNobody;
  } cases[] = {
      {"a symlink to itself (ELOOP)", dir.file("loop"), false},
      {"two symlinks to each other (ELOOP)", dir.file("back"), false},
      {"a folder of the path a symlink loop (ELOOP)", dir.file("loop") + "/best.txt", false},
      {"a path longer than PATH_MAX (ENAMETOOLONG)", "/" + std::string(PATH_MAX, 'a') + "/best.txt",
       false},
      {"a name longer than NAME_MAX (ENAMETOOLONG)", dir.file(std::string(NAME_MAX + 1, 'b')),
       false},
      {"a file where a folder should be (ENOTDIR)", file + "/best.txt", false},
      {"in a folder that cannot be searched (EACCES)", dir.file("locked/best.txt"), true},
  };
  for (const auto& c : cases) {
    const std::string answer = inChild([&] {
      if (c.asNobody) fixture::becomeNobody();
      return std::string(fileExists(c.path) ? "exists" : "absent");
    });
    EXPECT_EQ(answer, "absent") << c.name;
  }
  // The same entry that root may search is there: the case above is the
  // folder's bits, not the file.
  EXPECT_TRUE(fileExists(dir.file("locked/best.txt")));
}

// Midnight UTC of a calendar date. tm counts years from 1900 and months from 0, so (1975, 6, 1) is
// stored as 75, 5, 1; timegm reads it as UTC, whatever the machine's time zone.
std::time_t utcTime(int year, int month, int day) {
  std::tm utc{};
  utc.tm_year = year - 1900;
  utc.tm_mon = month - 1;
  utc.tm_mday = day;
  return ::timegm(&utc);
}

// Archives, reproducible builds and package managers leave files dated 1970,
// and some tools far in the future: a log is a log whatever its date.
TEST(FileExists, AnyLastWriteDateCounts) {
  const struct {
    const char* name;
    std::time_t lastWrite;
  } cases[] = {
      {"the epoch", 0},
      {"1975", utcTime(1975, 6, 1)},
      {"last day of 1979", utcTime(1979, 12, 31)},
      {"2024", utcTime(2024, 3, 15)},
      {"2108", utcTime(2108, 1, 1)},
      {"2200", utcTime(2200, 1, 1)},
      {"before the epoch", -86400},
  };
  const TempDir dir;
  const std::string path = dir.write("best.txt", "");
  std::string unheld;
  for (const auto& c : cases) {
    const timeval times[2] = {{c.lastWrite, 0}, {c.lastWrite, 0}};
    ASSERT_EQ(::utimes(path.c_str(), times), 0) << c.name;
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // A successful utimes does not prove the date was kept, so it is read back; a changed date
    // would test some other case than the one named.
    if (status.st_mtime != c.lastWrite) {
      unheld += std::string(" ") + c.name + ";";
      continue;
    }
    EXPECT_TRUE(fileExists(path)) << c.name;
  }
  // Skips only after the loop, so the dates that did hold have all been checked.
  if (!unheld.empty()) GTEST_SKIP() << "this file system cannot hold the dates:" << unheld;
}

}  // namespace
}  // namespace os
