#include "os/line_index.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "os/text_file.h"

namespace os {
namespace {

constexpr std::size_t kWordBits = 64;

}  // namespace

std::optional<LineIndex> LineIndex::build(const std::string& path, const std::stop_token& stop) {
  TextFile file(path);
  file.openRead();
  LineIndex index;
  if (!file.regularFile()) {
    index.addLine(0, false);
    return index;
  }
  // Passed over, never held: a long line costs nothing here.
  do {
    if (stop.stop_requested()) return std::nullopt;
    const off_t start = file.readOffset();
    index.addLine(start, file.skipLine(stop));
  } while (!file.textEnded());
  // Stopped within the last line, which then only looks ended.
  if (stop.stop_requested()) return std::nullopt;
  // Grown by doubling: up to half of it would be room never used.
  index.marks_.shrink_to_fit();
  index.withText_.shrink_to_fit();
  return index;
}

void LineIndex::addLine(off_t offset, bool hasText) {
  const std::size_t block = count_ / kLinesPerMark;
  if (count_ % kLinesPerMark == 0) {
    marks_.push_back(offset);
    if (block % kWordBits == 0) withText_.push_back(0);
  }
  if (hasText) withText_[block / kWordBits] |= std::uint64_t{1} << (block % kWordBits);
  ++count_;
}

std::size_t LineIndex::lastLineOf(std::size_t block) const {
  assert(block < marks_.size());
  return std::min(count_, (block + 1) * kLinesPerMark);
}

off_t LineIndex::offsetOf(std::size_t block) const {
  assert(block < marks_.size());
  return marks_[block];
}

std::optional<std::size_t> LineIndex::blockWithTextFrom(std::size_t block) const {
  // A word at a time: 64 blocks of empty lines, 16384 lines, per step.
  // Previous or Next Line over 5 million empty lines 0.016 ms against 0.20 ms
  // for a std::vector<bool> looked at a block at a time (bench/sample_lines_bench).
  for (std::size_t word = block / kWordBits; word < withText_.size(); ++word) {
    std::uint64_t bits = withText_[word];
    if (word == block / kWordBits) bits &= ~std::uint64_t{0} << (block % kWordBits);
    if (bits != 0) return word * kWordBits + static_cast<std::size_t>(std::countr_zero(bits));
  }
  return std::nullopt;
}

std::optional<std::size_t> LineIndex::blockWithTextUpTo(std::size_t block) const {
  if (marks_.empty()) return std::nullopt;
  block = std::min(block, marks_.size() - 1);
  for (std::size_t word = block / kWordBits + 1; word-- > 0;) {
    std::uint64_t bits = withText_[word];
    if (word == block / kWordBits) bits &= ~std::uint64_t{0} >> (kWordBits - 1 - block % kWordBits);
    if (bits != 0) {
      return word * kWordBits + kWordBits - 1 - static_cast<std::size_t>(std::countl_zero(bits));
    }
  }
  return std::nullopt;
}

}  // namespace os
