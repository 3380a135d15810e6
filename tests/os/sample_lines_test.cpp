/*
 * Checks how SampleLines counts the lines of a file, reads them by number and finds the nearest
 * non-empty neighbour. Each test writes its content to a temporary file, opens a SampleLines on it
 * and compares numbers and texts; line numbers start at 1. Sizes are derived from kLinesPerMark
 * and kMostLineBytes, so the cases stay on the boundaries if those constants change.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "os/io_error.h"
#include "os/sample_lines.h"
#include "os/text_file.h"
#include "temp_dir.h"

namespace os {
namespace {

using fixture::TempDir;
using namespace std::string_literals;

// Every line of content, read one by one.
std::vector<std::string> allLines(const std::string& content) {
  const TempDir dir;
  SampleLines lines(dir.write("lessons.txt", content));
  std::vector<std::string> read;
  for (std::size_t number = 1; number <= lines.count(); ++number) {
    read.push_back(lines.line(number));
  }
  return read;
}

TEST(SampleLines, LinesAreReadAsTheFirstLineIs) {
  const struct {
    const char* name;
    // Content holding a NUL needs the s suffix on its literal; built from a plain literal, the
    // string would end at the NUL.
    std::string content;
    std::vector<std::string> lines;
  } cases[] = {
      {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
      {"LF alone, no final line end", "one\ntwo", {"one", "two"}},
      {"every CR goes", "\ro\rne\r\r\ntwo\r", {"one", "two"}},
      {"empty lines count", "one\n\n\r\ntwo\n", {"one", "", "", "two"}},
      {"Ctrl-Z ends the text mid-line", "one\ntw\x1Ao\nthree", {"one", "tw"}},
      {"Ctrl-Z at a line's start is no line", "one\n\x1Atwo", {"one"}},
      {"NUL is kept for the window to cut", "one\na\0b\n"s, {"one", "a\0b"s}},
      {"empty file: one empty line", "", {""}},
      {"a lone line end: one empty line", "\n", {""}},
      {"bytes that are not UTF-8 pass unchanged", "\xFF\n\xC3(", {"\xFF", "\xC3("}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(allLines(c.content), c.lines) << c.name;
  }
}

// Lines on both sides of the marks, checked against a long-hand split.
TEST(SampleLines, ManyLinesAcrossTheMarks) {
  // Seven lines past the third mark, so that mark + 2 still exists for every k below and the file
  // does not end on a mark.
  const std::size_t total = 3 * SampleLines::kLinesPerMark + 7;
  std::string content;
  for (std::size_t number = 1; number <= total; ++number) {
    // Odd lines end in LF and even ones in CR LF, so finding a line by assuming one fixed line end
    // would go wrong.
    content += "line " + std::to_string(number) + (number % 2 == 0 ? "\r\n" : "\n");
  }
  const TempDir dir;
  SampleLines lines(dir.write("many.txt", content));
  ASSERT_EQ(lines.count(), total);
  for (const std::size_t k : {1u, 2u, 3u}) {
    const std::size_t mark = k * SampleLines::kLinesPerMark;
    for (const std::size_t number : {mark - 1, mark, mark + 1, mark + 2}) {
      EXPECT_EQ(lines.line(number), "line " + std::to_string(number));
    }
  }
  EXPECT_EQ(lines.line(total), "line " + std::to_string(total));
  EXPECT_THROW(lines.line(0), std::out_of_range);
  EXPECT_THROW(lines.line(total + 1), std::out_of_range);
}

TEST(SampleLines, NextAndPreviousSkipEmptyLines) {
  const TempDir dir;
  SampleLines lines(dir.write("lessons.txt", "\none\n\r\n\ntwo\nthree\n\n"));
  ASSERT_EQ(lines.count(), 7u);

  const auto next = lines.nextAfter(2);
  // Must hold before next is dereferenced, hence ASSERT and not EXPECT.
  ASSERT_TRUE(next);
  EXPECT_EQ(next->number, 5u);
  EXPECT_EQ(next->text, "two");
  EXPECT_EQ(lines.nextAfter(1)->number, 2u);
  EXPECT_EQ(lines.nextAfter(5)->number, 6u);
  EXPECT_FALSE(lines.nextAfter(6)) << "only empty lines follow";
  EXPECT_FALSE(lines.nextAfter(7));

  EXPECT_EQ(lines.previousBefore(5)->number, 2u);
  EXPECT_EQ(lines.previousBefore(5)->text, "one");
  EXPECT_FALSE(lines.previousBefore(2)) << "only an empty line before";
  EXPECT_FALSE(lines.previousBefore(1));
}

TEST(SampleLines, NextAcrossAMarkOfEmptyLines) {
  std::string content = "first\n" + std::string(2 * SampleLines::kLinesPerMark, '\n') + "last";
  const TempDir dir;
  SampleLines lines(dir.write("gap.txt", content));
  const std::size_t last = 2 * SampleLines::kLinesPerMark + 2;
  ASSERT_EQ(lines.count(), last);
  EXPECT_EQ(lines.nextAfter(1)->number, last);
  EXPECT_EQ(lines.previousBefore(last)->number, 1u);
}

// A line over the limit is counted and passed over; only reading it fails.
TEST(SampleLines, TooLongLineFailsOnlyWhenRead) {
  std::string content = "short\n";
  // One byte over the limit, the smallest length that must fail.
  content.append(TextFile::kMostLineBytes + 1, 'x');
  content += "\nafter\n";
  const TempDir dir;
  SampleLines lines(dir.write("huge.txt", content));
  ASSERT_EQ(lines.count(), 3u);
  EXPECT_EQ(lines.line(3), "after");
  try {
    lines.line(2);
    ADD_FAILURE() << "no error";
  } catch (const IoError& error) {
    EXPECT_EQ(error.code(), kFileTooLarge);
  }
}

TEST(SampleLines, NotADiskFileHasOnlyItsFirstLine) {
  SampleLines lines("/dev/null");
  EXPECT_EQ(lines.count(), 1u);
  EXPECT_FALSE(lines.nextAfter(1));
}

TEST(SampleLines, MissingFileIsFileNotFound) {
  const TempDir dir;
  // Stands outside the try: constructing on a missing file must not throw, and the error is
  // expected from count(), the first call that needs the file.
  SampleLines lines(dir.file("missing.txt"));
  try {
    lines.count();
    ADD_FAILURE() << "no error";
  } catch (const IoError& error) {
    EXPECT_EQ(error.code(), ioErrorCode(ENOENT));
  }
}

}  // namespace
}  // namespace os
