#include "core/trial_rules.h"

#include "core/character_count.h"
#include "core/report.h"
#include "numbers/extended_quotient.h"
#include "numbers/number_text.h"

namespace trial {
namespace {

constexpr std::chrono::milliseconds kTick{10};
constexpr double kTicksPerSecond = 100;

constexpr const char* kDivisionByZero = "Floating point division by zero";
constexpr const char* kUntypedText =
    "Text that was not typed came into the input, so this trial is no result; empty the "
    "input to start again";

// Halted: nothing runs until the input changes; the text stays where it is.
Step halt(TrialState state, TrialError error) {
  state.started.reset();
  Ruling halted;
  halted.error = error;
  return {state, halted};
}

}  // namespace

std::string errorMessage(TrialError error) {
  switch (error) {
    case TrialError::none:
      return {};
    case TrialError::divisionByZero:
      return kDivisionByZero;
    case TrialError::untypedText:
      return kUntypedText;
  }
  return {};
}

std::int64_t ticksBetween(std::chrono::steady_clock::time_point first,
                          std::chrono::steady_clock::time_point completing) {
  if (completing < first) return 0;
  return (completing - first) / kTick;
}

Step step(const TrialState& state, const ChangedText& change, char separator) {
  TrialState next = state;
  if (change.input.empty()) {  // an abandoned trial leaves no trace
    next.started.reset();
    next.untypedChange = false;
    Ruling idle;
    idle.emptied = true;
    return {next, idle};
  }
  // Remembered for the whole trial, not only for the completing change: text
  // put in whole and then finished by one typed key must not count either.
  if (change.how == InputChange::untyped) next.untypedChange = true;
  // A running trial keeps its start: a keystroke must not restart its phase.
  if (!next.started) next.started = change.time;

  if (change.input != change.sample) return {next, {}};

  if (next.untypedChange) return halt(next, TrialError::untypedText);
  const std::int64_t ticks = ticksBetween(*next.started, change.time);
  if (ticks == 0) return halt(next, TrialError::divisionByZero);

  const double seconds = static_cast<double>(ticks) / kTicksPerSecond;
  const std::size_t characters = characterCount(change.sample);
  const long double rate = extendedQuotient(characters, seconds);
  if (rate > next.bestCps) {  // an equal rate keeps the earlier best
    next.bestTime = seconds;
    next.bestCps = static_cast<double>(rate);
    next.bestCharacters = characters;
  }
  next.started.reset();
  ResultRow row{formatInteger(countForText(characters)),
                formatGeneral(seconds, separator) + " ( " + formatGeneral(rate, separator) + " )"};
  const CompletedTrial completed{characters, ticks, seconds, static_cast<double>(rate)};
  Ruling done;
  done.row = std::move(row);
  done.completed = completed;
  done.clearInput = true;
  return {next, done};
}

std::size_t reportedCharacters(const TrialState& state, std::string_view sample) {
  return state.bestCharacters != 0 ? state.bestCharacters : characterCount(sample);
}

}  // namespace trial
