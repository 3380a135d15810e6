#pragma once

#include <stdexcept>

#include "trial_window.h"

namespace trial {

// The run's state, process-wide as the window reads it back at close.
// Ticks: ticks since the timer was switched on; at completion, the trial's
// time in seconds until the input is cleared.
inline double Ticks = 0;
// The highest rate of the run (chars per second) and the time that set it.
inline double BestCps = 0;
inline double BestTime = 0;

// The floating-point division error of a completion before the first tick.
class ZeroDivideError : public std::runtime_error {
 public:
  ZeroDivideError() : std::runtime_error("Floating point division by zero") {}
};

// One tick of the 10 ms timer.
void Timer1Timer();

// After every change of the input text, including the clear it causes itself.
void Edit1Change(TrialWindow& window);

}  // namespace trial
