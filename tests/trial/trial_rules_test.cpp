#include "trial/trial_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace trial {
namespace {

// A window that keeps its state in plain members, delivers ticks only while
// its timer runs, and re-enters the rules on clear as the real one does.
class FakeWindow : public TrialWindow {
 public:
  explicit FakeWindow(std::string sample, char separator = '.')
      : sample_(std::move(sample)), separator_(separator) {}

  std::string inputText() const override { return input_; }
  const std::string& sampleText() const override { return sample_; }
  bool timerEnabled() const override { return timer_; }
  void enableTimer() override {
    if (!timer_) ++enables;
    timer_ = true;
  }
  void disableTimer() override { timer_ = false; }
  void insertResultRow(const std::string& key, const std::string& value) override {
    rows.emplace_back(key, value);
  }
  void clearInput() override { change("", InputChange::untyped); }

  void type(std::string text) { change(std::move(text), InputChange::typed); }
  // Text that arrives other than by typing.
  void put(std::string text) { change(std::move(text), InputChange::untyped); }
  void tick(int count) {
    for (int i = 0; i < count && timer_; ++i) countTick(state);
  }
  // A trial of the whole sample: its first character, the ticks, the rest.
  void complete(int ticks) {
    type(sample_.substr(0, 1));
    tick(ticks);
    type(sample_);
  }
  // Types text character by character with the given ticks before each one.
  void typeOut(const std::string& text, int ticksBetween) {
    for (std::size_t i = 1; i <= text.size(); ++i) {
      if (i > 1) tick(ticksBetween);
      type(text.substr(0, i));
    }
  }

  void change(std::string text, InputChange how) {
    input_ = std::move(text);
    applyInputChange(state, *this, separator_, how);
  }

  TrialState state;
  std::vector<std::pair<std::string, std::string>> rows;
  int enables = 0;

