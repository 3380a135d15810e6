#include "input/event_time.h"

#include <limits>

namespace input {

std::optional<std::chrono::steady_clock::time_point> eventTime(
    std::uint64_t stamp, std::chrono::steady_clock::time_point now) {
  using std::chrono::milliseconds;
  if (stamp == 0) return std::nullopt;  // Qt's "no stamp"
  const std::int64_t nowMs = std::chrono::floor<milliseconds>(now.time_since_epoch()).count();
  // A 32-bit stamp is the low half of a moment; its age is the wrapped
  // difference. A wider stamp stands for itself.
  std::int64_t age = 0;
  if (stamp <= std::numeric_limits<std::uint32_t>::max()) {
    age = static_cast<std::uint32_t>(static_cast<std::uint64_t>(nowMs) - stamp);
  } else if (stamp <= static_cast<std::uint64_t>(nowMs)) {
    age = nowMs - static_cast<std::int64_t>(stamp);
  } else {
    return std::nullopt;  // ahead of now
  }
  // A stamp just ahead of now wraps to an age near 2^32, further back than
  // the clock has run on any machine up less than 49 days.
  if (age > nowMs) return std::nullopt;
  return std::chrono::steady_clock::time_point(milliseconds(nowMs - age));
}

}  // namespace input
