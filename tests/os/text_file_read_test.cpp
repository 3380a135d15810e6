/*
 * Runs TextFile against real files in a temporary folder, first for how bytes become lines and
 * then for how opening fails, locks and reopens. The line tests go through firstTwoLines, which
 * opens, reads twice and closes; the others drive the file themselves. Failures are compared as
 * text from outcomeOf, an error number and its message, with "ok" for a run without an error.
 * Steps that change the whole process, such as a lower descriptor limit or another user, run
 * through inChild and come back as a string to compare.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <utility>

#include "child_process.h"
#include "os/io_error.h"
#include "os/text_file.h"
#include "temp_dir.h"

namespace os {
namespace {

using fixture::inChild;
using fixture::outcomeOf;
using fixture::TempDir;

using namespace std::string_literals;

// The first two lines read from a file holding content.
std::pair<std::string, std::string> firstTwoLines(const std::string& content) {
  // Declared before the file, so it is destroyed after it and the folder outlasts the open file.
  const TempDir dir;
  TextFile file(dir.write("file.txt", content));
  file.openRead();
  std::string first = file.readLine();
  // Reading past the last line gives an empty string, not an error: for "abc" the second line is
  // "". An empty line and a missing one therefore look alike here.
  std::string second = file.readLine();
  file.close();
  return {first, second};
}

TEST(TextFileRead, SampleVariants) {
  // In "\r\ra\r\r\n\rb\r" only the LF splits the text, and dropping the CRs leaves "a" and "b".
  // Ctrl-Z ends everything, later lines too, so "ef" is never seen. Literals are split after \x1A
  // and \xBF because a hex escape would take the following c or a as further digits.
  const struct {
    const char* name;
    // A std::string rather than a pointer, so that the row with a NUL keeps all six bytes of
    // "a\0b\r\nc"; a plain C string would end after the a.
    std::string content;
    std::string first;
    std::string second;
  } cases[] = {
      {"CR LF", "Hello world\r\nsecond line", "Hello world", "second line"},
      {"LF alone", "Hello\nworld\n", "Hello", "world"},
      {"a lone CR inside the line is dropped", "ab\rcd\nx", "abcd", "x"},
      {"every CR goes, however many", "\r\ra\r\r\n\rb\r", "a", "b"},
      {"Ctrl-Z ends the text mid-line",
       "ab\x1A"
       "cd\r\nef",
       "ab", ""},
      {"Ctrl-Z at the start of the second line",
       "ab\r\n\x1A"
       "cd",
       "ab", ""},
      {"NUL is kept for the window to cut", "a\0b\r\nc"s, "a\0b"s, "c"},
      {"empty file", "", "", ""},
      {"empty first line", "\r\nabc", "", "abc"},
      {"no final line end", "abc", "abc", ""},
      {"bytes that are not UTF-8 pass unchanged", "\xFF\xC3(\x80\xE9\r\n", "\xFF\xC3(\x80\xE9", ""},
      {"a byte-order mark is just bytes",
       "\xEF\xBB\xBF"
       "abc\n",
       "\xEF\xBB\xBF"
       "abc",
       ""},
  };
  for (const auto& c : cases) {
    const auto [first, second] = firstTwoLines(c.content);
    EXPECT_EQ(first, c.first) << c.name;
    EXPECT_EQ(second, c.second) << c.name;
  }
}

// Several megabytes cross many read chunks; the CRs and the line end fall on
// chunk edges somewhere along the way.
TEST(TextFileRead, LineOfSeveralMegabytes) {
  std::string raw;
  std::string expected;
  for (int i = 0; raw.size() < 5'000'000; ++i) {
    const std::string piece = "word" + std::to_string(i) + " ";
    raw += piece;
    expected += piece;
    // The CR goes into raw alone, after word0, word7, word14 and so on, so raw grows longer than
    // expected and the reader has to drop each one to match.
    if (i % 7 == 0) raw += '\r';
  }
  const auto [first, second] = firstTwoLines(raw + "\r\nnext");
  EXPECT_EQ(first.size(), expected.size());
  // Compared as a bool because EXPECT_EQ would print both strings, megabytes long, on a failure.
  EXPECT_TRUE(first == expected);
  EXPECT_EQ(second, "next");
}

TEST(TextFileOpen, PathErrorsForBothModes) {
  const TempDir dir;
  dir.write("file.txt", "text");
  // Without the folder its row would meet error 2 for a missing file instead of 5.
  ASSERT_EQ(::mkdir(dir.file("folder").c_str(), 0755), 0);
  // On Linux a directory opens with O_RDONLY without an error, while opening it for writing fails,
  // so the last row holds both modes to the same refusal. The name of 300 letters is over the
  // usual limit of 255 bytes.
  const struct {
    const char* name;
    std::string path;
    const char* expected;
  } cases[] = {
      {"missing", dir.file("missing.txt"), "2 File not found"},
      {"missing folder", dir.file("nowhere/file.txt"), "2 File not found"},
      {"empty path", "", "2 File not found"},
      {"a file used as a folder", dir.file("file.txt/x"), "3 Invalid filename"},
      {"name too long", dir.file(std::string(300, 'n')), "3 Invalid filename"},
      {"a directory", dir.file("folder"), "5 File access denied"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(outcomeOf([&] { TextFile(c.path).openRead(); }), c.expected) << c.name;
    EXPECT_EQ(outcomeOf([&] { TextFile(c.path).openAppend(); }), c.expected) << c.name;
  }
  // Appending never creates the file.
  EXPECT_NE(::access(dir.file("missing.txt").c_str(), F_OK), 0);
}

TEST(TextFileOpen, TooManyOpenFiles) {
  const TempDir dir;
  const std::string path = dir.write("file.txt", "text");
  const std::string report = inChild([&] {
    // The sanitizers need a descriptor of their own the first time they check
    // a type, so the error is seen once before the limit falls.
    outcomeOf([] { throw IoError(0); });
    // With the soft limit at the lowest free descriptor, no open can succeed.
    const int lowestFree = ::open("/dev/null", O_RDONLY);
    ::close(lowestFree);
    // getrlimit fills in both limits first, so that setrlimit lowers the soft one and leaves the
    // hard one as it was.
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    // The limit is one more than the highest number allowed: if 5 is the lowest free descriptor, a
    // limit of 5 permits 0 to 4, which are all taken.
    limit.rlim_cur = static_cast<rlim_t>(lowestFree);
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return std::string("setrlimit failed");
    return outcomeOf([&] { TextFile(path).openRead(); });
  });
  EXPECT_EQ(report, "4 Too many open files");
}

TEST(TextFileOpen, UnreadableSampleForAnOrdinaryUser) {
  const TempDir dir;
  // Another user must be able to enter the folder; otherwise the folder, not the file's own mode,
  // would cause the refusal and the test would pass for the wrong reason.
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  const std::string path = dir.write("file.txt", "text");
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  const std::string report = inChild([&] {
    // Mode 0 does not stop root, so a run as root has to give up that identity before the open.
    fixture::becomeNobody();
    return outcomeOf([&] { TextFile(path).openRead(); });
  });
  EXPECT_EQ(report, "5 File access denied");
}

// Readers share a file; a writer shuts every other copy out, and the copy
// that finds the lock taken fails at once rather than waiting.
TEST(TextFileOpen, LocksHeldByAnotherProcess) {
  // Only shared beside shared gets through. Appending needs the file to itself, so it fails even
  // beside a reader.
  const struct {
    const char* name;
    int held;
    bool append;
    const char* expected;
  } cases[] = {
      {"read beside a reader", LOCK_SH, false, "ok"},
      {"read beside a writer", LOCK_EX, false, "32 I/O error 32"},
      {"append beside a reader", LOCK_SH, true, "32 I/O error 32"},
      {"append beside a writer", LOCK_EX, true, "32 I/O error 32"},
  };
  for (const auto& c : cases) {
    const TempDir dir;
    const std::string path = dir.write("file.txt", "text\r\n");
    const fixture::LockHolder holder(path, c.held);
    ASSERT_TRUE(holder.held()) << c.name;
    EXPECT_EQ(outcomeOf([&] {
                TextFile file(path);
                if (c.append) {
                  file.openAppend();
                  // In both append rows openAppend is expected to throw, so the write is not
                  // reached; the comparison of bytes below confirms that nothing was added.
                  file.write("more");
                  file.writeLineEnd();
                } else {
                  file.openRead();
                  file.readLine();
                }
                file.close();
              }),
              c.expected)
        << c.name;
    EXPECT_EQ(fixture::readBytes(path), "text\r\n") << c.name;
  }
}

TEST(TextFileOpen, ClosedFileLeavesNoLockBehind) {
  const TempDir dir;
  const std::string path = dir.write("file.txt", "text");
  TextFile file(path);
  file.openRead();
  file.close();
  // An exclusive lock is granted only when nobody else holds a lock of either kind, so even a
  // leftover shared one would show.
  EXPECT_TRUE(fixture::LockHolder(path, LOCK_EX).held());
}

// A second openRead starts at the first line again, on one descriptor and
// one lock: the first opening is closed, not leaked.
TEST(TextFileOpen, ReopenedForReadingStartsAgain) {
  const TempDir dir;
  const std::string path = dir.write("file.txt", "one\ntwo\n");
  // The directory iterator needs a descriptor of its own while it counts. It is in both counts, so
  // comparing them still works.
  const auto openDescriptors = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator());
  };
  TextFile file(path);
  file.openRead();
  EXPECT_EQ(file.readLine(), "one");
  const auto descriptors = openDescriptors();
  // A single leaked descriptor could be missed as noise; a hundred openings would leave a hundred
  // more.
  for (int i = 0; i < 100; ++i) file.openRead();
  EXPECT_EQ(openDescriptors(), descriptors);
  EXPECT_EQ(file.readLine(), "one");
  EXPECT_EQ(file.readLine(), "two");
  EXPECT_FALSE(fixture::LockHolder(path, LOCK_EX).held());  // still shared by us
  file.close();
  EXPECT_TRUE(fixture::LockHolder(path, LOCK_EX).held());
}

TEST(TextFile, StepsTheRecordIsNotOpenForFail) {
  const TempDir dir;
  const std::string path = dir.write("file.txt", "text");
  // The last digit is EBADF's value on Linux, 9, added to 10000.
  const std::string badDescriptor = "10009 I/O error 10009";  // EBADF
  TextFile file(path);
  EXPECT_EQ(outcomeOf([&] { file.readLine(); }), badDescriptor);
  EXPECT_EQ(outcomeOf([&] { file.close(); }), badDescriptor);
  file.openRead();
  EXPECT_EQ(outcomeOf([&] { file.write("x"); }), badDescriptor);
  // Succeeds because the refused write leaves the file open for reading; the next close finds
  // nothing open and fails.
  file.close();
  EXPECT_EQ(outcomeOf([&] { file.close(); }), badDescriptor);
  EXPECT_EQ(fixture::readBytes(path), "text");
}

}  // namespace
}  // namespace os
