#include "core/trial_rules.h"

#include "numbers/extended_quotient.h"
#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace trial {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock::time_point;

// Far from the clock's epoch, off any 10 ms boundary, so that nothing lines
// up by chance.
const Time kStart = Time() + 1000h + 3ms + 417us;

// Feeds changes to the rules as a run does: each ruling applied, and
// the clear it asks for fed back as the next change.
class TrialRun {
 public:
  explicit TrialRun(std::string sample, char separator = '.')
      : sample_(std::move(sample)), separator_(separator) {}

  void type(std::string text) { change(std::move(text), InputChange::typed); }
  // Text that arrives other than by typing.
  void put(std::string text) { change(std::move(text), InputChange::untyped); }
  void wait(std::chrono::nanoseconds time) { now_ += time; }
  void waitTicks(int count) { now_ += count * 10ms; }
  // A trial of the whole sample: its first character, the ticks, the rest.
  void complete(int ticks) {
    type(sample_.substr(0, 1));
    waitTicks(ticks);
    type(sample_);
  }
  // Types text character by character with the given ticks before each one.
  void typeOut(const std::string& text, int ticksBetween) {
    for (std::size_t i = 1; i <= text.size(); ++i) {
      if (i > 1) waitTicks(ticksBetween);
      type(text.substr(0, i));
    }
  }

  void change(std::string text, InputChange how) {
    input_ = std::move(text);
    const Step next = step(state, {input_, sample_, how, now_}, separator_);
    state = next.state;
    if (next.ruling.row) rows.push_back(*next.ruling.row);
    // A completed trial comes with its row, and only with it.
    EXPECT_EQ(next.ruling.completed.has_value(), next.ruling.row.has_value());
    if (next.ruling.completed) completed.push_back(*next.ruling.completed);
    if (next.ruling.error != TrialError::none) errors.push_back(next.ruling.error);
    if (next.ruling.clearInput) change("", InputChange::untyped);
  }

  const std::string& input() const { return input_; }
  bool running() const { return state.started.has_value(); }

  TrialState state;
  std::vector<ResultRow> rows;
  std::vector<CompletedTrial> completed;
  std::vector<TrialError> errors;

 private:
  std::string sample_;
  char separator_;
  std::string input_;
  Time now_ = kStart;
};

const std::string kSample25 = "The quick brown fox jumps";  // 25 characters

TEST(TrialRules, CompletionGivesTheRowAndTheBest) {
  TrialRun run(kSample25);
  run.complete(523);

  ASSERT_EQ(run.rows.size(), 1u);
  EXPECT_EQ(run.rows[0].key, "25");
  EXPECT_EQ(run.rows[0].value, "5.23 ( 4.78011472275335 )");
  EXPECT_EQ(run.state.bestTime, 5.23);
  EXPECT_EQ(run.state.bestCps, static_cast<double>(extendedQuotient(25, 5.23)));
  EXPECT_EQ(run.state.bestCharacters, 25u);
  // The row's own numbers, for the history: never worked out again.
  ASSERT_EQ(run.completed.size(), 1u);
  EXPECT_EQ(run.completed[0],
            (CompletedTrial{25, 523, 5.23, static_cast<double>(extendedQuotient(25, 5.23))}));
  // Back to Idle: the input cleared, no trial running, no error.
  EXPECT_EQ(run.input(), "");
  EXPECT_FALSE(run.running());
  EXPECT_TRUE(run.errors.empty());
}

TEST(TrialRules, RowFollowsTheLocaleSeparator) {
  TrialRun run(kSample25, ',');
  run.complete(523);
  ASSERT_EQ(run.rows.size(), 1u);
  EXPECT_EQ(run.rows[0].value, "5,23 ( 4,78011472275335 )");
}

TEST(TrialRules, TimeRunsFromTheFirstChange) {
  TrialRun run("abc");
  run.waitTicks(50);  // before the first keystroke: not counted
  run.typeOut("abc", 10);
  ASSERT_EQ(run.rows.size(), 1u);
  EXPECT_EQ(run.rows[0].value, "0.2 ( 15 )");
}

// Whole periods of 10 ms counted from the first change's own phase, however
// the later changes fall within a period.
TEST(TrialRules, TicksAreWholePeriodsFromTheFirstChange) {
  const struct {
    std::chrono::nanoseconds span;
    std::int64_t ticks;
  } cases[] = {
      {0ns, 0},      {9'999'999ns, 0},      {10ms, 1}, {10'000'001ns, 1}, {19'999'999ns, 1},
      {5230ms, 523}, {5239'999'999ns, 523}, {-1ms, 0},  // stamped before the first
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ticksBetween(kStart, kStart + c.span), c.ticks) << c.span.count();
  }
}

