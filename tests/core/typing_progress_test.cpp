#include "core/typing_progress.h"

#include <gtest/gtest.h>

namespace trial {
namespace {

TEST(MatchedLength, StopsAtTheFirstDifferenceOnACharacterBoundary) {
  const struct {
    const char* name;
    std::string_view sample;
    std::string_view typed;
    std::size_t matched;
  } cases[] = {
      {"nothing typed", "Sphinx", "", 0},
      {"a prefix", "Sphinx", "Sph", 3},
      {"complete", "Sphinx", "Sphinx", 6},
      {"typed past the end", "Sphinx", "Sphinx!", 6},
      {"wrong in the middle", "Sphinx", "Spx", 2},
      {"wrong first", "Sphinx", "x", 0},
      {"case differs", "Sphinx", "sphinx", 0},
      {"ampersands are plain characters", "R&&D", "R&&", 3},
      {"a tab", "a\tb", "a\t", 2},
      // Ж is D0 96 and Ш is D0 A8: their first bytes agree.
      {"differs inside a two-byte letter", "\xD0\x96\xD0\x96", "\xD0\x96\xD0\xA8", 2},
      {"half a letter typed", "\xD0\x96", "\xD0", 0},
      // € is E2 82 AC and ₽ is E2 82 BD.
      {"differs in the third byte", "a\xE2\x82\xAC", "a\xE2\x82\xBD", 1},
      // 😀 is F0 9F 98 80 and 😁 is F0 9F 98 81: the step back must reach
      // three bytes to the lead, the most a four-byte character needs.
      {"differs in the last byte of four", "a\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x81", 1},
      {"three bytes of four typed", "\xF0\x9F\x98\x80", "\xF0\x9F\x98", 0},
      {"latin-1 byte is never matched", "caf\xE9", "caf\xC3\xA9", 3},
      // A stray continuation byte after an ASCII letter is a character of its
      // own: the letter stays matched.
      {"stray continuation byte", "a\x80z", "ab", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(matchedLength(c.sample, c.typed), c.matched) << c.name;
}

TEST(UntypeableNote, NamesTheFirstCharacterNoKeyTypes) {
  const struct {
    const char* name;
    std::string_view sample;
    std::size_t line;
    std::string_view note;
  } cases[] = {
      {"plain text", "Tom & Jerry, R&D && more", 1, ""},
      // No trial can complete it either; the window opens all the same.
      {"empty", "", 1,
       "This sample is empty: line 1 of the file holds no text, so no trial can be "
       "completed."},
      // Moved to by Next Line or Go to Line, or started on with --line.
      {"empty, further down the file", "", 3,
       "This sample is empty: line 3 of the file holds no text, so no trial can be "
       "completed."},
      {"a tab is typed with Tab", "a\tb", 1, ""},
      {"cyrillic", "\xD0\x81\xD0\xB6", 1, ""},
      {"latin-1 byte", "caf\xE9", 1,
       "This sample, line 1 of the file, cannot be typed: character 4 is a byte that is not "
       "UTF-8 text. No key types it, so no trial can be completed; the sample is used as it "
       "is."},
      {"escape, counted after a two-byte letter", "\xD0\x96\x1B[0m", 12,
       "This sample, line 12 of the file, cannot be typed: character 2 is the control "
       "character U+001B. No key types it, so no trial can be completed; the sample is used "
       "as it is."},
      {"several",
       "\x7F"
       "a\xC2\x85"
       "b\xFF",
       1,
       "This sample, line 1 of the file, cannot be typed: character 1 is the control character "
       "U+007F (3 such characters in all). No key types it, so no trial can be completed; the "
       "sample is used as it is."},
  };
  for (const auto& c : cases) EXPECT_EQ(untypeableNote(c.sample, c.line), c.note) << c.name;
}

TEST(InvisibleNote, NamesWhatShowsAsNothingAndHowToTypeIt) {
  const struct {
    const char* name;
    std::string_view sample;
    std::size_t line;
    std::string_view note;
  } cases[] = {
      {"plain text", "Tom & Jerry", 1, ""},
      {"cyrillic and a no-break space, which shows as a space", "\xD0\x96\xC2\xA0\xD0\x96", 1, ""},
      {"a byte-order mark at the start",
       "\xEF\xBB\xBF"
       "abc",
       1,
       "This sample, line 1 of the file, starts with a byte-order mark (U+FEFF), which shows as "
       "nothing: type it first (Ctrl+Shift+U, its code in hexadecimal, then Space), or save "
       "the file without it."},
      // Only the file starts with a byte-order mark: further down it is a
      // character like the others, and saving the file without it is no help.
      {"U+FEFF at the start of a later line",
       "\xEF\xBB\xBF"
       "abc",
       3,
       "This sample, line 3 of the file, holds characters that show as nothing: character 1 "
       "is U+FEFF; the label marks each one, and each is typed as it is (Ctrl+Shift+U, its "
       "code in hexadecimal, then Space)."},
      {"a zero-width space after a two-byte letter, and a right-to-left mark",
       "\xD0\x96\xE2\x80\x8B"
       "b\xE2\x80\x8F",
       2,
       "This sample, line 2 of the file, holds characters that show as nothing: character 2 is "
       "U+200B (2 such characters in all); the label marks each one, and each is typed as it "
       "is (Ctrl+Shift+U, its code in hexadecimal, then Space)."},
      {"both, and a mark later in the line is no byte-order mark",
       "\xEF\xBB\xBF"
       "a\xEF\xBB\xBF",
       1,
       "This sample, line 1 of the file, starts with a byte-order mark (U+FEFF), which shows as "
       "nothing: type it first (Ctrl+Shift+U, its code in hexadecimal, then Space), or save "
       "the file without it. It also holds characters that show as nothing: character 3 is "
       "U+FEFF; the label marks each one, and each is typed as it is (Ctrl+Shift+U, its code "
       "in hexadecimal, then Space)."},
      {"a byte that is not UTF-8 is the other note's", "caf\xE9", 1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(invisibleNote(c.sample, c.line), c.note) << c.name;
}

TEST(SampleNote, BothNotesOneAfterTheOther) {
  EXPECT_EQ(sampleNote("plain", 3), "");
  EXPECT_EQ(sampleNote("", 3), untypeableNote("", 3));
  const std::string_view both =
      "\xE9"
      "a\xE2\x80\x8B";
  EXPECT_EQ(sampleNote(both, 3), untypeableNote(both, 3) + " " + invisibleNote(both, 3));
}

TEST(InvisibleNote, KnowsTheZeroWidthAndFormatCharacters) {
  for (const char32_t c : {0x00ADu, 0x061Cu, 0x200Bu, 0x200Cu, 0x200Du, 0x200Eu, 0x200Fu, 0x202Au,
                           0x202Eu, 0x2060u, 0x2066u, 0x2069u, 0xFEFFu}) {
    EXPECT_TRUE(isInvisible(c)) << std::hex << std::uint32_t(c);
  }
  for (const char32_t c : {0x0020u, 0x00A0u, 0x2009u, 0x200Au, 0x2010u, 0x2028u, 0xFEFEu}) {
    EXPECT_FALSE(isInvisible(c)) << std::hex << std::uint32_t(c);
  }
}

}  // namespace
}  // namespace trial
