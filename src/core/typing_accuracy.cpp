#include "core/typing_accuracy.h"

#include <algorithm>
#include <cassert>

#include "core/character_count.h"

namespace trial {
namespace {

// The stray byte b stands for U+DC00 + b, a lone surrogate, which no
// well-formed UTF-8 sequence decodes to.
constexpr char32_t kStrayByteBase = 0xDC00;

// The code point of the well-formed sequence of length bytes at text's start.
char32_t decode(std::string_view text, std::size_t length) {
  assert(length >= 1 && length <= 4 && length <= text.size());
  const auto byte = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(text[i]));
  };
  static constexpr char32_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t value = byte(0) & kLeadMask[length];
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byte(i) & 0x3F);
  return value;
}

}  // namespace

std::vector<char32_t> codePoints(std::string_view text) {
  std::vector<char32_t> points;
  points.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = wellFormedLength(text);
    points.push_back(length == 0 ? kStrayByteBase + static_cast<unsigned char>(text[0])
                                 : decode(text, length));
    text.remove_prefix(length == 0 ? 1 : length);
  }
  return points;
}

InputEdit editBetween(std::string_view before, std::string_view after) {
  // The common start, stepped back to where a character of both begins.
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t prefix = static_cast<std::size_t>(
      std::mismatch(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(shorter),
                    before.begin())
          .first -
      after.begin());
  const auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
  const auto splits = [&](std::string_view text, std::size_t at) {
    return at < text.size() && isContinuation(text[at]);
  };
  while (prefix > 0 && (splits(after, prefix) || splits(before, prefix))) --prefix;
  // The common end within what is left, whole characters only.
  const std::string_view beforeRest = before.substr(prefix);
  const std::string_view afterRest = after.substr(prefix);
  std::size_t suffix = 0;
  while (suffix < beforeRest.size() && suffix < afterRest.size() &&
         beforeRest[beforeRest.size() - 1 - suffix] == afterRest[afterRest.size() - 1 - suffix]) {
    ++suffix;
  }
  // Back to where characters of both begin, so the cut splits none.
  while (suffix > 0 && (isContinuation(afterRest[afterRest.size() - suffix]) ||
                        isContinuation(beforeRest[beforeRest.size() - suffix]))) {
    --suffix;
  }
  InputEdit edit;
  edit.start = characterCount(after.substr(0, prefix));
  edit.removed = characterCount(beforeRest.substr(0, beforeRest.size() - suffix));
  edit.inserted = afterRest.substr(0, afterRest.size() - suffix);
  return edit;
}

TypingAccuracy::TypingAccuracy(std::string_view sample) : sample_(codePoints(sample)) {}

void TypingAccuracy::setSample(std::string_view sample) {
  sample_ = codePoints(sample);
  reset();
}

void TypingAccuracy::reset() {
  input_.clear();
  matched_ = 0;
  insertions_ = 0;
  correct_ = 0;
  corrections_ = 0;
  misses_.clear();
}

void TypingAccuracy::applyEdit(const InputEdit& edit) {
  const std::size_t start = std::min(edit.start, input_.size());
  const std::size_t removed = std::min(edit.removed, input_.size() - start);
  const bool atEnd = start + removed == input_.size();
  if (removed > 0) {
    ++corrections_;
    input_.erase(input_.begin() + static_cast<std::ptrdiff_t>(start),
                 input_.begin() + static_cast<std::ptrdiff_t>(start + removed));
  }
  matched_ = std::min(matched_, start);

  std::vector<char32_t> inserted = codePoints(edit.inserted);
  for (std::size_t i = 0; i < inserted.size(); ++i) {
    const std::size_t at = start + i;
    ++insertions_;
    // Due only while all before matched; past the end nothing is due.
    if (matched_ == at && at < sample_.size()) {
      CharacterMisses& counts = misses_[sample_[at]];
      ++counts.due;
      if (inserted[i] == sample_[at]) {
        ++correct_;
        ++matched_;
      } else {
        ++counts.missed;
      }
    }
  }
  input_.insert(input_.begin() + static_cast<std::ptrdiff_t>(start), inserted.begin(),
                inserted.end());
  // Typing at the end leaves nothing after the edit; an edit in the middle
  // may have mended the input up to the text after it.
  if (!atEnd && matched_ == start + inserted.size()) extendMatch();
}

void TypingAccuracy::extendMatch() {
  while (matched_ < input_.size() && matched_ < sample_.size() &&
         input_[matched_] == sample_[matched_]) {
    ++matched_;
  }
}

double TypingAccuracy::accuracy() const {
  if (insertions_ == 0) return 1;
  return static_cast<double>(correct_) / static_cast<double>(insertions_);
}

}  // namespace trial