TEST(TrialRules, DeletingEverythingAbandonsTheTrial) {
  TrialRun run("abc");
  run.typeOut("ab", 30);
  run.type("");
  EXPECT_FALSE(run.running());
  EXPECT_TRUE(run.rows.empty());

  run.waitTicks(100);
  run.type("a");  // a fresh count
  EXPECT_TRUE(run.running());
  run.waitTicks(7);
  run.type("abc");
  ASSERT_EQ(run.rows.size(), 1u);
  EXPECT_EQ(run.rows[0].value, "0.07 ( 42.8571428571429 )");
}

TEST(TrialRules, MismatchesKeepTheTrialRunning) {
  TrialRun run("Sample text");
  run.typeOut("sample text", 1);  // case differs: never complete
  run.type("Sample texts");       // corrected, but typed past the end
  EXPECT_TRUE(run.running());
  EXPECT_TRUE(run.rows.empty());

  run.waitTicks(5);
  run.type("Sample text");  // the extra letter deleted: complete, corrections timed
  ASSERT_EQ(run.rows.size(), 1u);
  EXPECT_EQ(run.rows[0].value, "0.15 ( 73.3333333333333 )");
}

// Halted: no trial running, no row, best untouched, the text kept; a change
// from there starts a trial, an empty input goes back to Idle.
TEST(TrialRules, CompletionWithinTheFirstTickHalts) {
  TrialRun run("ab");
  run.type("a");
  run.wait(9ms);
  run.type("ab");
  EXPECT_EQ(run.errors, std::vector<TrialError>{TrialError::divisionByZero});
  EXPECT_EQ(errorMessage(TrialError::divisionByZero), "Floating point division by zero");
  EXPECT_FALSE(run.running());
  EXPECT_TRUE(run.rows.empty());
  EXPECT_EQ(run.state.bestCps, 0);
  EXPECT_EQ(run.input(), "ab");

  run.type("abx");  // out of Halted into a fresh trial
  EXPECT_TRUE(run.running());
  run.waitTicks(3);
  run.type("ab");
  ASSERT_EQ(run.rows.size(), 1u);
  EXPECT_EQ(run.rows[0].value, "0.03 ( 66.6666666666667 )");
}

TEST(TrialRules, AOneCharacterSampleAlwaysHalts) {
  TrialRun run("a");
  run.type("a");
  EXPECT_EQ(run.errors, std::vector<TrialError>{TrialError::divisionByZero});
  EXPECT_EQ(run.input(), "a");
  run.type("");
  EXPECT_FALSE(run.running());
}

// Text that was not typed makes the trial it is part of no result, whichever
// change completes it, and says so; only an empty input starts a clean
// trial again.
TEST(TrialRules, ATrialWithAnUntypedChangeIsNoResult) {
  const struct {
    const char* name;
    void (*run)(TrialRun&);
  } cases[] = {
      {"the whole sample put in at once: not the division error",
       [](TrialRun& r) { r.put(kSample25); }},
      {"put in, then a key and BackSpace typed after ticks (the reported record)",
       [](TrialRun& r) {
         r.put(kSample25);
         r.type(kSample25 + "x");
         r.waitTicks(10);
         r.type(kSample25);
       }},
      {"typed up to the last letter, the rest put in",
       [](TrialRun& r) {
         r.typeOut(kSample25.substr(0, 24), 3);
         r.put(kSample25);
       }},
      {"put in mid-trial, then finished by typing",
       [](TrialRun& r) {
         r.type("T");
         r.waitTicks(40);
         r.put(kSample25.substr(0, 24));
         r.waitTicks(40);
         r.type(kSample25);
       }},
  };
  for (const auto& c : cases) {
    TrialRun run(kSample25);
    run.complete(523);  // a typed best to keep
    c.run(run);
    EXPECT_EQ(run.rows.size(), 1u) << c.name;
    EXPECT_EQ(run.state.bestTime, 5.23) << c.name;
    // Told at every completion of it, not only the first.
    EXPECT_FALSE(run.errors.empty()) << c.name;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), TrialError::untypedText),
              std::ssize(run.errors))
        << c.name;
    EXPECT_FALSE(run.running()) << c.name;
    EXPECT_EQ(run.input(), kSample25) << c.name;
  }
  EXPECT_EQ(errorMessage(TrialError::untypedText),
            "Text that was not typed came into the input, so this trial is no result; empty "
            "the input to start again");
}

