/*
 * Drives a trial from one change of the input to the next. Each change first updates the input,
 * then the counts of typed keys, then passes through the rules, whose new state replaces the old
 * one. The decision is assembled from all three, and the speed is derived last.
 */
#include "core/run.h"

#include <utility>

namespace trial {

Run::Run(char separator) : separator_(separator) {}

bool Run::setSample(std::string sample) {
  // Cut before the comparison, so a sample that differs only after its first NUL counts as the
  // same one.
  if (const std::size_t nul = sample.find('\0'); nul != std::string::npos) {
    sample.resize(nul);
    sample.shrink_to_fit();
  }
  if (sample == sample_) return false;
  sample_ = std::move(sample);
  input_.rematch(sample_);
  accuracy_.reset();
  keySpeed_.reset();
  return true;
}

Decision Run::change(const Change& change) {
  // Applied before the rules run, because step reads the input as it stands after the change.
  const InputText::Applied applied = input_.apply(change.edit, sample_);
  if (change.how == InputChange::typed) {
    accuracy_.count(change.edit, applied);
    keySpeed_.count(change.time, change.edit, applied);
  }
  const Step step =
      trial::step(state_, {input_.text(), sample_, change.how, change.time}, separator_);
  state_ = step.state;
  // A completing change has a non-empty input, so its counts survive to be copied into the
  // completion below; the change that empties the input afterwards clears them.
  if (step.ruling.emptied) {
    accuracy_.reset();
    keySpeed_.reset();
  }

  Decision decision;
  decision.match = input_.match();
  decision.row = step.ruling.row;
  decision.clearInput = step.ruling.clearInput;
  decision.error = step.ruling.error;
  if (const auto& trial = step.ruling.completed) {
    decision.completed = Completion{trial->characters,
                                    trial->ticks,
                                    trial->seconds,
                                    trial->rate,
                                    accuracy_.accuracy(),
                                    accuracy_.corrections(),
                                    accuracy_.characterMisses(),
                                    keySpeed_.intervals()};
  }
  // Reads the decision's match and completed, so both must be filled in by now.
  updateSpeed(decision, change.time, step.ruling.emptied);
  decision.next = next();
  decision.speed = speed_;
  return decision;
}

void Run::updateSpeed(const Decision& decision, std::chrono::steady_clock::time_point time,
                      bool emptied) {
  if (decision.completed) {
    speed_ = Speed{wordsPerMinute(decision.completed->rate), decision.completed->accuracy};
  } else if (state_.started) {
    // Counts matched characters, not typed ones: text after a mistake adds time but no speed.
    const std::optional<double> wpm =
        wordsPerMinute(decision.match.matched, time - *state_.started);
    speed_ = wpm ? std::optional<Speed>(Speed{*wpm, std::nullopt}) : std::nullopt;
  } else if (!emptied || !speed_ || !speed_->accuracy) {
    // Abandoned or halted; only the emptying after a completion keeps its figures.
    speed_.reset();
  }
}

Best Run::best() const {
  return {reportedCharacters(state_, sample_), state_.bestTime, state_.bestCps};
}

}  // namespace trial
