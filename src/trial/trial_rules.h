#pragma once

#include <stdexcept>

#include "trial/trial_state.h"
#include "trial/trial_window.h"

namespace trial {

// The floating-point division error of a completion before the first tick.
class ZeroDivideError : public std::runtime_error {
 public:
  ZeroDivideError() : std::runtime_error("Floating point division by zero") {}
};

// One tick of the 10 ms timer.
void countTick(TrialState& state);

// After every change of the input text, including the clear it causes itself:
// starts, abandons or completes a trial. separator is the locale's decimal
// separator for the result row.
void applyInputChange(TrialState& state, TrialWindow& window, char separator);

}  // namespace trial
