#include "core/typing_progress.h"

#include <gtest/gtest.h>

namespace trial {
namespace {

TEST(UntypeableNote, NamesTheFirstCharacterNoKeyTypes) {
  const struct {
    const char* name;
    std::string_view sample;
    std::string_view note;
  } cases[] = {
      {"plain text", "Tom & Jerry, R&D && more", ""},
      // No trial can complete it either; the window opens all the same.
      {"empty", "",
       "This sample is empty: the first line of the file holds no text, so no trial can be "
       "completed."},
      {"a tab is typed with Tab", "a\tb", ""},
      {"cyrillic", "\xD0\x81\xD0\xB6", ""},
      {"latin-1 byte", "caf\xE9",
       "This sample cannot be typed: character 4 is a byte that is not UTF-8 text. No key "
       "types it, so no trial can be completed; the sample is used as it is."},
      {"escape, counted after a two-byte letter", "\xD0\x96\x1B[0m",
       "This sample cannot be typed: character 2 is the control character U+001B. No key "
       "types it, so no trial can be completed; the sample is used as it is."},
      {"several",
       "\x7F"
       "a\xC2\x85"
       "b\xFF",
       "This sample cannot be typed: character 1 is the control character U+007F (3 such "
       "characters in all). No key types it, so no trial can be completed; the sample is "
       "used as it is."},
  };
  for (const auto& c : cases) EXPECT_EQ(untypeableNote(c.sample), c.note) << c.name;
}

TEST(InvisibleNote, NamesWhatShowsAsNothingAndHowToTypeIt) {
  const struct {
    const char* name;
    std::string_view sample;
    std::string_view note;
  } cases[] = {
      {"plain text", "Tom & Jerry", ""},
      {"cyrillic and a no-break space, which shows as a space", "\xD0\x96\xC2\xA0\xD0\x96", ""},
      {"a byte-order mark at the start",
       "\xEF\xBB\xBF"
       "abc",
       "This sample starts with a byte-order mark (U+FEFF), which shows as nothing: type it "
       "first (Ctrl+Shift+U, its code in hexadecimal, then Space), or save the file without "
       "it."},
      {"a zero-width space after a two-byte letter, and a right-to-left mark",
       "\xD0\x96\xE2\x80\x8B"
       "b\xE2\x80\x8F",
       "This sample holds characters that show as nothing: character 2 is U+200B (2 such "
       "characters in all); the label marks each one, and each is typed as it is "
       "(Ctrl+Shift+U, its code in hexadecimal, then Space)."},
      {"both, and a mark later in the line is no byte-order mark",
       "\xEF\xBB\xBF"
       "a\xEF\xBB\xBF",
       "This sample starts with a byte-order mark (U+FEFF), which shows as nothing: type it "
       "first (Ctrl+Shift+U, its code in hexadecimal, then Space), or save the file without "
       "it. This sample holds characters that show as nothing: character 3 is U+FEFF; the "
       "label marks each one, and each is typed as it is (Ctrl+Shift+U, its code in "
       "hexadecimal, then Space)."},
      {"a byte that is not UTF-8 is the other note's", "caf\xE9", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(invisibleNote(c.sample), c.note) << c.name;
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
