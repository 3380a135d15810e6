#include "trial/trial_rules.h"

#include "trial/character_count.h"
#include "trial/number_text.h"
#include "trial/report.h"

namespace trial {
namespace {

constexpr double kTicksPerSecond = 100;  // the timer ticks every 10 ms

}  // namespace

void countTick(TrialState& state) {
  state.ticks += 1;
}

void applyInputChange(TrialState& state, TrialWindow& window, char separator, InputChange change) {
  const std::string input = window.inputText();
  if (input.empty()) {  // an abandoned trial leaves no trace
    window.disableTimer();
    state.ticks = 0;
    state.untypedChange = false;
    return;
  }
  // Remembered for the whole trial, not only for the completing change: text
  // put in whole and then finished by one typed key must not count either.
  if (change == InputChange::untyped) state.untypedChange = true;
  // A running timer is left alone: a keystroke must not restart its phase.
  if (!window.timerEnabled()) window.enableTimer();

  const std::string& sample = window.sampleText();
  if (input != sample) return;

  window.disableTimer();
  if (state.untypedChange) {  // nothing typed from start to end: nothing to time
    state.ticks = 0;
    return;
  }
  state.ticks = state.ticks / kTicksPerSecond;
  const double seconds = state.ticks;
  const std::size_t characters = characterCount(sample);
  const std::string keyText = formatInteger(countForText(characters));
  const std::string timeText = formatGeneral(seconds, separator);

  // Completed before the first tick. Raised here rather than by a trapping
  // FPU, which would end the process on Linux.
  if (seconds == 0) throw ZeroDivideError();
  const long double rate = static_cast<long double>(characters) / seconds;

  if (rate > state.bestCps) {  // an equal rate keeps the earlier best
    state.bestTime = seconds;
    state.bestCps = static_cast<double>(rate);
  }
  window.insertResultRow(keyText, timeText + " ( " + formatGeneral(rate, separator) + " )");
  window.clearInput();
}

}  // namespace trial
