#include "lessons/weak_keys.h"

#include <algorithm>
#include <set>
#include <vector>

#include "core/typing_accuracy.h"

namespace lessons {
namespace {

// Dues without a miss added to every character before its share of misses
// is taken: one slip in two dues is 1/7, below four in twenty (4/25).
constexpr double kMissPriorDues = 5;
// A mean interval of fewer keys is chance: a pause to read the next word.
constexpr std::uint64_t kLeastTimed = 5;

struct Ranked {
  double score;
  char32_t character;
};

// The kWeakOfEachKind characters of the highest score, highest first; a
// character of no score (none given) is never taken.
std::u32string topOf(std::vector<Ranked> ranked) {
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    return a.score != b.score ? a.score > b.score : a.character < b.character;
  });
  std::u32string top;
  for (std::size_t i = 0; i < ranked.size() && i < kWeakOfEachKind; ++i) {
    top.push_back(ranked[i].character);
  }
  return top;
}

}  // namespace

std::u32string weakKeys(std::span<const KeyRecord> records, std::u32string_view drillable) {
  std::vector<Ranked> missed;
  std::vector<Ranked> slow;
  for (const KeyRecord& record : records) {
    if (drillable.find(record.character) == std::u32string_view::npos) continue;
    if (record.missed > 0) {
      missed.push_back(
          {static_cast<double>(record.missed) / (static_cast<double>(record.due) + kMissPriorDues),
           record.character});
    }
    if (record.timed >= kLeastTimed) {
      slow.push_back({record.keySeconds / static_cast<double>(record.timed), record.character});
    }
  }
  std::u32string weak = topOf(std::move(missed));
  for (const char32_t c : topOf(std::move(slow))) {
    if (weak.find(c) == std::u32string::npos) weak.push_back(c);
  }
  if (!weak.empty()) return weak;
  for (const char32_t c : kStarterWeakKeys) {
    if (drillable.find(c) != std::u32string_view::npos) weak.push_back(c);
  }
  return weak;
}

std::u32string charactersOf(std::span<const std::string> words) {
  std::set<char32_t> seen;
  for (const std::string& word : words) {
    for (const char32_t c : trial::codePoints(word)) seen.insert(c);
  }
  return {seen.begin(), seen.end()};
}

}  // namespace lessons
