/*
 * Checks how SampleLines numbers and reads the lines of a text file and moves between those that
 * have text. The text is written into a TempDir, or is a device in one case, and counted() builds
 * a LineIndex from it and hands that over through setIndex(). line() works before that step, while
 * count(), nextAfter() and previousBefore() throw std::logic_error until it is done. Results are
 * compared with literals or with a plain search over the same lines. Line numbers start at 1, and
 * a move that finds no text gives an empty result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "os/io_error.h"
#include "os/line_index.h"
#include "os/sample_lines.h"
#include "os/text_file.h"
#include "temp_dir.h"

namespace os {
namespace {

using fixture::TempDir;
using namespace std::string_literals;

// Taken from the index itself, so the line numbers tested below stay at the block edges if the
// block size changes. At 256 lines a block, the edges lie at 256, 512, 768 and so on.
constexpr std::size_t kBlock = LineIndex::kLinesPerMark;

SampleLines counted(const std::string& path) {
  SampleLines lines(path);
  // build() gives nothing back when a stop is requested; no stop token is passed here, so the
  // result is dereferenced directly.
  lines.setIndex(std::make_shared<const LineIndex>(*LineIndex::build(path)));
  return lines;
}

// Every line of content, read one by one: with the count, and again without
// it, as the window reads the line it starts on.
std::vector<std::string> allLines(const std::string& content) {
  const TempDir dir;
  const std::string path = dir.write("lessons.txt", content);
  const SampleLines lines = counted(path);
  std::vector<std::string> read;
  for (std::size_t number = 1; number <= lines.count(); ++number) {
    read.push_back(lines.line(number));
    // A new object for each line has no index and nothing left from an earlier read, so it must
    // find the line from the file alone.
    EXPECT_EQ(SampleLines(path).line(number), read.back()) << "line " << number << " uncounted";
  }
  // Without a count the end shows only by reading up to it, so the first number past the last line
  // must throw here too.
  EXPECT_THROW(SampleLines(path).line(lines.count() + 1), std::out_of_range) << "uncounted";
  return read;
}

// Each row gives the raw bytes and the lines they must read as. CRs go wherever they stand:
// "\ro\rne\r\r\n" reads as "one". The row with a NUL needs the s suffix, since a plain literal
// would be cut at the NUL when turned into a string.
TEST(SampleLines, LinesAreReadAsTheFirstLineIs) {
  const struct {
    const char* name;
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
  // With 256 lines a block this is 775 lines, enough for three marks and the two lines after the
  // third. LF and CR LF take turns, so line lengths in bytes differ and a wrong offset shows up as
  // wrong text.
  const std::size_t total = 3 * kBlock + 7;
  std::string content;
  for (std::size_t number = 1; number <= total; ++number) {
    content += "line " + std::to_string(number) + (number % 2 == 0 ? "\r\n" : "\n");
  }
  const TempDir dir;
  const std::string path = dir.write("many.txt", content);
  const SampleLines lines = counted(path);
  ASSERT_EQ(lines.count(), total);
  for (const std::size_t k : {1u, 2u, 3u}) {
    const std::size_t mark = k * kBlock;
    for (const std::size_t number : {mark - 1, mark, mark + 1, mark + 2}) {
      EXPECT_EQ(lines.line(number), "line " + std::to_string(number));
      EXPECT_EQ(SampleLines(path).line(number), "line " + std::to_string(number)) << "uncounted";
    }
  }
  EXPECT_EQ(lines.line(total), "line " + std::to_string(total));
  EXPECT_THROW(lines.line(0), std::out_of_range);
  EXPECT_THROW(lines.line(total + 1), std::out_of_range);
  EXPECT_THROW(SampleLines(path).line(0), std::out_of_range);
  EXPECT_THROW(SampleLines(path).line(total + 1), std::out_of_range);
}

TEST(SampleLines, NextAndPreviousSkipEmptyLines) {
  const TempDir dir;
  const SampleLines lines = counted(dir.write("lessons.txt", "\none\n\r\n\ntwo\nthree\n\n"));
  ASSERT_EQ(lines.count(), 7u);

  const auto next = lines.nextAfter(2);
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

// Lines with text placed about the edges of the blocks and of the 64 blocks
// the index tells apart in one step, every move from every line checked
// against a search through the lines one by one.
TEST(SampleLines, EveryMoveAcrossBlocksOfEmptyLines) {
  const std::size_t total = 70 * kBlock + 3;
  std::vector<std::string> expected(total + 1);  // [0] unused
  for (const std::size_t number :
       {std::size_t{2}, kBlock, kBlock + 1, 64 * kBlock, 64 * kBlock + 1, 69 * kBlock + 2}) {
    expected[number] = "text " + std::to_string(number);
  }
  expected[3 * kBlock] = "\r"s;  // nothing but CRs: empty as read
  std::string content;
  for (std::size_t number = 1; number <= total; ++number) content += expected[number] + '\n';
  // Cleared only after content is built: the file keeps the CR on this line, while the search by
  // hand must see it as empty.
  expected[3 * kBlock].clear();
  const TempDir dir;
  const SampleLines lines = counted(dir.write("gaps.txt", content));
  ASSERT_EQ(lines.count(), total);

  const auto nextByHand = [&expected](std::size_t number) -> std::optional<std::size_t> {
    for (std::size_t candidate = number + 1; candidate < expected.size(); ++candidate) {
      if (!expected[candidate].empty()) return candidate;
    }
    return std::nullopt;
  };
  const auto previousByHand = [&expected](std::size_t number) -> std::optional<std::size_t> {
    // The test compares before it decrements, so the first line looked at is number - 1 and the
    // last is 1. For number 0 or 1 the loop body is not entered. The minimum keeps the index
    // inside the vector.
    for (std::size_t candidate = std::min(number, expected.size()); candidate-- > 1;) {
      if (!expected[candidate].empty()) return candidate;
    }
    return std::nullopt;
  };
  // Starts at 0 and ends one past the last line: unlike line(), the moves accept both places,
  // which lets a search begin outside the text at either end.
  for (std::size_t number = 0; number <= lines.count() + 1; ++number) {
    const auto next = lines.nextAfter(number);
    // Both sides are optionals, so finding no line must agree as well as the number found. ASSERT
    // stops at the first mismatch instead of repeating it for thousands of lines.
    ASSERT_EQ(next ? std::optional(next->number) : std::nullopt, nextByHand(number))
        << "after " << number;
    if (next) {
      ASSERT_EQ(next->text, expected[next->number]);
    }
    const auto previous = lines.previousBefore(number);
    ASSERT_EQ(previous ? std::optional(previous->number) : std::nullopt, previousByHand(number))
        << "before " << number;
    if (previous) {
      ASSERT_EQ(previous->text, expected[previous->number]);
    }
  }
}

// Whether a line has text is told across reads: CRs alone, past a whole
// read's worth, are still an empty line; one letter after them is not.
TEST(SampleLines, CarriageReturnsAcrossReadsAreEmpty) {
  const std::string crs(100'000, '\r');
  const TempDir dir;
  const SampleLines lines =
      counted(dir.write("crs.txt", "first\n" + crs + "\n" + crs + "x\n" + crs + "\n"));
  ASSERT_EQ(lines.count(), 4u);
  EXPECT_EQ(lines.previousBefore(5)->number, 3u);
  EXPECT_EQ(lines.previousBefore(5)->text, "x");
  EXPECT_EQ(lines.previousBefore(3)->number, 1u);
  EXPECT_EQ(lines.nextAfter(1)->number, 3u);
  EXPECT_FALSE(lines.nextAfter(3));
}

// Five million empty lines: the first move over them is one step, as is the
// way back.
TEST(SampleLines, MovesOverMillionsOfEmptyLines) {
  const std::size_t empty = 5'000'000;
  const TempDir dir;
  const SampleLines lines =
      counted(dir.write("empty.txt", "first\n" + std::string(empty, '\n') + "last\n"));
  const std::size_t last = empty + 2;
  ASSERT_EQ(lines.count(), last);
  EXPECT_EQ(lines.previousBefore(last)->number, 1u);
  EXPECT_EQ(lines.previousBefore(last)->text, "first");
  EXPECT_EQ(lines.nextAfter(1)->number, last);
  EXPECT_EQ(lines.nextAfter(1)->text, "last");
  EXPECT_FALSE(lines.nextAfter(last));
  EXPECT_EQ(lines.previousBefore(last + 1)->number, last);
}

// A line over the limit is counted and passed over; only reading it fails.
TEST(SampleLines, TooLongLineFailsOnlyWhenRead) {
  std::string content = "short\n";
  content.append(TextFile::kMostLineBytes + 1, 'x');
  content += "\nafter\n";
  const TempDir dir;
  const SampleLines lines = counted(dir.write("huge.txt", content));
  ASSERT_EQ(lines.count(), 3u);
  EXPECT_EQ(lines.line(3), "after");
  EXPECT_EQ(lines.previousBefore(4)->number, 3u);
  for (const auto& step : {std::function<void()>([&lines] { lines.line(2); }),
                           std::function<void()>([&lines] { lines.nextAfter(1); }),
                           std::function<void()>([&lines] { lines.previousBefore(3); })}) {
    try {
      step();
      ADD_FAILURE() << "no error";
    } catch (const IoError& error) {
      EXPECT_EQ(error.code(), kFileTooLarge);
    }
  }
}

// /dev/null reads as empty, so it counts as one empty line, and neither move finds any text.
TEST(SampleLines, NotADiskFileHasOnlyItsFirstLine) {
  const SampleLines lines = counted("/dev/null");
  EXPECT_EQ(lines.count(), 1u);
  EXPECT_FALSE(lines.nextAfter(1));
  EXPECT_FALSE(lines.previousBefore(2));
}

// Reading a numbered line needs no index, so the line to start on can be shown early. Callers must
// wait for the index before they ask for the count or a move.
TEST(SampleLines, MovesWaitForTheCount) {
  const TempDir dir;
  const SampleLines lines(dir.write("lessons.txt", "one\ntwo\n"));
  EXPECT_FALSE(lines.counted());
  EXPECT_EQ(lines.line(2), "two");
  EXPECT_THROW(lines.count(), std::logic_error);
  EXPECT_THROW(lines.nextAfter(1), std::logic_error);
  EXPECT_THROW(lines.previousBefore(2), std::logic_error);
}

}  // namespace
}  // namespace os
