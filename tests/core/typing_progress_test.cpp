/*
 * Table tests for two checks on a line of sample text: which characters no key can type, and which
 * ones show as nothing. Each row gives the bytes and the whole expected result, compared at once,
 * so count, position and character must all agree. Positions count characters from 1, not bytes.
 */
#include "core/typing_progress.h"

#include <gtest/gtest.h>

namespace trial {
namespace {

TEST(UntypeableCharacters, FindTheFirstCharacterNoKeyTypes) {
  const struct {
    const char* name;
    // Literals are split where the next letter is a hex digit, since "\x7Fa" would be read as one
    // longer escape.
    std::string_view sample;
    // How many there are, the place of the first, and its code point. "caf\xE9" gives 1, 4 and no
    // code point, as a stray byte has none.
    Untypeable found;
  } cases[] = {
      {"plain text", "Tom & Jerry, R&D && more", {}},
      {"empty", "", {}},
      {"a tab is typed with Tab", "a\tb", {}},
      {"cyrillic", "\xD0\x81\xD0\xB6", {}},
      {"latin-1 byte", "caf\xE9", {1, 4, std::nullopt}},
      {"escape, counted after a two-byte letter", "\xD0\x96\x1B[0m", {1, 2, U'\x1B'}},
      {"several: DEL, a C1 control and a stray byte",
       "\x7F"
       "a\xC2\x85"
       "b\xFF",
       {3, 1, U'\x7F'}},
  };
  for (const auto& c : cases) EXPECT_EQ(untypeableCharacters(c.sample), c.found) << c.name;
}

TEST(InvisibleCharacters, FindWhatShowsAsNothing) {
  const struct {
    const char* name;
    std::string_view sample;
    // Decides whether a leading U+FEFF sets the flag in the result or is counted as an invisible
    // character.
    bool startsTheFile;
    // The flagged mark is left out of the count but still takes a place: mark, 'a', mark gives one
    // character, at 3.
    Invisible found;
  } cases[] = {
      {"plain text", "Tom & Jerry", true, {}},
      {"cyrillic and a no-break space, which shows as a space",
       "\xD0\x96\xC2\xA0\xD0\x96",
       true,
       {}},
      {"a byte-order mark at the start",
       "\xEF\xBB\xBF"
       "abc",
       true,
       {true, 0, 0, 0}},
      // Only the file starts with a byte-order mark: further down it is a
      // character like the others, and saving the file without it is no help.
      {"U+FEFF at the start of a later line",
       "\xEF\xBB\xBF"
       "abc",
       false,
       {false, 1, 1, 0xFEFF}},
      {"a zero-width space after a two-byte letter, and a right-to-left mark",
       "\xD0\x96\xE2\x80\x8B"
       "b\xE2\x80\x8F",
       false,
       {false, 2, 2, 0x200B}},
      {"both, and a mark later in the line is no byte-order mark",
       "\xEF\xBB\xBF"
       "a\xEF\xBB\xBF",
       true,
       {true, 1, 3, 0xFEFF}},
      {"a soft hyphen, of two bytes", "a\xC2\xAD", true, {false, 1, 2, 0x00AD}},
      {"a byte that is not UTF-8 is the other note's", "caf\xE9", true, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(invisibleCharacters(c.sample, c.startsTheFile), c.found) << c.name;
  }
}

TEST(InvisibleCharacters, KnowsTheZeroWidthAndFormatCharacters) {
  for (const char32_t c : {0x00ADu, 0x061Cu, 0x200Bu, 0x200Cu, 0x200Du, 0x200Eu, 0x200Fu, 0x202Au,
                           0x202Eu, 0x2060u, 0x2066u, 0x2069u, 0xFEFFu}) {
    EXPECT_TRUE(isInvisible(c)) << std::hex << std::uint32_t(c);
  }
  // U+200A and U+2010 sit on either side of the run U+200B to U+200F, and U+FEFE just before
  // U+FEFF, so a range one too wide fails here.
  for (const char32_t c : {0x0020u, 0x00A0u, 0x2009u, 0x200Au, 0x2010u, 0x2028u, 0xFEFEu}) {
    EXPECT_FALSE(isInvisible(c)) << std::hex << std::uint32_t(c);
  }
}

}  // namespace
}  // namespace trial
