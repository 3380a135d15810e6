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

// Where a change of the input came from: keys and input methods are typing;
// anything else (the program's own clear, an accessibility tool setting the
// text) is not.
enum class InputChange { typed, untyped };

// One tick of the 10 ms timer.
void countTick(TrialState& state);

// After every change of the input text, including the clear it causes itself:
// starts, abandons or completes a trial. separator is the locale's decimal
// separator for the result row. A trial with an untyped change is no result:
// when its input equals the sample it stops like a halted one (timer off, no
// ticks, the text left in place) without a row, the best left alone.
void applyInputChange(TrialState& state, TrialWindow& window, char separator, InputChange change);

}  // namespace trial
