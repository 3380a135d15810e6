#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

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

constexpr int kSharingViolation = 32;

// One log line, written in pieces as the closing handler writes it.
void appendLine(const std::string& path, const std::string& head, const std::string& tail) {
  TextFile log(path);
  log.openAppend();
  log.write(head);
  log.write(tail);
  log.writeLineEnd();
  log.close();
}

TEST(TextFileAppend, EmptyLogThenTwoRunsGiveTwoLinesInOrder) {
  const TempDir dir;
  const std::string path = dir.write("best.txt", "");
  appendLine(path, "25 characters in 5.23 seconds(", "4.78 cps)");
  appendLine(path, "3 characters in 0 seconds(", "0.00 cps)");
  EXPECT_EQ(readBytes(path),
            "25 characters in 5.23 seconds(4.78 cps)\r\n"
            "3 characters in 0 seconds(0.00 cps)\r\n");
}

TEST(TextFileAppend, NothingReachesTheFileBeforeClose) {
  const TempDir dir;
  const std::string path = dir.write("best.txt", "old\r\n");
  {
    TextFile log(path);
    log.openAppend();
    log.write("new");
    log.writeLineEnd();
    EXPECT_EQ(readBytes(path), "old\r\n");
    log.close();
  }
  EXPECT_EQ(readBytes(path), "old\r\nnew\r\n");
  {
    TextFile dropped(path);
    dropped.openAppend();
    dropped.write("never closed");
  }
  EXPECT_EQ(readBytes(path), "old\r\nnew\r\n");
}

// The file takes only three bytes of the line: the three are cut off again,
// the lock is gone and the next close appends the whole line.
TEST(TextFileAppend, ShortWriteIsCutBackAndRetried) {
  const TempDir dir;
  const std::string path = dir.write("best.txt", "old\r\n");
  const std::string report = inChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full = limit;
    limit.rlim_cur = 5 + 3;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("setrlimit failed");
    std::string outcomes = outcomeOf([&] { appendLine(path, "new ", "line"); });
    outcomes += " | " + readBytes(path);
    ::setrlimit(RLIMIT_FSIZE, &full);
    return outcomes + " | " + outcomeOf([&] { appendLine(path, "new ", "line"); });
  });
  EXPECT_EQ(report, "112 I/O error 112 | old\r\n | ok");
  EXPECT_EQ(readBytes(path), "old\r\nnew line\r\n");
}

// Reopening closes the first opening as close() does, so what was appended
// through it is written, or its failure is told, before the new open.
TEST(TextFileAppend, ReopenedFileKeepsWhatWasAppended) {
  const TempDir dir;
  const std::string path = dir.write("best.txt", "");
  TextFile log(path);
  log.openAppend();
  log.write("first");
  log.openAppend();
  log.write(" second");
  log.openRead();  // from appending to reading: the text is written first
  EXPECT_EQ(log.readLine(), "first second");
  log.close();

  const std::string full = dir.file("full.txt");
  ASSERT_EQ(::symlink("/dev/full", full.c_str()), 0);
  TextFile onFullDisk(full);
  onFullDisk.openAppend();
  onFullDisk.write("x");
  EXPECT_EQ(outcomeOf([&] { onFullDisk.openAppend(); }), "112 I/O error 112");
  EXPECT_EQ(outcomeOf([&] { onFullDisk.write("y"); }), "10009 I/O error 10009");  // closed
}

TEST(TextFileAppend, FullDiskThroughASymlinkToDevFull) {
  const TempDir dir;
  const std::string path = dir.file("best.txt");
  ASSERT_EQ(::symlink("/dev/full", path.c_str()), 0);
  ASSERT_TRUE(fileExists(path));
  EXPECT_EQ(outcomeOf([&] { appendLine(path, "25 characters in ", "0 seconds(0.00 cps)"); }),
            "112 I/O error 112");
  char target[64] = {};
  ASSERT_GT(::readlink(path.c_str(), target, sizeof target - 1), 0);
  EXPECT_STREQ(target, "/dev/full");
}

TEST(TextFileAppend, ReadOnlyLogForAnOrdinaryUser) {
  const TempDir dir;
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  const std::string path = dir.write("best.txt", "old\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  const std::string report = inChild([&] {
    fixture::becomeNobody();
    return outcomeOf([&] { appendLine(path, "new", ""); });
  });
  EXPECT_EQ(report, "5 File access denied");
  EXPECT_EQ(readBytes(path), "old\r\n");
}

// Two copies closing at the same moment, many times over: the lock from open
// to close and the single write keep every line whole and each copy's lines
// in its own order.
TEST(TextFileAppend, TwoWritersNeverInterleaveOrTearLines) {
  constexpr int kLinesEach = 100;
  const std::string payload(3000, '=');
  const TempDir dir;
  const std::string path = dir.write("best.txt", "");
  const auto writer = [&](char id) {
    return [&, id] {
      for (int i = 0; i < kLinesEach; ++i) {
        const std::string head = std::string(1, id) + " " + std::to_string(i) + " ";
        for (;;) {
          try {
            appendLine(path, head, payload);
            break;
          } catch (const IoError& error) {
            if (error.code() != kSharingViolation) throw;
            ::sched_yield();
          }
        }
      }
      return std::string("done");
    };
  };
  fixture::ChildProcess first(writer('a'));
  fixture::ChildProcess second(writer('b'));
  ASSERT_EQ(first.wait(), "done");
  ASSERT_EQ(second.wait(), "done");

  const std::string content = readBytes(path);
  std::map<char, int> next{{'a', 0}, {'b', 0}};
  std::size_t start = 0;
  while (start < content.size()) {
    const std::size_t end = content.find("\r\n", start);
    ASSERT_NE(end, std::string::npos) << "torn last line";
    const std::string line = content.substr(start, end - start);
    const char id = line.empty() ? '?' : line[0];
    ASSERT_EQ(next.count(id), 1u) << line.substr(0, 20);
    ASSERT_EQ(line, std::string(1, id) + " " + std::to_string(next[id]++) + " " + payload);
    start = end + 2;
  }
  EXPECT_EQ(next['a'], kLinesEach);
  EXPECT_EQ(next['b'], kLinesEach);
}

}  // namespace
}  // namespace os
