#include "lessons/weak_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lessons::KeyRecord;

// Which characters a history makes weak, missed first, then slow.
TEST(WeakKeys, MissedMostThenSlowest) {
  const std::u32string letters = U"abcdefghijklmnopqrstuvwxyz";
  const struct {
    const char* name;
    std::vector<KeyRecord> records;
    std::u32string drillable;
    std::u32string weak;
  } cases[] = {
      {"no history: the starter keys", {}, letters, U"asdfjklqzx"},
      {"the starter keys the words hold", {}, U"ajqxyz", U"ajqzx"},
      {"misses by their share of the dues",
       {{U'e', 400, 20}, {U'q', 20, 8}, {U'z', 10, 4}, {U'x', 30, 3}, {U't', 300, 9}},
       letters,
       U"qzx"},
      // 1 in 1 on j is a slip, not yet above 8 in 20 on q.
      {"one slip on a rare key counts for less", {{U'j', 1, 1}, {U'q', 20, 8}}, letters, U"qj"},
      {"the slowest by their mean interval, once timed often enough",
       {{U'a', 50, 0, 50, 7.5},
        {U'k', 40, 0, 40, 16},
        {U'v', 10, 0, 10, 5},
        {U'w', 4, 0, 4, 4},  // 1 s a key, but four keys are no mean yet
        {U'p', 20, 0, 20, 6}},
       letters,
       U"vkp"},
      {"both kinds, each once",
       {{U'q', 20, 8},
        {U'z', 10, 4, 20, 9},
        {U'x', 30, 3},
        {U'm', 20, 0, 20, 8},
        {U'n', 20, 0, 20, 7}},
       letters,
       U"qzxmn"},
      // No word types a space or a Shift: the drill takes the rest.
      {"what no word holds is left out",
       {{U' ', 500, 90}, {U'Q', 10, 5}, {U'q', 20, 2}},
       letters,
       U"q"},
      {"an unknown script: the starter keys it has, none", {}, U"абв", U""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lessons::weakKeys(c.records, c.drillable), c.weak) << c.name;
  }
}

TEST(WeakKeys, CharactersOfWordsEachOnce) {
  const std::vector<std::string> words{"jazz", "ёж", "zebra"};
  EXPECT_EQ(lessons::charactersOf(words), U"abejrzжё");  // by code point
}

}  // namespace
