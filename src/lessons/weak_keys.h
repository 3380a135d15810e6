#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lessons {

// What the history tells of one character: how often it was due and missed,
// and how many of its keys were timed, with their intervals summed.
struct KeyRecord {
  char32_t character = 0;
  std::uint64_t due = 0;
  std::uint64_t missed = 0;
  std::uint64_t timed = 0;
  double keySeconds = 0;
};

// How many characters of each kind, the missed and the slow, a drill takes.
inline constexpr std::size_t kWeakOfEachKind = 3;

// Before the history tells of any: the home row, and the letters most
// typists reach for least.
inline constexpr std::u32string_view kStarterWeakKeys = U"asdfjklqzx";

// The characters a drill is made of, among those drillable holds (the
// characters of its words): the kWeakOfEachKind missed most and the
// kWeakOfEachKind slowest, each once, the missed first. Missed most is the
// largest share of misses of the times due, worked out as though it had
// been due a few times more without a miss, so that one slip on a rare
// character is not a weak key yet; slowest is the longest mean interval,
// among characters timed often enough for a mean to hold. kStarterWeakKeys
// (those drillable holds) when no character was missed or timed.
std::u32string weakKeys(std::span<const KeyRecord> records, std::u32string_view drillable);

// The different characters of words, each once, for weakKeys.
std::u32string charactersOf(std::span<const std::string> words);

}  // namespace lessons
