#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/input_text.h"
#include "core/trial_rules.h"
#include "core/trial_state.h"
#include "core/typing_accuracy.h"
#include "core/typing_speed.h"

namespace trial {

// One change of the input as the input box reports it.
struct Change {
  InputEdit edit;
  InputChange how = InputChange::typed;
  // When it happened: its key's stamp where that is believed.
  std::chrono::steady_clock::time_point time;
};

// A completed trial, in the numbers its row was made from and the accuracy
// and the intervals of the keys that typed it: all that the history keeps
// of it.
struct Completion {
  std::size_t characters = 0;
  std::int64_t ticks = 0;
  double seconds = 0;
  double rate = 0;  // chars per second, the row's quotient rounded once to a double
  double accuracy = 1;
  std::uint64_t corrections = 0;
  std::map<char32_t, CharacterMisses> characterMisses;
  std::map<char32_t, KeyIntervals> keyIntervals;
};

// What the window does after a change: mark the label, insert the row,
// empty the input, keep the completion, show the error, in that order.
struct Decision {
  InputMatch match;                     // how far the input matches the sample
  std::optional<char32_t> next;         // Run::next() after the change
  std::optional<Speed> speed;           // Run::speed() after the change
  std::optional<ResultRow> row;         // inserted before the list's current row
  std::optional<Completion> completed;  // with every row
  // Empty the input; the change that makes is the next one and finds the
  // run idle.
  bool clearInput = false;
  TrialError error = TrialError::none;  // raised after the rest is done
};

// The best of a run, for the closing message and the log.
struct Best {
  std::size_t characters = 0;  // of the trial that set it, or of the sample
  double time = 0;
  double cps = 0;
};

// A run of trials, the one place a change of the input goes: it holds the
// sample (once, as UTF-8 bytes), the input as its changes made it, the
// trial's state under the rules and the accuracy of the keys typed, and
// decides all that follows from each change. No Qt, no callback: the caller
// hands it a change and shows the decision.
class Run {
 public:
  // separator: the locale's decimal separator, for the rows.
  explicit Run(char separator);

  // A new sample; it ends at its first NUL, as the label shows it. The input
  // stays as it is (the window empties it first, abandoning the trial), and
  // the counts of the trial start again. False, and nothing changes, when it
  // is the sample already. Taken by value: a sample of megabytes is moved in.
  bool setSample(std::string sample);
  const std::string& sample() const { return sample_; }

  // One change of the input, including the one that emptying it after a
  // completion makes: starts, abandons or completes a trial.
  Decision change(const Change& change);

  Best best() const;
  // The sample's character after the input's matching start; none at the
  // sample's end.
  std::optional<char32_t> next() const { return input_.nextIn(sample_); }
  // While a trial runs, its speed from its first change to the latest (none
  // at its first); after a completion, that trial's, until the next one
  // starts; none once a trial was abandoned or halted.
  const std::optional<Speed>& speed() const { return speed_; }

 private:
  // The speed after a change that the decision is of.
  void updateSpeed(const Decision& decision, std::chrono::steady_clock::time_point time,
                   bool emptied);

  const char separator_;
  std::string sample_;
  InputText input_;
  TrialState state_;
  TypingAccuracy accuracy_;
  KeySpeed keySpeed_;
  std::optional<Speed> speed_;
};

}  // namespace trial
