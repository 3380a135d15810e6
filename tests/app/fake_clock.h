#pragma once

#include <chrono>

#include "input/server_clock.h"

// A clock that moves only when the test says so, far from the epoch so that
// nothing starts at zero by chance.
class FakeClock {
 public:
  input::ServerClock::Clock clock() {
    return [this] { return now_; };
  }
  std::chrono::steady_clock::time_point now() const { return now_; }
  void advance(std::chrono::milliseconds by) { now_ += by; }

 private:
  std::chrono::steady_clock::time_point now_ =
      std::chrono::steady_clock::time_point() + std::chrono::hours(1000);
};
