#include "core/character_count.h"

#include <gtest/gtest.h>

namespace trial {
namespace {

TEST(CharacterCount, Utf8CodePointsAndStrayBytes) {
  const struct {
    const char* name;
    std::string_view text;
    std::size_t count;
  } cases[] = {
      {"empty", "", 0},
      {"ascii", "Sample text", 11},
      {"cyrillic counts letters, not bytes", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", 6},
      {"mixed", "a\xD0\xAF b", 4},
      {"three-byte sign", "\xE2\x82\xAC", 1},
      {"four-byte symbol", "\xF0\x9F\x98\x80", 1},
      {"stray continuation byte", "a\x80z", 3},
      {"truncated at the end", "ab\xD0", 3},
      {"truncated before ascii", "\xE2\x82z", 3},
      {"overlong slash", "\xC0\xAF", 2},
      {"overlong three-byte", "\xE0\x80\xAF", 3},
      // U+FFFF in four bytes: F0 takes 90..BF second, so all four are strays.
      {"overlong four-byte", "\xF0\x8F\xBF\xBF", 4},
      // Right after it, the shortest four-byte form counts once.
      {"lowest four-byte", "\xF0\x90\x80\x80", 1},
      {"surrogate", "\xED\xA0\x80", 3},
      {"above U+10FFFF", "\xF4\x90\x80\x80", 4},
      {"latin-1 bytes", "caf\xE9", 4},
      {"nul is a character", std::string_view("a\0b", 3), 3},
  };
  for (const auto& c : cases) EXPECT_EQ(characterCount(c.text), c.count) << c.name;
}

}  // namespace
}  // namespace trial
