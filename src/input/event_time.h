#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace input {

// When an input event happened, on std::chrono::steady_clock, from the stamp
// the display server gave it, for a server whose clock is the steady clock
// (see ServerClock): milliseconds of CLOCK_MONOTONIC cut to 32 bits, read as
// the latest such moment up to now (the stamp wraps every 49.7 days),
// however long ago that was. A missing stamp (0), or one that would lie
// before the clock's own start, gives nullopt: the caller times the event
// when it handles it.
//
//   now 5000 ms, stamp 4990          -> 4990 ms
//   now 65000 ms, stamp 5000         -> 5000 ms (a minute old, still believed)
//   now 2^32 + 5 ms, stamp 2^32 - 3  -> 2^32 - 3 ms (wrapped)
//   now 5000 ms, stamp 0 or 5001     -> nullopt
std::optional<std::chrono::steady_clock::time_point> eventTime(
    std::uint64_t stamp, std::chrono::steady_clock::time_point now);

}  // namespace input
