#include "lessons/drill.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/character_count.h"

namespace {

std::string wordListText() {
  std::ifstream list(TYPETRIAL_WORD_LIST);
  std::string text;
  for (std::string word; std::getline(list, word);) text += word + '\n';
  return text;
}

const std::string& source() {
  static const std::string text = wordListText();
  return text;
}

// The weak characters of a history: the three missed most and the three
// slowest, as the history window lists them.
struct History {
  const char* name;
  std::u32string weak;
  double leastGain;  // the weak characters' share in a drill over that in the words
};

const History kHistories[] = {
    {"slips on q and z", U"qzxjkv", 3},
    {"slow on the home row's little fingers", U"a;sqpl", 3},
    {"one weak key", U"q", 3},
    // Already 40 % of every text: three times as often cannot be, so the
    // drill gives them as much room as words can.
    {"common letters missed", U"etaoin", 2},
};

TEST(Drill, WeakCharactersComeThreeTimesAsOften) {
  const std::vector<std::string> words = lessons::drillWords(source());
  ASSERT_FALSE(words.empty());
  for (const History& history : kHistories) {
    const double inSource = lessons::weakShare(source(), history.weak);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      const std::string drill = lessons::makeDrill(words, history.weak, seed);
      const std::size_t characters = trial::characterCount(drill);
      EXPECT_GE(characters, lessons::kDrillLeast) << history.name << ": " << drill;
      EXPECT_LE(characters, lessons::kDrillMost) << history.name << ": " << drill;
      EXPECT_GE(lessons::weakShare(drill, history.weak), history.leastGain * inSource)
          << history.name << ": " << drill;
    }
  }
}

TEST(Drill, EveryDrillIsNewAndDrillsEveryWeakKey) {
  const std::vector<std::string> words = lessons::drillWords(source());
  std::set<std::string> drills;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const std::string drill = lessons::makeDrill(words, U"qzxjkv", seed);
    drills.insert(drill);
    for (const char c : std::string("qzxjkv")) {
      EXPECT_NE(drill.find(c), std::string::npos) << c << " missing from " << drill;
    }
  }
  EXPECT_EQ(drills.size(), 20u);
  EXPECT_EQ(lessons::makeDrill(words, U"q", 7), lessons::makeDrill(words, U"q", 7));
}

TEST(Drill, AFileGivesItsOwnWordsInAnyScript) {
  const std::vector<std::string> words =
      lessons::drillWords("\"Съешь же ещё этих мягких французских булок, да выпей чаю.\" -- box");
  const std::vector<std::string> expected{"Съешь", "же", "ещё",   "этих", "мягких", "французских",
                                          "булок", "да", "выпей", "чаю",  "box"};
  EXPECT_EQ(words, expected);
  EXPECT_FALSE(lessons::hasWordsForDrills(words));
  EXPECT_EQ(lessons::makeDrill(words, U"q", 1), "");  // no word holds the weak key
}

}  // namespace
