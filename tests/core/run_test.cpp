#include "core/run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/character_count.h"
#include "numbers/extended_quotient.h"

namespace trial {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock::time_point;

const Time kStart = Time() + 1000h + 3ms + 417us;

// A one-line box typed into as the window's is, each of its changes handed
// to a run, and the clear a decision asks for made as the box makes it: as
// the next change, a typed one that takes everything away.
class Typist {
 public:
  explicit Typist(std::string sample, char separator = '.') : run(separator) {
    run.setSample(std::move(sample));
  }

  // Keys: a character types it; '<' is BackSpace, '{' Left, '}' Right.
  // ticks between one key and the next.
  void press(std::string_view keys, int ticks = 10) {
    for (std::string_view rest = keys; !rest.empty();) {
      const std::string_view key = rest.substr(0, characterLength(rest));
      rest.remove_prefix(key.size());
      if (key == "{") {
        cursor_ = cursor_ > 0 ? cursor_ - 1 : 0;
      } else if (key == "}") {
        cursor_ = std::min(cursor_ + 1, chars_.size());
      } else if (key == "<") {
        if (cursor_ > 0) edit(cursor_ - 1, 1, "", InputChange::typed);
      } else {
        edit(cursor_, 0, key, InputChange::typed);
      }
      if (!rest.empty()) now_ += ticks * 10ms;
    }
  }
  // Text that arrives other than by typing, in place of the whole input.
  void put(std::string_view text) { edit(0, chars_.size(), text, InputChange::untyped); }
  void waitTicks(int count) { now_ += count * 10ms; }

  std::string input() const {
    std::string joined;
    for (const std::string& c : chars_) joined += c;
    return joined;
  }

  Run run;
  std::vector<Decision> decisions;  // of every change, the clears' as well
  std::vector<ResultRow> rows;
  std::vector<Completion> completed;
  std::vector<TrialError> errors;

 private:
  void edit(std::size_t start, std::size_t removed, std::string_view inserted, InputChange how) {
    const auto at = [this](std::size_t i) {
      return chars_.begin() + static_cast<std::ptrdiff_t>(i);
    };
    chars_.erase(at(start), at(start + removed));
    std::size_t put = 0;
    for (std::string_view rest = inserted; !rest.empty(); ++put) {
      chars_.insert(at(start + put), std::string(rest.substr(0, characterLength(rest))));
      rest.remove_prefix(characterLength(rest));
    }
    cursor_ = start + put;
    const Decision decision = run.change({{start, removed, inserted}, how, now_});
    decisions.push_back(decision);
    if (decision.row) rows.push_back(*decision.row);
    // A completion comes with its row, and only with it.
    EXPECT_EQ(decision.completed.has_value(), decision.row.has_value());
    if (decision.completed) completed.push_back(*decision.completed);
    if (decision.error != TrialError::none) errors.push_back(decision.error);
    if (decision.clearInput) edit(0, chars_.size(), "", InputChange::typed);
  }

