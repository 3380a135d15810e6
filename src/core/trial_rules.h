#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/trial_state.h"

namespace trial {

// Where a change of the input came from: keys and input methods are typing,
// and so is any change that only takes text away; anything else (text that
// undo puts back, an accessibility tool setting the text) is not.
enum class InputChange { typed, untyped };

// One change of the input as the rules see it: the whole input after it and
// the sample. The texts are only read during the step; a sample may be
// megabytes.
struct ChangedText {
  std::string_view input;
  std::string_view sample;
  InputChange how = InputChange::typed;
  // When it happened: its key's stamp where that is believed.
  std::chrono::steady_clock::time_point time;
};

// A failed completion: the window shows its message in the error box.
enum class TrialError {
  none,
  // Completed within the first tick: N / 0.
  divisionByZero,
  // Completed, but part of the text came in other than by typing.
  untypedText,
};

// The message of the error box for an error, without the "." the box adds.
std::string errorMessage(TrialError error);

// A row of the results list.
struct ResultRow {
  std::string key;
  std::string value;

  bool operator==(const ResultRow&) const = default;
};

// The trial that a row is of, in the numbers the row was made from.
struct CompletedTrial {
  std::size_t characters = 0;
  std::int64_t ticks = 0;
  double seconds = 0;
  double rate = 0;  // chars per second, the row's quotient rounded once to a double

  bool operator==(const CompletedTrial&) const = default;
};

// What the rules decide after a change.
struct Ruling {
  std::optional<ResultRow> row;             // inserted before the list's current row
  std::optional<CompletedTrial> completed;  // with every row
  // Empty the input. The change that makes is the next step and finds an
  // empty input: idle.
  bool clearInput = false;
  TrialError error = TrialError::none;  // raised after the rest is done
  // The input is empty: no trial runs, and whatever was counted of the last
  // one goes.
  bool emptied = false;
};

struct Step {
  TrialState state;
  Ruling ruling;
};

// The trial's ticks of 10 ms: the whole periods from its first change to its
// completing one, counted from the first change's phase; none when the
// completing change is stamped before the first.
//   first at 1000 ms, completing at 1009.9 ms -> 0
//   first at 1000 ms, completing at 6234 ms   -> 523
std::int64_t ticksBetween(std::chrono::steady_clock::time_point first,
                          std::chrono::steady_clock::time_point completing);

// One change of the input, including the one that emptying it after a
// completion makes: starts, abandons or completes a trial. separator is the locale's
// decimal separator for the result row.
//
// A completion halts instead of giving a row when it came within the first
// tick (divisionByZero) or when a change of the trial was not typed
// (untypedText): no row, the best unchanged, the input kept, no trial
// running until the input changes again.
Step step(const TrialState& state, const ChangedText& change, char separator);

// The character count that the closing message and the log report: that of
// the trial that set the best, or the sample's when no trial was completed.
std::size_t reportedCharacters(const TrialState& state, std::string_view sample);

}  // namespace trial
