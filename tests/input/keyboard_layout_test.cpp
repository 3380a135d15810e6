#include "input/keyboard_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/keyboard_geometry.h"

namespace {

using input::KeyboardLayout;
using input::KeyStroke;

// XKB keycodes of the keys the cases name.
constexpr std::uint32_t kAE02 = 11, kAD01 = 24, kAD06 = 29, kAC01 = 38, kAC10 = 47, kAB10 = 61,
                        kSpace = 65;

struct StrokeCase {
  const char* layout;
  char32_t character;
  std::optional<KeyStroke> stroke;
};

TEST(KeyboardLayout, StrokesOfCharactersOnUsDeAndRu) {
  const StrokeCase cases[] = {
      {"us", U'a', KeyStroke{kAC01, false, false}},
      {"us", U'A', KeyStroke{kAC01, true, false}},
      {"us", U'@', KeyStroke{kAE02, true, false}},
      {"us", U' ', KeyStroke{kSpace, false, false}},
      {"us", U'ж', std::nullopt},
      // German: Z and Y change places, @ is AltGr+Q, ö has a key of its own
      {"de", U'z', KeyStroke{kAD06, false, false}},
      {"de", U'@', KeyStroke{kAD01, false, true}},
      {"de", U'ö', KeyStroke{kAC10, false, false}},
      {"de", U'"', KeyStroke{kAE02, true, false}},
      {"de", U'é', std::nullopt},  // a dead key and e: no key of its own
      // Russian: the letters on the same keys, the full stop where / is on us
      {"ru", U'ф', KeyStroke{kAC01, false, false}},
      {"ru", U'Ж', KeyStroke{kAC10, true, false}},
      {"ru", U'.', KeyStroke{kAB10, false, false}},
      {"ru", U',', KeyStroke{kAB10, true, false}},
  };
  for (const StrokeCase& c : cases) {
    const auto layout = KeyboardLayout::named(c.layout);
    ASSERT_TRUE(layout) << c.layout;
    EXPECT_EQ(layout->strokeFor(c.character), c.stroke)
        << c.layout << " U+" << std::hex << static_cast<std::uint32_t>(c.character);
  }
}

TEST(KeyboardLayout, KeysTellWhatTheyType) {
  const auto us = KeyboardLayout::named("us");
  ASSERT_TRUE(us);
  EXPECT_EQ(us->character(kAC01), U'a');
  EXPECT_EQ(us->character(kAC01, true), U'A');
  const auto ru = KeyboardLayout::named("ru");
  ASSERT_TRUE(ru);
  EXPECT_EQ(ru->character(kAC01), U'ф');
  EXPECT_FALSE(KeyboardLayout::named("no-such-layout"));
}

TEST(KeyboardLayout, TheEnvironmentNamesTheLayoutWithUsOtherwise) {
  setenv("XKB_DEFAULT_LAYOUT", "de,us", 1);
  auto layout = KeyboardLayout::fromEnvironment();
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->character(kAD06), U'z');
  unsetenv("XKB_DEFAULT_LAYOUT");
  layout = KeyboardLayout::fromEnvironment();
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->character(kAD06), U'y');
}

// Every key of the drawing that types a character types one on us.
TEST(KeyboardGeometry, EveryCharacterKeyTypesOnUs) {
  const auto us = KeyboardLayout::named("us");
  ASSERT_TRUE(us);
  for (const ui::KeyPlace& key : ui::keyboardKeys()) {
    if (key.role != ui::KeyRole::character) continue;
    EXPECT_NE(us->character(key.keycode), 0u) << key.keycode;
    EXPECT_LE(key.x + key.width, ui::kKeyboardWidth) << key.keycode;
  }
}

}  // namespace
