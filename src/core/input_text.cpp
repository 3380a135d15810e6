#include "core/input_text.h"

#include <algorithm>
#include <cassert>

#include "core/character_count.h"

namespace trial {
namespace {

// A well-formed UTF-8 sequence is at most this long.
constexpr std::size_t kLongestSequence = 4;

bool isContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte count characters on from the character boundary from.
std::size_t forward(std::string_view text, std::size_t from, std::size_t count) {
  for (; count > 0 && from < text.size(); --count) from += characterLength(text.substr(from));
  return from;
}

// The start of the character that ends at the boundary end (> 0). Every
// byte that is no continuation byte begins a character, as characterCount
// reads the text from its start; so the last character is the sequence from
// the nearest such byte when that is one well-formed sequence to end, and
// otherwise the last byte alone.
std::size_t characterStartBefore(std::string_view text, std::size_t end) {
  assert(end > 0 && end <= text.size());
  if (!isContinuation(text[end - 1])) return end - 1;
  for (std::size_t back = 2; back <= kLongestSequence && back <= end; ++back) {
    if (isContinuation(text[end - back])) continue;
    return wellFormedLength(text.substr(end - back, back)) == back ? end - back : end - 1;
  }
  return end - 1;
}

// The byte count characters back from the character boundary from.
std::size_t backward(std::string_view text, std::size_t from, std::size_t count) {
  for (; count > 0 && from > 0; --count) from = characterStartBefore(text, from);
  return from;
}

}  // namespace

InputEdit editBetween(std::string_view before, std::string_view after) {
  // The common start, stepped back to where a character of both begins.
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t prefix = static_cast<std::size_t>(
      std::mismatch(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(shorter),
                    before.begin())
          .first -
      after.begin());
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

InputText::Applied InputText::apply(const InputEdit& edit, std::string_view sample) {
  Applied applied;
  const std::size_t start = std::min(edit.start, characters_);
  applied.removed = std::min(edit.removed, characters_ - start);
  const bool atEnd = start + applied.removed == characters_;
  const std::size_t from = byteAt(start);
  const std::size_t to = atEnd ? text_.size() : forward(text_, from, applied.removed);
  text_.replace(from, to - from, edit.inserted);
  characters_ -= applied.removed;
  if (matched_ > start) {  // the matching start is the sample's, byte for byte
    matched_ = start;
    matchedBytes_ = from;
  }

  // Each character put in is the sample's at its place, or the miss that
  // ends the match, or (after a miss, or past the sample's end) neither.
  std::size_t at = start;
  for (std::string_view rest = edit.inserted; !rest.empty(); ++at) {
    const std::size_t length = characterLength(rest);
    if (matched_ == at && matchedBytes_ < sample.size()) {
      const std::string_view due =
          sample.substr(matchedBytes_, characterLength(sample.substr(matchedBytes_)));
      if (rest.substr(0, length) == due) {
        ++applied.correct;
        ++matched_;
        matchedBytes_ += due.size();
      } else {
        applied.missed = firstCodePoint(due);
      }
    }
    rest.remove_prefix(length);
    ++applied.inserted;
  }
  characters_ += applied.inserted;
  // Typing at the end leaves nothing after the edit; an edit in the middle
  // may have mended the input up to the text after it.
  if (!atEnd && matched_ == at) extendMatch(sample);
  return applied;
}

std::optional<char32_t> InputText::nextIn(std::string_view sample) const {
  if (matchedBytes_ >= sample.size()) return std::nullopt;
  return firstCodePoint(sample.substr(matchedBytes_));
}

void InputText::rematch(std::string_view sample) {
  matched_ = 0;
  matchedBytes_ = 0;
  extendMatch(sample);
}

std::size_t InputText::byteAt(std::size_t index) const {
  assert(index <= characters_);
  // From the nearest of the three boundaries known: the start, the end of
  // the match and the end.
  if (index >= matched_) {
    return index - matched_ <= characters_ - index
               ? forward(text_, matchedBytes_, index - matched_)
               : backward(text_, text_.size(), characters_ - index);
  }
  return index <= matched_ - index ? forward(text_, 0, index)
                                   : backward(text_, matchedBytes_, matched_ - index);
}

void InputText::extendMatch(std::string_view sample) {
  const std::string_view text = text_;
  while (matchedBytes_ < text.size() && matchedBytes_ < sample.size()) {
    const std::size_t length = characterLength(text.substr(matchedBytes_));
    if (characterLength(sample.substr(matchedBytes_)) != length ||
        text.substr(matchedBytes_, length) != sample.substr(matchedBytes_, length)) {
      break;
    }
    matchedBytes_ += length;
    ++matched_;
  }
}

}  // namespace trial
