#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

namespace trial {

// What a run of trials keeps between changes of the input; the run owns one
// and hands it to the rules.
struct TrialState {
  // When the running trial's first change happened: its ticks are counted
  // from there. Empty while no trial runs (idle, or halted).
  std::optional<std::chrono::steady_clock::time_point> started;
  // Whether a change since the input was last empty came from elsewhere than
  // the keyboard; such a trial is no result, however it ends.
  bool untypedChange = false;
  // The highest rate of the run (chars per second), the time that set it and
  // the characters of that trial's sample; 0 characters until a trial is
  // completed, since a completed sample is never empty.
  double bestCps = 0;
  double bestTime = 0;
  std::size_t bestCharacters = 0;
};

}  // namespace trial
