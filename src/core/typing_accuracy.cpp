/*
 * Tallies each typed edit from the verdict that came with it, so no sample is needed here.
 */
#include "core/typing_accuracy.h"

#include "core/character_count.h"

namespace trial {

std::vector<char32_t> codePoints(std::string_view text) {
  std::vector<char32_t> points;
  // The byte count is an upper bound on the characters, so the vector does not grow again.
  points.reserve(text.size());
  for (; !text.empty(); text.remove_prefix(characterLength(text))) {
    points.push_back(firstCodePoint(text));
  }
  return points;
}

void TypingAccuracy::count(const InputEdit& edit, const InputText::Applied& applied) {
  if (applied.removed > 0) ++corrections_;
  insertions_ += applied.inserted;
  correct_ += applied.correct;
  // The correct ones put in the sample's own characters.
  std::string_view rest = edit.inserted;
  // Inserting "abx" with correct 2 and missed 'c' makes a, b and c due once each, and c missed
  // once.
  for (std::size_t i = 0; i < applied.correct; ++i) {
    ++misses_[firstCodePoint(rest)].due;
    rest.remove_prefix(characterLength(rest));
  }
  if (applied.missed) {
    CharacterMisses& counts = misses_[*applied.missed];
    ++counts.due;
    ++counts.missed;
  }
}

void TypingAccuracy::reset() {
  *this = TypingAccuracy();
}

double TypingAccuracy::accuracy() const {
  if (insertions_ == 0) return 1;
  return static_cast<double>(correct_) / static_cast<double>(insertions_);
}

}  // namespace trial
