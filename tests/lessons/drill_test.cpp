#include "lessons/drill.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/character_count.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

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

// Too few words hold the weak key to fill a line: they come again, and the
// line still has its length. A file of forty words with q in one of them
// once gave "quiet" alone.
TEST(Drill, FewWordsOfTheWeakKeyFillTheLineAgain) {
  std::vector<std::string> words{"quiet"};
  for (const char* word : {"alpha", "bravo", "delta", "echo", "golf", "hotel", "india"}) {
    words.emplace_back(word);
  }
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    const std::string drill = lessons::makeDrill(words, U"q", seed);
    EXPECT_GE(drill.size(), lessons::kDrillLeast) << drill;
    EXPECT_LE(drill.size(), lessons::kDrillMost) << drill;
    EXPECT_EQ(drill.find_first_not_of("quiet "), std::string::npos) << drill;
  }
}

// In a Latin-1 locale std::ispunct takes the bytes 0xA1 to 0xBF, which end
// many UTF-8 letters: "муж," lost the last byte of its "ж" (D0 B6).
TEST(Drill, WordsKeepTheirLettersInALatin1Locale) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("typetrial-latin1-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string locale = (folder / "tt_LATIN.ISO-8859-1").string();
  const std::string command =
      "localedef -c -f ISO-8859-1 -i en_US '" + locale + "' >/dev/null 2>&1";
  static_cast<void>(std::system(command.c_str()));
  if (!std::filesystem::exists(locale + "/LC_CTYPE")) {
    std::filesystem::remove_all(folder);
    GTEST_SKIP() << "localedef cannot build a Latin-1 locale";
  }
#if defined(__SANITIZE_ADDRESS__)
  __lsan_disable();  // glibc keeps LOCPATH's search list for good
#endif
  setenv("LOCPATH", folder.c_str(), 1);
  const std::string before = std::setlocale(LC_CTYPE, nullptr);
  ASSERT_NE(std::setlocale(LC_CTYPE, "tt_LATIN.ISO-8859-1"), nullptr);
  ASSERT_TRUE(std::ispunct(0xB6));  // the locale that showed it
  const std::vector<std::string> words = lessons::drillWords("«муж, ёж» (café)");
  std::setlocale(LC_CTYPE, before.c_str());
  unsetenv("LOCPATH");
#if defined(__SANITIZE_ADDRESS__)
  __lsan_enable();
#endif
  std::filesystem::remove_all(folder);
  EXPECT_EQ(words, (std::vector<std::string>{"«муж", "ёж»", "café"}));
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
