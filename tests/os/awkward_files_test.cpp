// Files an unlucky or a hostile user puts where the sample or the log should
// be. Each case runs in a child with an alarm, so a step that blocks for good
// fails the case instead of hanging the run, and a signal that ends the
// process shows as an abnormal end.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "os/file_exists.h"
#include "os/io_error.h"
#include "os/text_file.h"
#include "temp_dir.h"

namespace os {
namespace {

using fixture::inChild;
using fixture::outcomeOf;
using fixture::readBytes;
using fixture::TempDir;

constexpr unsigned kHangSeconds = 60;
constexpr char kOld[] = "old\r\n";
constexpr char kLine[] = "25 characters in 5.23 seconds(4.78 cps)";
const std::string kLogged = std::string(kOld) + kLine + "\r\n";

// What the program does with the file: reads the sample from it at start, or
// logs to it at close when it exists.
enum class Step { readSample, logAtClose };

std::string runStep(Step step, const std::string& path) {
  std::string result = "ok";
  const std::string outcome = outcomeOf([&] {
    if (step == Step::readSample) {
      TextFile sample(path);
      sample.openRead();
      const std::string line = sample.readLine();
      sample.close();
      result = line.size() <= 40 ? "'" + line + "'" : std::to_string(line.size()) + " bytes";
      return;
    }
    if (!fileExists(path)) {
      result = "absent";
      return;
    }
    TextFile log(path);
    log.openAppend();
    log.write(kLine);
    log.writeLineEnd();
    log.close();
  });
  return outcome == "ok" ? result : outcome;
}

class AwkwardFiles : public ::testing::Test {
 protected:
  ~AwkwardFiles() override {
    for (const int fd : held_) ::close(fd);
  }

  std::string fifo(const char* name) {
    const std::string path = dir_.file(name);
    EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
    return path;
  }
  // A FIFO with a writer that stays open, having written only written.
  std::string fifoWithSilentWriter(const std::string& written) {
    const std::string path = fifo("file.txt");
    // Read and write: opens at once, and is a writer that never closes.
    const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
    EXPECT_GE(fd, 0);
    held_.push_back(fd);
    EXPECT_EQ(::write(fd, written.data(), written.size()), ssize_t(written.size()));
    return path;
  }
  // A FIFO whose reader never reads and whose buffer is full.
  std::string fifoFull() {
    const std::string path = fifo("best.txt");
    const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
    EXPECT_GE(fd, 0);
    held_.push_back(fd);
    const std::string chunk(4096, '=');
    while (::write(fd, chunk.data(), chunk.size()) > 0) {
    }
    EXPECT_EQ(errno, EAGAIN);
    return path;
  }
  std::string link(const char* name, const char* target) {
    const std::string path = dir_.file(name);
    EXPECT_EQ(::symlink(target, path.c_str()), 0);
    return path;
  }
  // A file of size zero bytes without a line end, sparse so it costs no disk.
  std::string zeros(std::size_t size) {
    const std::string path = dir_.write("file.txt", "");
    EXPECT_EQ(::truncate(path.c_str(), off_t(size)), 0);
    return path;
  }
  std::string datedLog(std::time_t lastWrite) {
    const std::string path = dir_.write("best.txt", kOld);
    const timeval times[2] = {{lastWrite, 0}, {lastWrite, 0}};
    EXPECT_EQ(::utimes(path.c_str(), times), 0);
    return path;
  }
  std::string logInLockedFolder() {
    EXPECT_EQ(::chmod(dir_.path().c_str(), 0755), 0);
    EXPECT_EQ(::mkdir(dir_.file("locked").c_str(), 0700), 0);
    return dir_.write("locked/best.txt", kOld);
  }

