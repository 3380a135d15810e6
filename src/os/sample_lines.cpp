#include "os/sample_lines.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "os/text_file.h"

namespace os {

SampleLines::SampleLines(std::string path) : path_(std::move(path)) {}

void SampleLines::setIndex(std::shared_ptr<const LineIndex> index) {
  index_ = std::move(index);
}

std::size_t SampleLines::count() const {
  return index().count();
}

const LineIndex& SampleLines::index() const {
  if (index_ == nullptr) throw std::logic_error("the lines are not counted yet");
  return *index_;
}

std::string SampleLines::line(std::size_t number) const {
  // The file may have shrunk since a number was chosen from it.
  if (number < 1 || (index_ != nullptr && number > index_->count())) {
    throw std::out_of_range("no such line");
  }
  TextFile file(path_);
  file.openRead();
  if (index_ == nullptr) {
    for (std::size_t passed = 1; passed < number; ++passed) {
      file.skipLine();
      if (file.textEnded()) throw std::out_of_range("no such line");
    }
  } else if (file.regularFile()) {
    const std::size_t block = LineIndex::blockOf(number);
    file.seekRead(index_->offsetOf(block));
    for (std::size_t passed = LineIndex::firstLineOf(block); passed < number; ++passed) {
      file.skipLine();
    }
  }
  return file.readLine();
}

std::optional<SampleLines::Line> SampleLines::nextAfter(std::size_t number) const {
  const LineIndex& lines = index();
  if (number >= lines.count()) return std::nullopt;
  const std::size_t after = number + 1;
  TextFile file(path_);
  file.openRead();
  // Blocks of empty lines are jumped over, however many there are.
  for (auto block = lines.blockWithTextFrom(LineIndex::blockOf(after)); block;
       block = lines.blockWithTextFrom(*block + 1)) {
    file.seekRead(lines.offsetOf(*block));
    std::size_t candidate = LineIndex::firstLineOf(*block);
    for (; candidate < after; ++candidate) file.skipLine();
    for (; candidate <= lines.lastLineOf(*block); ++candidate) {
      std::string text = file.readLine();
      if (!text.empty()) return Line{candidate, std::move(text)};
    }
  }
  return std::nullopt;
}

std::optional<SampleLines::Line> SampleLines::previousBefore(std::size_t number) const {
  const LineIndex& lines = index();
  const std::size_t before = std::min(number, lines.count() + 1);
  if (before <= 1) return std::nullopt;
  auto block = lines.blockWithTextUpTo(LineIndex::blockOf(before - 1));
  if (!block) return std::nullopt;
  TextFile file(path_);
  file.openRead();
  // A block with text is passed over to its last such line, which alone is
  // read; a block that only seemed to have one (the file has changed) sends
  // the search on to the block before.
  for (; block; block = *block > 0 ? lines.blockWithTextUpTo(*block - 1) : std::nullopt) {
    file.seekRead(lines.offsetOf(*block));
    const std::size_t last = std::min(before - 1, lines.lastLineOf(*block));
    struct Start {
      std::size_t number;
      off_t offset;
    };
    std::optional<Start> found;
    for (std::size_t candidate = LineIndex::firstLineOf(*block); candidate <= last; ++candidate) {
      const off_t offset = file.readOffset();
      if (file.skipLine()) found = Start{candidate, offset};
    }
    if (found) {
      file.seekRead(found->offset);
      return Line{found->number, file.readLine()};
    }
  }
  return std::nullopt;
}

}  // namespace os
