#include "trial.h"

#include "character_count.h"
#include "locale_settings.h"
#include "number_text.h"
#include "report.h"

namespace trial {
namespace {

constexpr double kTicksPerSecond = 100;  // the timer ticks every 10 ms

}  // namespace

void Timer1Timer() {
  Ticks += 1;
}

void Edit1Change(TrialWindow& window) {
  const std::string input = window.inputText();
  if (input.empty()) {  // an abandoned trial leaves no trace
    window.disableTimer();
    Ticks = 0;
    return;
  }
  // A running timer is left alone: a keystroke must not restart its phase.
  if (!window.timerEnabled()) window.enableTimer();

  const std::string& sample = window.sampleText();
  if (input != sample) return;

  window.disableTimer();
  Ticks = Ticks / kTicksPerSecond;
  const double seconds = Ticks;
  const std::size_t characters = characterCount(sample);
  const char separator = localeSettings().decimalSeparator;
  const std::string keyText = formatInteger(countForText(characters));
  const std::string timeText = formatGeneral(seconds, separator);

  // Completed before the first tick. Raised here rather than by a trapping
  // FPU, which would end the process on Linux.
  if (seconds == 0) throw ZeroDivideError();
  const long double rate = static_cast<long double>(characters) / seconds;

  if (rate > BestCps) {  // an equal rate keeps the earlier best
    BestTime = seconds;
    BestCps = static_cast<double>(rate);
  }
  window.insertResultRow(keyText, timeText + " ( " + formatGeneral(rate, separator) + " )");
  window.clearInput();
}

}  // namespace trial
