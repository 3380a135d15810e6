#include "trial.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "locale_settings.h"

namespace trial {
namespace {

// A window that keeps its state in plain members, delivers ticks only while
// its timer runs, and re-enters Edit1Change on clear as the real one does.
class FakeWindow : public TrialWindow {
 public:
  explicit FakeWindow(std::string sample) : sample_(std::move(sample)) {}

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
  void clearInput() override { type(""); }

  void type(std::string text) {
    input_ = std::move(text);
    Edit1Change(*this);
  }
  void tick(int count) {
    for (int i = 0; i < count && timer_; ++i) Timer1Timer();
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

  std::vector<std::pair<std::string, std::string>> rows;
  int enables = 0;

 private:
  std::string sample_;
  std::string input_;
  bool timer_ = false;
};

const std::string kSample25 = "The quick brown fox jumps";  // 25 characters

class TrialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Ticks = BestCps = BestTime = 0;
    localeSettings() = LocaleSettings{};
  }
};

TEST_F(TrialTest, CompletionGivesTheRowAndTheBest) {
  FakeWindow window(kSample25);
  window.complete(523);

  ASSERT_EQ(window.rows.size(), 1u);
  EXPECT_EQ(window.rows[0].first, "25");
  EXPECT_EQ(window.rows[0].second, "5.23 ( 4.78011472275335 )");
  EXPECT_EQ(BestTime, 5.23);
  EXPECT_EQ(BestCps, static_cast<double>(25 / static_cast<long double>(5.23)));
  // Back to Idle: empty input, timer off, no ticks.
  EXPECT_EQ(window.inputText(), "");
  EXPECT_FALSE(window.timerEnabled());
  EXPECT_EQ(Ticks, 0);
}

TEST_F(TrialTest, RowFollowsTheLocaleSeparator) {
  localeSettings().decimalSeparator = ',';
  FakeWindow window(kSample25);
  window.complete(523);
  ASSERT_EQ(window.rows.size(), 1u);
  EXPECT_EQ(window.rows[0].second, "5,23 ( 4,78011472275335 )");
}

TEST_F(TrialTest, TimerStartsOnceAtTheFirstChange) {
  FakeWindow window("abc");
  window.tick(50);  // before the first keystroke: the timer is off
  EXPECT_EQ(Ticks, 0);
  window.typeOut("abc", 10);
  EXPECT_EQ(window.enables, 1) << "a running timer must not be restarted";
  ASSERT_EQ(window.rows.size(), 1u);
  EXPECT_EQ(window.rows[0].second, "0.2 ( 15 )");
}

TEST_F(TrialTest, DeletingEverythingAbandonsTheTrial) {
  FakeWindow window("abc");
  window.typeOut("ab", 30);
  window.type("");
  EXPECT_FALSE(window.timerEnabled());
  EXPECT_EQ(Ticks, 0);
  EXPECT_TRUE(window.rows.empty());

  window.type("a");  // a fresh count
  EXPECT_TRUE(window.timerEnabled());
  EXPECT_EQ(Ticks, 0);
  window.tick(7);
  window.type("abc");
  ASSERT_EQ(window.rows.size(), 1u);
  EXPECT_EQ(window.rows[0].second, "0.07 ( 42.8571428571429 )");
}

TEST_F(TrialTest, MismatchesKeepTheTrialRunning) {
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

TEST_F(TrialTest, CompletionBeforeTheFirstTickHalts) {
  FakeWindow window("a");
  try {
    window.type("a");
    FAIL() << "no error raised";
  } catch (const ZeroDivideError& error) {
    EXPECT_STREQ(error.what(), "Floating point division by zero");
  }
  // Halted: timer off, no ticks, no row, best untouched, the text kept.
  EXPECT_FALSE(window.timerEnabled());
  EXPECT_EQ(Ticks, 0);
  EXPECT_TRUE(window.rows.empty());
  EXPECT_EQ(BestCps, 0);
  EXPECT_EQ(window.inputText(), "a");

  window.type("ab");  // out of Halted into a running trial
  EXPECT_TRUE(window.timerEnabled());
  window.type("");  // or back to Idle
  EXPECT_FALSE(window.timerEnabled());
}

TEST_F(TrialTest, PastingTheWholeSampleHaltsToo) {
  FakeWindow window(kSample25);
  EXPECT_THROW(window.type(kSample25), ZeroDivideError);
  EXPECT_EQ(window.inputText(), kSample25);
  EXPECT_FALSE(window.timerEnabled());
}

TEST_F(TrialTest, OnlyAStrictlyHigherRateReplacesTheBest) {
  FakeWindow window("abcde");
  window.typeOut("abcde", 25);  // 1 s, 5 cps
  ASSERT_EQ(BestCps, 5);
  ASSERT_EQ(BestTime, 1);

  window.typeOut("abcde", 50);  // slower: a row, the best stays
  EXPECT_EQ(BestCps, 5);
  EXPECT_EQ(BestTime, 1);

  BestTime = 99;  // mark the best to see whether an equal rate replaces it
  window.typeOut("abcde", 25);
  EXPECT_EQ(BestTime, 99);

  window.typeOut("abcde", 20);  // faster
  EXPECT_EQ(BestTime, 0.8);
  EXPECT_EQ(BestCps, 6.25);

  ASSERT_EQ(window.rows.size(), 4u);  // each trial exactly one row, in order
  EXPECT_EQ(window.rows[1].second, "2 ( 2.5 )");
}

TEST_F(TrialTest, EmptySampleNeverCompletes) {
  FakeWindow window("");
  window.type("x");
  EXPECT_TRUE(window.timerEnabled());
  window.tick(10);
  window.type("");
  EXPECT_FALSE(window.timerEnabled());
  EXPECT_TRUE(window.rows.empty());
}

TEST_F(TrialTest, CyrillicSampleCountsCharacters) {
  const std::string sample = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";  // 6 letters
  FakeWindow window(sample);
  window.type(sample.substr(0, 2));
  window.tick(100);
  window.type(sample);
  ASSERT_EQ(window.rows.size(), 1u);
  EXPECT_EQ(window.rows[0].first, "6");
  EXPECT_EQ(window.rows[0].second, "1 ( 6 )");
  EXPECT_EQ(BestCps, 6);
}

}  // namespace
}  // namespace trial