  TempDir dir_;
  std::vector<int> held_;
};

std::time_t utcYear(int year) {
  std::tm utc{};
  utc.tm_year = year - 1900;
  utc.tm_mday = 1;
  return ::timegm(&utc);
}

void limitFileSize(rlim_t bytes) {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("setrlimit");
}

TEST_F(AwkwardFiles, NeitherCrashNorHangNorSilence) {
  const std::string tooLong = "/" + std::string(PATH_MAX, 'a');
  const struct Case {
    const char* name;
    std::function<std::string()> make;  // the file's path, once in place
    Step step;
    std::function<void()> inChildFirst;
    std::string outcome;
    // The file's bytes before and after the step; nullopt for what is not a
    // regular file of printable size.
    std::optional<std::string> before;
    std::optional<std::string> after;
  } cases[] = {
      {"sample FIFO whose writer stays silent",
       [&] { return fifoWithSilentWriter(""); },
       Step::readSample,
       {},
       "''",
       {},
       {}},
      {"sample FIFO whose writer wrote half a line",
       [&] { return fifoWithSilentWriter("half"); },
       Step::readSample,
       {},
       "'half'",
       {},
       {}},
      {"sample linked to /dev/zero",
       [&] { return link("file.txt", "/dev/zero"); },
       Step::readSample,
       {},
       "223 File too large",
       {},
       {}},
      {"sample line of exactly the limit",
       [&] { return zeros(TextFile::kMostLineBytes); },
       Step::readSample,
       {},
       std::to_string(TextFile::kMostLineBytes) + " bytes",
       {},
       {}},
      {"sample line one byte over the limit",
       [&] { return zeros(TextFile::kMostLineBytes + 1); },
       Step::readSample,
       {},
       "223 File too large",
       {},
       {}},
      // Read-write, the open would make us the reader and the line vanish.
      {"log FIFO that nobody reads",
       [&] { return fifo("best.txt"); },
       Step::logAtClose,
       {},
       "6 I/O error 6",
       {},
       {}},
      {"log FIFO with a full buffer",
       [&] { return fifoFull(); },
       Step::logAtClose,
       {},
       "32 I/O error 32",
       {},
       {}},
      {"log dated 1970", [&] { return datedLog(0); }, Step::logAtClose, {}, "ok", kOld, kLogged},
      {"log dated 1975",
       [&] { return datedLog(utcYear(1975)); },
       Step::logAtClose,
       {},
       "ok",
       kOld,
       kLogged},
      {"log dated 2200",
       [&] { return datedLog(utcYear(2200)); },
       Step::logAtClose,
       {},
       "ok",
       kOld,
       kLogged},
      // A log the system will not tell about is not there: the close goes on.
      {"log path longer than the system allows",
       [&] { return tooLong + "/best.txt"; },
       Step::logAtClose,
       {},
       "absent",
       {},
       {}},
      {"log name longer than the system allows",
       [&] { return dir_.file(std::string(NAME_MAX + 1, 'b')); },
       Step::logAtClose,
       {},
       "absent",
       {},
       {}},
      {"log in a folder that cannot be searched", [&] { return logInLockedFolder(); },
       Step::logAtClose, [] { fixture::becomeNobody(); }, "absent", kOld, kOld},
      {"log linked to itself",
       [&] { return link("best.txt", "best.txt"); },
       Step::logAtClose,
       {},
       "absent",
       {},
       {}},
      {"log at the file-size limit", [&] { return dir_.write("best.txt", kOld); }, Step::logAtClose,
       [] { limitFileSize(sizeof kOld - 1); }, "112 I/O error 112", kOld, kOld},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = c.make();
    if (c.before) {
      ASSERT_EQ(readBytes(path), *c.before);
    }
    const std::string outcome = inChild([&] {
      ::alarm(kHangSeconds);
      if (c.inChildFirst) c.inChildFirst();
      return runStep(c.step, path);
    });
    EXPECT_EQ(outcome, c.outcome);
    if (c.after) {
      EXPECT_EQ(readBytes(path), *c.after);
    }
    for (const int fd : held_) ::close(fd);
    held_.clear();
    ::unlink(path.c_str());
  }
}

// A FIFO log with a reader gets the line, whole, and the step ends at once.
TEST_F(AwkwardFiles, LogFifoWithAReaderGetsTheLine) {
  const std::string path = fifo("best.txt");
  const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  held_.push_back(reader);
  const std::string outcome = inChild([&] {
    ::alarm(kHangSeconds);
    return runStep(Step::logAtClose, path);
  });
  EXPECT_EQ(outcome, "ok");
  char received[128] = {};
  EXPECT_EQ(::read(reader, received, sizeof received), ssize_t(sizeof kLine - 1 + 2));
  EXPECT_EQ(std::string(received), std::string(kLine) + "\r\n");
}

}  // namespace
}  // namespace os
