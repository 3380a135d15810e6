#pragma once

namespace trial {

// What a run of trials keeps between events; the window owns one for the
// life of the process and hands it to the rules.
struct TrialState {
  // Ticks since the timer was switched on; at completion, the trial's time in
  // seconds until the input is cleared.
  double ticks = 0;
  // The highest rate of the run (chars per second) and the time that set it.
  double bestCps = 0;
  double bestTime = 0;
  // Whether a change since the input was last empty came from elsewhere than
  // the keyboard; such a trial is no result, however it ends.
  bool untypedChange = false;
};

}  // namespace trial