TEST(TrialRules, AnEmptyInputEndsTheUntypedMark) {
  TrialRun run("abc");
  run.put("ab");
  run.type("");
  run.typeOut("abc", 10);
  ASSERT_EQ(run.rows.size(), 1u);
  EXPECT_EQ(run.rows[0].value, "0.2 ( 15 )");
  // The clear after a completion is no mark on the next trial.
  run.typeOut("abc", 20);
  EXPECT_EQ(run.rows.size(), 2u);
}

TEST(TrialRules, OnlyAStrictlyHigherRateReplacesTheBest) {
  TrialRun run("abcde");
  run.typeOut("abcde", 25);  // 1 s, 5 cps
  ASSERT_EQ(run.state.bestCps, 5);
  ASSERT_EQ(run.state.bestTime, 1);

  run.typeOut("abcde", 50);  // slower: a row, the best stays
  EXPECT_EQ(run.state.bestCps, 5);
  EXPECT_EQ(run.state.bestTime, 1);

  run.state.bestTime = 99;  // mark the best to see whether an equal rate replaces it
  run.typeOut("abcde", 25);
  EXPECT_EQ(run.state.bestTime, 99);

  run.typeOut("abcde", 20);  // faster
  EXPECT_EQ(run.state.bestTime, 0.8);
  EXPECT_EQ(run.state.bestCps, 6.25);

  ASSERT_EQ(run.rows.size(), 4u);  // each trial exactly one row, in order
  EXPECT_EQ(run.rows[1].value, "2 ( 2.5 )");
}

TEST(TrialRules, EmptySampleNeverCompletes) {
  TrialRun run("");
  run.type("x");
  EXPECT_TRUE(run.running());
  run.waitTicks(10);
  run.type("");
  EXPECT_FALSE(run.running());
  EXPECT_TRUE(run.rows.empty());
  EXPECT_TRUE(run.errors.empty());
}

TEST(TrialRules, CyrillicSampleCountsCharacters) {
  const std::string sample = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";  // 6 letters
  TrialRun run(sample);
  run.type(sample.substr(0, 2));
  run.waitTicks(100);
  run.type(sample);
  ASSERT_EQ(run.rows.size(), 1u);
  EXPECT_EQ(run.rows[0].key, "6");
  EXPECT_EQ(run.rows[0].value, "1 ( 6 )");
  EXPECT_EQ(run.state.bestCps, 6);
}

// The close reports the characters of the trial that set the best, whatever
// sample is shown by then; without a completed trial, the sample's own.
TEST(TrialRules, TheReportedCountIsTheBestTrials) {
  TrialState state;
  EXPECT_EQ(reportedCharacters(state, kSample25), 25u);
  EXPECT_EQ(reportedCharacters(state, ""), 0u);

  TrialRun run("abcde");
  run.typeOut("abcde", 25);  // 5 cps, the best
  EXPECT_EQ(reportedCharacters(run.state, "abcde"), 5u);
  EXPECT_EQ(reportedCharacters(run.state, kSample25), 5u);

  TrialRun two("abcde");
  two.typeOut("abcde", 25);
  Step slower = step(two.state, {"a", "ab", InputChange::typed, kStart + 1h}, '.');
  slower = step(slower.state, {"ab", "ab", InputChange::typed, kStart + 1h + 1s}, '.');
  EXPECT_EQ(slower.state.bestCharacters, 5u) << "2 cps does not beat 5";
  slower = step(slower.state, {"", "ab", InputChange::untyped, kStart + 2h}, '.');
  slower = step(slower.state, {"a", "ab", InputChange::typed, kStart + 2h}, '.');
  slower = step(slower.state, {"ab", "ab", InputChange::typed, kStart + 2h + 100ms}, '.');
  EXPECT_EQ(slower.state.bestCharacters, 2u) << "20 cps does";
}

// The rules as they were before a trial was timed from two stamps: a tick
// timer switched on at the first change, counting every 10 ms period from
// there, and each change first taking the ticks due by its own time. Kept
// here only to show that rows, times, rates and the best come out the same.
class TickCountingRules {
 public:
  explicit TickCountingRules(std::string sample) : sample_(std::move(sample)) {}

