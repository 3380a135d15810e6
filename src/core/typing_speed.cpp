/*
 * Turns character counts and time stamps into speeds, for a whole span or key by key.
 */
#include "core/typing_speed.h"

#include <utility>

#include "core/character_count.h"

namespace trial {

std::optional<double> wordsPerMinute(std::size_t characters,
                                     std::chrono::steady_clock::duration span) {
  if (span <= std::chrono::steady_clock::duration::zero()) return std::nullopt;
  const double seconds = std::chrono::duration<double>(span).count();
  return wordsPerMinute(static_cast<double>(characters) / seconds);
}

void KeySpeed::count(std::chrono::steady_clock::time_point time, const InputEdit& edit,
                     const InputText::Applied& applied) {
  // The stamp is replaced before any test, so an edit that times nothing, such as a BackSpace,
  // still starts the next interval. Equal stamps pass the test below and count as an interval of
  // zero.
  const std::optional<std::chrono::steady_clock::time_point> previous =
      std::exchange(previous_, time);
  if (!previous || time < *previous || applied.inserted != 1 || applied.correct != 1) return;
  KeyIntervals& intervals = intervals_[firstCodePoint(edit.inserted)];
  intervals.sum += time - *previous;
  ++intervals.count;
}

void KeySpeed::reset() {
  *this = KeySpeed();
}

}  // namespace trial
