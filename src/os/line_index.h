#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace os {

// Where a sample file's lines are, found in one pass over it: the lines are
// taken in blocks of kLinesPerMark, and of each block the index keeps where
// it starts and whether any of its lines has text (anything but CRs). So
// 5 million lines cost 160 kB, any line is reached by passing over fewer
// than kLinesPerMark lines, and the next line with text, or the one before,
// by looking through at most two blocks however many empty lines lie
// between. Lines are as SampleLines reads them.
//
// Made on one thread and then only read, it can be handed to another.
class LineIndex {
 public:
  static constexpr std::size_t kLinesPerMark = 256;

  // Looks path through. Nothing when stop is requested before the end; throws
  // IoError when the file cannot be read. A file that is not a disk file (a
  // FIFO, a device) cannot be read twice: it is one line, left unread.
  static std::optional<LineIndex> build(const std::string& path, const std::stop_token& stop = {});

  std::size_t count() const { return count_; }

  // Block k holds lines k * kLinesPerMark + 1 to (k + 1) * kLinesPerMark.
  static std::size_t blockOf(std::size_t line) { return (line - 1) / kLinesPerMark; }
  static std::size_t firstLineOf(std::size_t block) { return block * kLinesPerMark + 1; }
  // The last line of block, which must be in the file.
  std::size_t lastLineOf(std::size_t block) const;
  // Where block starts in the file; block must be in it.
  off_t offsetOf(std::size_t block) const;
  // The first block from block on that has a line with text, or the last
  // up to block; nothing when there is none.
  std::optional<std::size_t> blockWithTextFrom(std::size_t block) const;
  std::optional<std::size_t> blockWithTextUpTo(std::size_t block) const;

 private:
  void addLine(off_t offset, bool hasText);

  std::size_t count_ = 0;
  // marks_[k]: where block k starts.
  std::vector<off_t> marks_;
  // Bit k % 64 of word k / 64: block k has a line with text.
  std::vector<std::uint64_t> withText_;
};

}  // namespace os
