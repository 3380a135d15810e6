#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "os/line_index.h"

namespace os {

// The lines of a sample file, numbered from 1 and each read as TextFile reads
// a line: CRs removed, a Ctrl-Z ends the text, a line of more than
// TextFile::kMostLineBytes is "File too large". The file counts as many lines
// as it has line ends, plus the unended text after the last; an empty file is
// one empty line.
//
// The lines are counted by LineIndex::build, which may take long and so is
// left to the caller (a thread of its own); until its index is given, a line
// is found by passing over the lines before it, and nothing after or before a
// line is known. Every step opens the file once and throws IoError when it
// cannot be read.
class SampleLines {
 public:
  struct Line {
    std::size_t number;
    std::string text;
  };

  explicit SampleLines(std::string path);

  const std::string& path() const { return path_; }
  // The index of path, built once; from here on the count is known.
  void setIndex(std::shared_ptr<const LineIndex> index);
  bool counted() const { return index_ != nullptr; }
  // The number of lines, once counted.
  std::size_t count() const;
  // The text of line number, from 1 to count(); std::out_of_range for any
  // other number.
  std::string line(std::size_t number) const;
  // The first line after number, or before it, that is not empty; none when
  // there is none. Once counted only.
  std::optional<Line> nextAfter(std::size_t number) const;
  std::optional<Line> previousBefore(std::size_t number) const;

 private:
  const LineIndex& index() const;

  std::string path_;
  std::shared_ptr<const LineIndex> index_;
};

}  // namespace os