 private:
  std::string sample_;
  char separator_;
  std::string input_;
  bool timer_ = false;
};

const std::string kSample25 = "The quick brown fox jumps";  // 25 characters

TEST(TrialRules, CompletionGivesTheRowAndTheBest) {
  FakeWindow window(kSample25);
  window.complete(523);

  ASSERT_EQ(window.rows.size(), 1u);
  EXPECT_EQ(window.rows[0].first, "25");
  EXPECT_EQ(window.rows[0].second, "5.23 ( 4.78011472275335 )");
  EXPECT_EQ(window.state.bestTime, 5.23);
  EXPECT_EQ(window.state.bestCps, static_cast<double>(25 / static_cast<long double>(5.23)));
  // Back to Idle: empty input, timer off, no ticks.
  EXPECT_EQ(window.inputText(), "");
  EXPECT_FALSE(window.timerEnabled());
  EXPECT_EQ(window.state.ticks, 0);
}

TEST(TrialRules, RowFollowsTheLocaleSeparator) {
  FakeWindow window(kSample25, ',');
  window.complete(523);
  ASSERT_EQ(window.rows.size(), 1u);
  EXPECT_EQ(window.rows[0].second, "5,23 ( 4,78011472275335 )");
}

TEST(TrialRules, TimerStartsOnceAtTheFirstChange) {
  FakeWindow window("abc");
  window.tick(50);  // before the first keystroke: the timer is off
  EXPECT_EQ(window.state.ticks, 0);
  window.typeOut("abc", 10);
  EXPECT_EQ(window.enables, 1) << "a running timer must not be restarted";
  ASSERT_EQ(window.rows.size(), 1u);
  EXPECT_EQ(window.rows[0].second, "0.2 ( 15 )");
}

TEST(TrialRules, DeletingEverythingAbandonsTheTrial) {
  FakeWindow window("abc");
  window.typeOut("ab", 30);
  window.type("");
  EXPECT_FALSE(window.timerEnabled());
  EXPECT_EQ(window.state.ticks, 0);
  EXPECT_TRUE(window.rows.empty());

  window.type("a");  // a fresh count
  EXPECT_TRUE(window.timerEnabled());
  EXPECT_EQ(window.state.ticks, 0);
  window.tick(7);
  window.type("abc");
  ASSERT_EQ(window.rows.size(), 1u);
  EXPECT_EQ(window.rows[0].second, "0.07 ( 42.8571428571429 )");
}

TEST(TrialRules, MismatchesKeepTheTrialRunning) {
  FakeWindow window("Sample text");
  window.typeOut("sample text", 1);  // case differs: never complete
  window.type("Sample texts");       // corrected, but typed past the end
  EXPECT_TRUE(window.timerEnabled());
  EXPECT_TRUE(window.rows.empty());

  window.tick(5);
  window.type("Sample text");  // the extra letter deleted: complete, corrections timed
  ASSERT_EQ(window.rows.size(), 1u);
  EXPECT_EQ(window.rows[0].second, "0.15 ( 73.3333333333333 )");
}

TEST(TrialRules, CompletionBeforeTheFirstTickHalts) {
  FakeWindow window("a");
  try {
    window.type("a");
    FAIL() << "no error raised";
  } catch (const ZeroDivideError& error) {
    EXPECT_STREQ(error.what(), "Floating point division by zero");
  }
  // Halted: timer off, no ticks, no row, best untouched, the text kept.
  EXPECT_FALSE(window.timerEnabled());
  EXPECT_EQ(window.state.ticks, 0);
  EXPECT_TRUE(window.rows.empty());
  EXPECT_EQ(window.state.bestCps, 0);
  EXPECT_EQ(window.inputText(), "a");

  window.type("ab");  // out of Halted into a running trial
  EXPECT_TRUE(window.timerEnabled());
  window.type("");  // or back to Idle
  EXPECT_FALSE(window.timerEnabled());
}

TEST(TrialRules, PastingTheWholeSampleHaltsToo) {
  FakeWindow window(kSample25);
  EXPECT_THROW(window.type(kSample25), ZeroDivideError);
  EXPECT_EQ(window.inputText(), kSample25);
  EXPECT_FALSE(window.timerEnabled());
}

// Text that was not typed makes the trial it is part of no result, whichever
// change completes it; only an empty input starts a clean trial again.
TEST(TrialRules, ATrialWithAnUntypedChangeIsNoResult) {
  const struct {
    const char* name;
    void (*run)(FakeWindow&);
  } cases[] = {
      {"the whole sample put in at once: no division error, no row",
       [](FakeWindow& w) { w.put(kSample25); }},
      {"put in, then a key and BackSpace typed after ticks (the reported record)",
       [](FakeWindow& w) {
         w.put(kSample25);
         w.type(kSample25 + "x");
         w.tick(10);
         w.type(kSample25);
       }},
      {"typed up to the last letter, the rest put in",
       [](FakeWindow& w) {
         w.typeOut(kSample25.substr(0, 24), 3);
         w.put(kSample25);
       }},
      {"put in mid-trial, then finished by typing",
       [](FakeWindow& w) {
         w.type("T");
         w.tick(40);
         w.put(kSample25.substr(0, 24));
         w.tick(40);
         w.type(kSample25);
       }},
  };
  for (const auto& c : cases) {
    FakeWindow window(kSample25);
    window.complete(523);  // a typed best to keep
    c.run(window);
    EXPECT_EQ(window.rows.size(), 1u) << c.name;
    EXPECT_EQ(window.state.bestTime, 5.23) << c.name;
    // Stopped as a halted trial: timer off, no ticks, the text left in place.
    EXPECT_FALSE(window.timerEnabled()) << c.name;
    EXPECT_EQ(window.state.ticks, 0) << c.name;
    EXPECT_EQ(window.inputText(), kSample25) << c.name;
  }
}

TEST(TrialRules, AnEmptyInputEndsTheUntypedMark) {
  FakeWindow window("abc");
  window.put("ab");
  window.type("");
  window.typeOut("abc", 10);
  ASSERT_EQ(window.rows.size(), 1u);
  EXPECT_EQ(window.rows[0].second, "0.2 ( 15 )");
  // The program's own clear after a completion is no mark on the next trial.
  window.typeOut("abc", 20);
  EXPECT_EQ(window.rows.size(), 2u);
}

TEST(TrialRules, OnlyAStrictlyHigherRateReplacesTheBest) {
  FakeWindow window("abcde");
  window.typeOut("abcde", 25);  // 1 s, 5 cps
  ASSERT_EQ(window.state.bestCps, 5);
  ASSERT_EQ(window.state.bestTime, 1);

  window.typeOut("abcde", 50);  // slower: a row, the best stays
  EXPECT_EQ(window.state.bestCps, 5);
  EXPECT_EQ(window.state.bestTime, 1);

  window.state.bestTime = 99;  // mark the best to see whether an equal rate replaces it
  window.typeOut("abcde", 25);
  EXPECT_EQ(window.state.bestTime, 99);

  window.typeOut("abcde", 20);  // faster
  EXPECT_EQ(window.state.bestTime, 0.8);
  EXPECT_EQ(window.state.bestCps, 6.25);

  ASSERT_EQ(window.rows.size(), 4u);  // each trial exactly one row, in order
  EXPECT_EQ(window.rows[1].second, "2 ( 2.5 )");
}

TEST(TrialRules, EmptySampleNeverCompletes) {
  FakeWindow window("");
  window.type("x");
  EXPECT_TRUE(window.timerEnabled());
  window.tick(10);
  window.type("");
  EXPECT_FALSE(window.timerEnabled());
  EXPECT_TRUE(window.rows.empty());
}

TEST(TrialRules, CyrillicSampleCountsCharacters) {
  const std::string sample = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";  // 6 letters
  FakeWindow window(sample);
  window.type(sample.substr(0, 2));
  window.tick(100);
  window.type(sample);
  ASSERT_EQ(window.rows.size(), 1u);
  EXPECT_EQ(window.rows[0].first, "6");
  EXPECT_EQ(window.rows[0].second, "1 ( 6 )");
  EXPECT_EQ(window.state.bestCps, 6);
}

}  // namespace
}  // namespace trial
