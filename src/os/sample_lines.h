#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace os {

// The lines of a sample file, numbered from 1 and each read as TextFile reads
// a line: CRs removed, a Ctrl-Z ends the text, a line of more than
// TextFile::kMostLineBytes is "File too large". The file counts as many lines
// as it has line ends, plus the unended text after the last; an empty file is
// one empty line.
//
// Nothing is read until a line or the count is first asked for; then the file
// is looked through once, keeping the offset of every kLinesPerMark-th line,
// so a file of millions of lines costs a few hundred kilobytes and any line
// is found by reading fewer than kLinesPerMark lines. A file that is not a
// disk file (a FIFO, a device) cannot be read twice: it has only its first
// line. Every step throws IoError when the file cannot be read.
class SampleLines {
 public:
  struct Line {
    std::size_t number;
    std::string text;
  };

  static constexpr std::size_t kLinesPerMark = 256;

  explicit SampleLines(std::string path);

  const std::string& path() const { return path_; }
  std::size_t count();
  // Whether the file has been looked through, so count() reads nothing.
  bool counted() const { return indexed_; }
  // The text of line number, from 1 to count(); std::out_of_range for any
  // other number.
  std::string line(std::size_t number);
  // The first line after number, or before it, that is not empty; none when
  // there is none.
  std::optional<Line> nextAfter(std::size_t number);
  std::optional<Line> previousBefore(std::size_t number);

 private:
  void index();

  std::string path_;
  bool indexed_ = false;
  std::size_t count_ = 0;
  // marks_[k]: where line k * kLinesPerMark + 1 starts.
  std::vector<off_t> marks_;
};

}  // namespace os
