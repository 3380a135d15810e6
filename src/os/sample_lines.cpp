/*
 * Finds sample lines by number through an index of byte offsets built on first use. Each lookup
 * calls index() first, then opens the file anew, seeks to the nearest mark and skips forward. No
 * file stays open between calls, while the marks and the count remain those of the first pass.
 */
#include "os/sample_lines.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "os/text_file.h"

namespace os {

SampleLines::SampleLines(std::string path) : path_(std::move(path)) {}

std::size_t SampleLines::count() {
  index();
  return count_;
}

std::string SampleLines::line(std::size_t number) {
  index();
  // The file may have shrunk since a number was chosen from it.
  if (number < 1 || number > count_) throw std::out_of_range("no such line");
  TextFile file(path_);
  file.openRead();
  const std::size_t fromMark = (number - 1) % kLinesPerMark;
  if (file.regularFile()) file.seekRead(marks_[(number - 1) / kLinesPerMark]);
  for (std::size_t skipped = 0; skipped < fromMark; ++skipped) file.skipLine();
  std::string text = file.readLine();
  file.close();
  return text;
}

std::optional<SampleLines::Line> SampleLines::nextAfter(std::size_t number) {
  index();
  if (number >= count_) return std::nullopt;
  TextFile file(path_);
  file.openRead();
  // From the mark before the line wanted, the lines follow one another.
  const std::size_t first = number + 1;
  // seekRead() throws for a FIFO or device, whose single line needs no seek.
  if (file.regularFile()) file.seekRead(marks_[(first - 1) / kLinesPerMark]);
  for (std::size_t skipped = 0; skipped < (first - 1) % kLinesPerMark; ++skipped) {
    file.skipLine();
  }
  for (std::size_t candidate = first; candidate <= count_; ++candidate) {
    std::string text = file.readLine();
    if (!text.empty()) {
      file.close();
      return Line{candidate, std::move(text)};
    }
  }
  file.close();
  return std::nullopt;
}

std::optional<SampleLines::Line> SampleLines::previousBefore(std::size_t number) {
  index();
  // The test compares before it decrements, so number 5 tries 4 down to 1, and 0 or 1 tries none.
  for (std::size_t candidate = std::min(number, count_ + 1); candidate-- > 1;) {
    std::string text = line(candidate);
    if (!text.empty()) return Line{candidate, std::move(text)};
  }
  return std::nullopt;
}

void SampleLines::index() {
  if (indexed_) return;
  TextFile file(path_);
  file.openRead();
  std::size_t lines = 0;
  if (file.regularFile()) {
    // Passed over, never held: a long line costs nothing here.
    do {
      // Taken before the skip, so the mark is where the line starts.
      if (lines % kLinesPerMark == 0) marks_.push_back(file.readOffset());
      file.skipLine();
      ++lines;
    } while (!file.textEnded());
  } else {
    marks_.push_back(0);
    lines = 1;
  }
  file.close();
  count_ = lines;
  indexed_ = true;
}

}  // namespace os