  void change(std::string text, InputChange how, Time time) {
    while (timer_ && delivered_ < periodsBy(time)) {
      ++delivered_;
      ticks_ += 1;
    }
    input_ = std::move(text);
    if (input_.empty()) {
      timer_ = false;
      ticks_ = 0;
      untyped_ = false;
      return;
    }
    if (how == InputChange::untyped) untyped_ = true;
    if (!timer_) {
      timer_ = true;
      start_ = time;
      delivered_ = 0;
    }
    if (input_ != sample_) return;
    timer_ = false;
    if (untyped_) {
      ticks_ = 0;
      errors.push_back(TrialError::untypedText);  // a silent halt then, told now
      return;
    }
    ticks_ = ticks_ / 100;
    const double seconds = ticks_;
    const auto characters = static_cast<std::size_t>(
        std::count_if(sample_.begin(), sample_.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    if (seconds == 0) {
      ticks_ = 0;
      errors.push_back(TrialError::divisionByZero);
      return;
    }
    const long double rate = extendedQuotient(characters, seconds);
    if (rate > bestCps) {
      bestTime = seconds;
      bestCps = static_cast<double>(rate);
    }
    rows.push_back({std::to_string(characters),
                    formatGeneral(seconds, '.') + " ( " + formatGeneral(rate, '.') + " )"});
    change("", InputChange::untyped, time);
  }

  const std::string& input() const { return input_; }

  std::vector<ResultRow> rows;
  std::vector<TrialError> errors;
  double bestCps = 0;
  double bestTime = 0;

 private:
  std::int64_t periodsBy(Time time) const { return time < start_ ? 0 : (time - start_) / 10ms; }

  std::string sample_;
  std::string input_;
  double ticks_ = 0;
  bool timer_ = false;
  bool untyped_ = false;
  Time start_;
  std::int64_t delivered_ = 0;
};

// Random runs of typing, mistakes, deletions, text put in and waits from
// nothing to minutes at nanosecond resolution, through both.
TEST(TrialRules, SameResultsAsCountingTicks) {
  const std::string sample = "ab\xD0\x96 d";  // 5 characters, one of two bytes
  std::mt19937_64 random(21);
  std::size_t completions = 0, halts = 0;
  for (int runIndex = 0; runIndex < 3000; ++runIndex) {
    TickCountingRules old(sample);
    TrialState state;
    std::vector<ResultRow> rows;
    std::vector<TrialError> errors;
    std::string input;
    Time now = kStart + std::chrono::nanoseconds(random() % 10'000'000);
    for (int change = 0; change < 40; ++change) {
      const std::uint64_t pick = random() % 100;
      std::chrono::nanoseconds wait(random() % 30'000'000);  // within a few ticks
      if (pick < 3) wait = std::chrono::nanoseconds(random() % 200'000'000'000);  // minutes
      now += wait;
      InputChange how = InputChange::typed;
      if (pick < 50) {
        input = sample.substr(0, std::min(sample.size(), input.size() + 1));
      } else if (pick < 70) {
        input = sample;
      } else if (pick < 80) {
        input += 'x';
      } else if (pick < 92) {
        if (!input.empty()) input.pop_back();
      } else if (pick < 96) {
        input.clear();
      } else {
        input = sample.substr(0, random() % (sample.size() + 1));
        how = InputChange::untyped;
      }
      old.change(input, how, now);
      std::string applied = input;
      while (true) {
        const Step next = step(state, {applied, sample, how, now}, '.');
        state = next.state;
        if (next.ruling.row) rows.push_back(*next.ruling.row);
        if (next.ruling.error != TrialError::none) errors.push_back(next.ruling.error);
        if (!next.ruling.clearInput) break;
        applied.clear();
        how = InputChange::untyped;
      }
      input = applied;
      ASSERT_EQ(input, old.input()) << "run " << runIndex << " change " << change;
    }
    ASSERT_EQ(rows, old.rows) << "run " << runIndex;
    ASSERT_EQ(errors, old.errors) << "run " << runIndex;
    ASSERT_EQ(state.bestCps, old.bestCps) << "run " << runIndex;
    ASSERT_EQ(state.bestTime, old.bestTime) << "run " << runIndex;
    completions += rows.size();
    halts += errors.size();
  }
  // The runs reach every end, many times over.
  EXPECT_GT(completions, 10000u);
  EXPECT_GT(halts, 1000u);
}

}  // namespace
}  // namespace trial