  std::vector<std::string> chars_;
  std::size_t cursor_ = 0;
  Time now_ = kStart;
};

// A trial typed key by key, 10 ticks apart: its row and all the history
// keeps of it. The keys are those of the window's history test, the tab,
// the Cyrillic key and the key typed over a letter among them.
TEST(Run, ATypedTrialGivesItsRowAndItsAccuracy) {
  const struct {
    const char* name;
    const char* sample;
    const char* keys;
    const char* value;  // of the row
    double accuracy;
    std::uint64_t corrections;
    const char* character;  // one whose counts are checked
    CharacterMisses counts;
  } cases[] = {
      {"clean", "abc", "abc", "0.2 ( 15 )", 1, 0, "b", {1, 0}},
      {"wrong key then BackSpace", "abc", "ax<bc", "0.4 ( 7.5 )", 0.75, 1, "b", {2, 1}},
      {"a Cyrillic key",
       "\xD0\xAF"
       "bc",
       "\xD0\xAF"
       "x<bc",
       "0.4 ( 7.5 )",
       0.75,
       1,
       "b",
       {2, 1}},
      {"a tab, a miss and a Cyrillic letter",
       "a\tb\xD0\x96",
       "a\tx<b\xD0\x96",
       "0.5 ( 8 )",
       0.8,
       1,
       "b",
       {2, 1}},
      // A character past the end of the sample is never right.
      {"typed past the end", "abc", "abxy<<c", "0.6 ( 5 )", 0.6, 2, "c", {2, 1}},
      // x typed where b was due; c after it is not due until b is mended.
      {"a correction in the middle", "abc", "axc{<b", "0.5 ( 6 )", 0.5, 1, "c", {0, 0}},
      // An emptied input abandons the trial: the next one starts afresh.
      {"abandoned first", "abc", "xy<<abc", "0.2 ( 15 )", 1, 0, "a", {1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Typist typist(c.sample);
    typist.press(c.keys);
    ASSERT_EQ(typist.rows.size(), 1u);
    EXPECT_EQ(typist.rows[0].key, std::to_string(characterCount(c.sample)));
    EXPECT_EQ(typist.rows[0].value, c.value);
    const Completion& done = typist.completed[0];
    EXPECT_EQ(done.characters, characterCount(c.sample));
    EXPECT_EQ(static_cast<double>(done.ticks) / 100, done.seconds);
    EXPECT_EQ(done.rate, static_cast<double>(extendedQuotient(done.characters, done.seconds)));
    EXPECT_DOUBLE_EQ(done.accuracy, c.accuracy);
    EXPECT_EQ(done.corrections, c.corrections);
    const auto counts = done.characterMisses.find(firstCodePoint(c.character));
    EXPECT_EQ(counts == done.characterMisses.end() ? CharacterMisses{} : counts->second, c.counts);
    // Then idle: the input cleared by the run's own decision, nothing marked.
    EXPECT_EQ(typist.input(), "");
    EXPECT_EQ(typist.decisions.back().match, (InputMatch{0, 0}));
    EXPECT_TRUE(typist.errors.empty());
  }
}

TEST(Run, TheNextTrialCountsAfresh) {
  Typist typist("ab");
  typist.press("ax<b");
  typist.press("ab");
  ASSERT_EQ(typist.completed.size(), 2u);
  EXPECT_EQ(typist.completed[0].corrections, 1u);
  EXPECT_EQ(typist.completed[1].accuracy, 1);
  EXPECT_EQ(typist.completed[1].corrections, 0u);
  EXPECT_EQ(typist.completed[1].characterMisses.at(U'a'), (CharacterMisses{1, 0}));
}

// The label's marks after each key: the matching start, and whether the
// input goes on past it.
TEST(Run, EachDecisionTellsHowFarTheInputMatches) {
  Typist typist("abc");
  typist.press("ax<b{");
  std::vector<InputMatch> marks;
  for (const Decision& decision : typist.decisions) marks.push_back(decision.match);
  EXPECT_EQ(marks, (std::vector<InputMatch>{{1, 1}, {1, 2}, {1, 1}, {2, 2}}));
}

// The character to type next after each key: the sample's after the
// matching start, whatever follows a wrong key; none at the end, and the
// first again once the input is emptied.
TEST(Run, EachDecisionTellsTheNextCharacter) {
  Typist typist("a\xD0\x96 c");
  EXPECT_EQ(typist.run.next(), U'a');
  typist.press("ax<\xD0\x96 c");
  std::vector<std::optional<char32_t>> nexts;
  for (const Decision& decision : typist.decisions) nexts.push_back(decision.next);
  EXPECT_EQ(nexts, (std::vector<std::optional<char32_t>>{U'\u0416', U'\u0416', U'\u0416', U' ',
                                                         U'c', std::nullopt, U'a'}));
  typist.run.setSample("");
  EXPECT_EQ(typist.run.next(), std::nullopt);
}

// The speed after each key: the characters matched over the time since the
// trial's first key, then the trial's own figures until the next trial's
// first key; an abandoned trial leaves none.
TEST(Run, TheSpeedSoFarThenTheTrials) {
  Typist typist("abc");
  const auto speedAfter = [&typist](std::string_view key, int ticks) {
    typist.waitTicks(ticks);
    typist.press(key);
    return typist.decisions.back().speed;
  };
  EXPECT_EQ(speedAfter("a", 0), std::nullopt);        // nothing timed yet
  EXPECT_EQ(speedAfter("x", 50), (Speed{24, {}}));    // 1 in 0.5 s: 2 cps
  EXPECT_EQ(speedAfter("<", 50), (Speed{12, {}}));    // 1 in 1 s
  EXPECT_EQ(speedAfter("b", 25), (Speed{19.2, {}}));  // 2 in 1.25 s
  // 3 in 2 s, 3 right of 4: the completing decision and the clear's.
  EXPECT_EQ(speedAfter("c", 75), (Speed{18, 0.75}));
  EXPECT_EQ(typist.run.speed(), (Speed{18, 0.75}));
  typist.run.setSample("abd");  // a new line of the file
  EXPECT_EQ(typist.run.speed(), (Speed{18, 0.75}));
  EXPECT_EQ(speedAfter("a", 100), std::nullopt);  // the next trial
  EXPECT_EQ(speedAfter("b", 50), (Speed{48, {}}));
  EXPECT_EQ(speedAfter("<", 10), (Speed{20, {}}));
  EXPECT_EQ(speedAfter("<", 10), std::nullopt);
}

// The intervals of a trial's keys, per character, with the completion: each
// from the key before, a BackSpace too; the first key has none.
TEST(Run, TheCompletionCarriesTheKeyIntervals) {
  Typist typist("abab");
  typist.press("a");
  typist.waitTicks(20);
  typist.press("b");  // 200 ms
  typist.waitTicks(30);
  typist.press("x");
  typist.waitTicks(5);
  typist.press("<");
  typist.waitTicks(45);
  typist.press("a");  // 450 ms after the BackSpace
  typist.waitTicks(10);
  typist.press("b");  // 100 ms
  ASSERT_EQ(typist.completed.size(), 1u);
  using namespace std::chrono;
  EXPECT_EQ(typist.completed[0].keyIntervals,
            (std::map<char32_t, KeyIntervals>{{U'a', {450ms, 1}}, {U'b', {300ms, 2}}}));
  // The next trial times its own keys only.
  typist.press("abab", 10);
  ASSERT_EQ(typist.completed.size(), 2u);
  EXPECT_EQ(typist.completed[1].keyIntervals,
            (std::map<char32_t, KeyIntervals>{{U'a', {100ms, 1}}, {U'b', {200ms, 2}}}));
}

TEST(Run, TrialsThatHaltTellTheirErrorAndKeepTheInput) {
  const struct {
    const char* name;
    void (*type)(Typist&);
    TrialError error;
  } cases[] = {
      {"completed within the first tick", [](Typist& t) { t.press("abc", 0); },
       TrialError::divisionByZero},
      {"put in whole", [](Typist& t) { t.put("abc"); }, TrialError::untypedText},
      {"put in, then finished by typing",
       [](Typist& t) {
         t.put("ab");
         t.waitTicks(50);
         t.press("c");
       },
       TrialError::untypedText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Typist typist("abc");
    c.type(typist);
    EXPECT_EQ(typist.errors, std::vector<TrialError>{c.error});
    EXPECT_TRUE(typist.rows.empty());
    EXPECT_EQ(typist.input(), "abc");
    EXPECT_EQ(typist.decisions.back().match, (InputMatch{3, 3}));
    EXPECT_EQ(typist.run.best().cps, 0);
  }
}

TEST(Run, ASampleEndsAtItsFirstNulAndIsSetOnce) {
  trial::Run run('.');
  EXPECT_TRUE(run.setSample(std::string("ab\0cd", 5)));
  EXPECT_EQ(run.sample(), "ab");
  EXPECT_FALSE(run.setSample("ab"));
  EXPECT_TRUE(run.setSample("x&&y&z"));
  EXPECT_EQ(run.sample(), "x&&y&z");  // every "&" kept
}

// The input left as it is under a new sample is matched against the new
// one, and the counts start again.
TEST(Run, ANewSampleMatchesTheInputAfresh) {
  Typist typist("abc");
  typist.press("ax<b");
  typist.run.setSample("abd");
  typist.press("d");
  ASSERT_EQ(typist.completed.size(), 1u);
  EXPECT_EQ(typist.rows[0].key, "3");
  EXPECT_EQ(typist.completed[0].accuracy, 1);
  EXPECT_EQ(typist.completed[0].corrections, 0u);
}

TEST(Run, TheBestIsTheFastestTrialsWhateverSampleFollows) {
  Typist typist("The quick brown fox jumps");
  EXPECT_EQ(typist.run.best().characters, 25u);
  EXPECT_EQ(typist.run.best().time, 0);
  typist.press("T");
  typist.waitTicks(523);
  typist.press("he quick brown fox jumps", 0);
  typist.run.setSample("abcde");
  typist.press("abcde", 50);  // 2 s: 2.5 cps, slower
  const Best best = typist.run.best();
  EXPECT_EQ(best.characters, 25u);
  EXPECT_EQ(best.time, 5.23);
  EXPECT_EQ(best.cps, static_cast<double>(extendedQuotient(25, 5.23)));
  EXPECT_EQ(typist.rows[0].value, "5.23 ( 4.78011472275335 )");
}

// Random changes anywhere in the input, typed or put in, through a run and
// through the rules on the whole texts: the same rows, errors and clears.
TEST(Run, SameDecisionsAsTheRulesOnTheWholeText) {
  const std::vector<std::string> sample = {"a", "b", "\xD0\x96", " ", "d"};
  const std::vector<std::string> others = {"x", "\xD0\xA8", "\xF0\x9F\x98\x80"};
  std::string sampleText;
  for (const std::string& c : sample) sampleText += c;
  const auto join = [](const std::vector<std::string>& chars) {
    std::string text;
    for (const std::string& c : chars) text += c;
    return text;
  };
  std::mt19937_64 random(21);
  std::size_t completions = 0, halts = 0;
  for (int runIndex = 0; runIndex < 3000; ++runIndex) {
    trial::Run run('.');
    run.setSample(sampleText);
    TrialState state;
    std::vector<std::string> input;
    Time now = kStart + std::chrono::nanoseconds(random() % 10'000'000);
    for (int change = 0; change < 40; ++change) {
      now += std::chrono::nanoseconds(random() % 30'000'000);
      const std::size_t size = input.size();
      const std::uint64_t pick = random() % 100;
      InputEdit edit{size, 0, {}};
      std::string inserted;
      InputChange how = InputChange::typed;
      if (pick < 65) {  // the sample's next character, or another
        inserted = size < sample.size() && pick < 57 ? sample[size] : others[random() % 3];
      } else if (pick < 77) {  // BackSpace
        edit = {size > 0 ? size - 1 : 0, size > 0 ? 1u : 0u, {}};
      } else if (pick < 87) {  // a character typed or taken out in the middle
        const std::size_t at = random() % (size + 1);
        edit = {at, random() % 2 == 0 && at < size ? 1u : 0u, {}};
        if (edit.removed == 0) inserted = random() % 2 == 0 ? sample[at % sample.size()] : "x";
      } else if (pick < 96) {  // the whole input replaced by part of the sample
        edit = {0, size, {}};
        for (std::size_t i = random() % (sample.size() + 1); i > 0; --i) {
          inserted += sample[sample.size() - i];
        }
        how = InputChange::untyped;
      } else {
        edit = {0, size, {}};
      }
      edit.inserted = inserted;
      input.erase(input.begin() + static_cast<std::ptrdiff_t>(edit.start),
                  input.begin() + static_cast<std::ptrdiff_t>(edit.start + edit.removed));
      for (std::string_view rest = inserted; !rest.empty();) {
        const std::size_t length = characterLength(rest);
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(edit.start++),
                     std::string(rest.substr(0, length)));
        rest.remove_prefix(length);
      }
      edit.start -= characterCount(inserted);

      Decision decision = run.change({edit, how, now});
      while (true) {
        const std::string text = join(input);
        const Step next = step(state, {text, sampleText, how, now}, '.');
        state = next.state;
        ASSERT_EQ(decision.row, next.ruling.row) << "run " << runIndex << " change " << change;
        ASSERT_EQ(decision.error, next.ruling.error) << "run " << runIndex << " change " << change;
        ASSERT_EQ(decision.clearInput, next.ruling.clearInput);
        ASSERT_EQ(decision.match.typed, input.size());
        completions += decision.row.has_value();
        halts += decision.error != TrialError::none;
        if (!decision.clearInput) break;
        decision = run.change({{0, input.size(), {}}, InputChange::typed, now});
        input.clear();
        how = InputChange::typed;
      }
    }
    ASSERT_EQ(run.best().cps, state.bestCps);
    ASSERT_EQ(run.best().time, state.bestTime);
  }
  // The runs reach every end, many times over.
  EXPECT_GT(completions, 1000u);
  EXPECT_GT(halts, 100u);
}

}  // namespace
}  // namespace trial
