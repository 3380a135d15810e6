#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace ui {

// How long an input event may wait for us and still be timed by its stamp.
// Far beyond any wait seen on a loaded machine (under 50 ms with twice as many
// busy processes as cores), and the tick timer holds its own ticks back as
// long, so that no tick due after a waiting key is counted before it.
inline constexpr std::chrono::milliseconds kLongestEventWait{1000};

// When an input event happened, on std::chrono::steady_clock, from the stamp
// the display server gave it. X11 server time and Wayland event times are
// milliseconds of CLOCK_MONOTONIC cut to 32 bits, and steady_clock is
// CLOCK_MONOTONIC on Linux; but that is the servers' habit, not a promise, so
// a stamp is only believed when it lies between maxAge before now and now on
// that clock, its 32 bits read as the latest such moment (the stamp wraps
// every 49.7 days). A missing stamp (0), one ahead of now or one further
// back (another clock, or an event held up too long) gives nullopt: the
// caller times the event when it handles it.
//
//   now 5000 ms, stamp 4990          -> 4990 ms
//   now 2^32 + 5 ms, stamp 2^32 - 3  -> 2^32 - 3 ms (wrapped)
//   now 5000 ms, stamp 5001 or 3000  -> nullopt (maxAge 1 s)
std::optional<std::chrono::steady_clock::time_point> eventTime(
    std::uint64_t stamp, std::chrono::steady_clock::time_point now,
    std::chrono::milliseconds maxAge);

}  // namespace ui
