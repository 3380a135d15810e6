#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

#include "core/input_text.h"

namespace trial {

// Words per minute from characters per second, a word being five
// characters: 2 cps is 24 WPM.
constexpr double wordsPerMinute(double charactersPerSecond) {
  return charactersPerSecond * 60 / 5;
}

// The speed of characters typed over a span, in words per minute; none for
// a span that is not longer than nothing (the first key of a trial).
//   12 characters in 6 s -> 24 WPM
std::optional<double> wordsPerMinute(std::size_t characters,
                                     std::chrono::steady_clock::duration span);

// The speed shown while a trial is typed and after it: the words per minute
// of the characters matched so far, from the trial's first change to the
// latest; or, after a completion, that trial's, with its accuracy.
struct Speed {
  double wordsPerMinute = 0;
  std::optional<double> accuracy;  // of a completed trial only, from 0 to 1

  bool operator==(const Speed&) const = default;
};

// How long a character took to type: for each key that put it in at its
// place, the time from the key before to that key, summed.
struct KeyIntervals {
  std::chrono::steady_clock::duration sum{};
  std::uint64_t count = 0;

  bool operator==(const KeyIntervals&) const = default;
};

// The intervals of a trial's keys, per character, as they are typed. A key
// counts when it puts in one character, the sample's at its place after a
// matching start, and a key came before it in the trial: the trial's first
// key has nothing to be timed from, and an input method's commit of several
// characters belongs to no one of them. A stamp before the one before it
// (a clock that stepped back) times nothing.
//
// For the sample "abc", keys at 0, 200 and 500 ms: b 200 ms, c 300 ms; with
// a BackSpace between them, the key after it is timed from the BackSpace.
class KeySpeed {
 public:
  // A typed edit, when its key was pressed and what it did to the input.
  void count(std::chrono::steady_clock::time_point time, const InputEdit& edit,
             const InputText::Applied& applied);
  // Forgets the trial (the input was emptied, or a new sample came).
  void reset();

  const std::map<char32_t, KeyIntervals>& intervals() const { return intervals_; }

 private:
  std::optional<std::chrono::steady_clock::time_point> previous_;
  std::map<char32_t, KeyIntervals> intervals_;
};

}  // namespace trial
