#include "core/input_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/character_count.h"
#include "core/typing_accuracy.h"

namespace trial {
namespace {

// The match worked out long-hand, from the code points of both texts.
InputMatch longHandMatch(std::string_view sample, std::string_view input) {
  const std::vector<char32_t> s = codePoints(sample), i = codePoints(input);
  const auto [end, ignored] = std::mismatch(s.begin(), s.end(), i.begin(), i.end());
  return {static_cast<std::size_t>(end - s.begin()), i.size()};
}

TEST(InputText, MatchStopsAtTheFirstCharacterThatDiffers) {
  const struct {
    const char* name;
    std::string_view sample;
    std::string_view typed;
    InputMatch match;
  } cases[] = {
      {"nothing typed", "Sphinx", "", {0, 0}},
      {"a prefix", "Sphinx", "Sph", {3, 3}},
      {"complete", "Sphinx", "Sphinx", {6, 6}},
      {"typed past the end", "Sphinx", "Sphinx!", {6, 7}},
      {"wrong in the middle", "Sphinx", "Spx", {2, 3}},
      {"wrong first", "Sphinx", "x", {0, 1}},
      {"case differs", "Sphinx", "sphinx", {0, 6}},
      {"ampersands are plain characters", "R&&D", "R&&", {3, 3}},
      {"a tab", "a\tb", "a\t", {2, 2}},
      // Ж is D0 96 and Ш is D0 A8: their first bytes agree.
      {"differs inside a two-byte letter", "\xD0\x96\xD0\x96", "\xD0\x96\xD0\xA8", {1, 2}},
      {"half a letter typed", "\xD0\x96", "\xD0", {0, 1}},
      // € is E2 82 AC and ₽ is E2 82 BD.
      {"differs in the third byte", "a\xE2\x82\xAC", "a\xE2\x82\xBD", {1, 2}},
      // 😀 is F0 9F 98 80 and 😁 is F0 9F 98 81.
      {"differs in the last byte of four", "a\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x81", {1, 2}},
      {"latin-1 byte is never matched", "caf\xE9", "caf\xC3\xA9", {3, 4}},
      // A stray continuation byte after an ASCII letter is a character of its
      // own: the letter stays matched.
      {"stray continuation byte", "a\x80z", "ab", {1, 2}},
      // The sample's stray lead byte is one character, not the start of the
      // letter typed there.
      {"stray lead byte", "\xD0", "\xD0\x96", {0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputText whole;  // put in at once
    whole.apply(editBetween("", c.typed), c.sample);
    EXPECT_EQ(whole.match(), c.match);
    EXPECT_EQ(whole.text(), c.typed);
    InputText byKey;  // a character at a time, at the end
    std::size_t at = 0;
    for (std::string_view rest = c.typed; !rest.empty(); ++at) {
      const std::size_t length = characterLength(rest);
      byKey.apply({at, 0, rest.substr(0, length)}, c.sample);
      rest.remove_prefix(length);
    }
    EXPECT_EQ(byKey.match(), c.match);
    EXPECT_EQ(longHandMatch(c.sample, c.typed), c.match);
  }
}

TEST(InputText, AnEditInTheMiddleMendsTheMatchUpToTheTextAfterIt) {
  InputText input;
  const std::string_view sample = "abcde";
  input.apply({0, 0, "abxde"}, sample);
  EXPECT_EQ(input.match(), (InputMatch{2, 5}));
  const InputText::Applied mended = input.apply({2, 1, "c"}, sample);
  EXPECT_EQ(input.text(), "abcde");
  EXPECT_EQ(input.match(), (InputMatch{5, 5}));
  EXPECT_EQ(mended.removed, 1u);
  EXPECT_EQ(mended.inserted, 1u);
  EXPECT_EQ(mended.correct, 1u);  // only what it put in, not the text after it
  const InputText::Applied broken = input.apply({1, 0, "y"}, sample);
  EXPECT_EQ(input.text(), "aybcde");
  EXPECT_EQ(input.match(), (InputMatch{1, 6}));
  EXPECT_EQ(broken.missed, U'b');
}

TEST(InputText, ANewSampleIsMatchedAfresh) {
  InputText input;
  input.apply({0, 0, "abc"}, "abc");
  input.rematch("abx");
  EXPECT_EQ(input.match(), (InputMatch{2, 3}));
  input.rematch("");
  EXPECT_EQ(input.match(), (InputMatch{0, 3}));
}

// Random edits anywhere in the text, against a list of its characters kept
// by hand: the text, its length and the match must follow every one. The
// sample mixes one- to four-byte characters and stray bytes, so that every
// step back over a character meets each kind.
TEST(InputText, FollowsRandomEditsAnywhere) {
  const std::vector<std::string> characters = {
      "a", "b", "\t", "\xD0\x96", "\xD0\xA8", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\x80", "\xE9"};
  std::string sample;
  std::vector<std::string> sampleCharacters;
  for (const std::size_t i : {0u, 3u, 1u, 5u, 6u, 2u, 7u, 0u, 4u, 8u, 6u, 3u, 0u, 1u}) {
    sample += characters[i];
    sampleCharacters.push_back(characters[i]);
  }
  std::mt19937 random(25);
  for (int runIndex = 0; runIndex < 300; ++runIndex) {
    InputText input;
    std::vector<std::string> expected;
    for (int change = 0; change < 60; ++change) {
      const std::size_t start = random() % (expected.size() + 1);
      const std::size_t removed = random() % 3 == 0 ? random() % (expected.size() - start + 1) : 0;
      std::string inserted;
      std::vector<std::string> put;
      // Mostly the sample's own characters at their places, so that the
      // match grows.
      for (std::size_t n = random() % 3; n > 0; --n) {
        const std::size_t at = start + put.size();
        // Stray bytes never go in: an input box's text is well-formed.
        const bool right = random() % 4 != 0 && at < sampleCharacters.size() &&
                           wellFormedLength(sampleCharacters[at]) != 0;
        put.push_back(right ? sampleCharacters[at] : characters[random() % 7]);
        inserted += put.back();
      }
      const InputText::Applied applied = input.apply({start, removed, inserted}, sample);
      expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(start),
                     expected.begin() + static_cast<std::ptrdiff_t>(start + removed));
      expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(start), put.begin(),
                      put.end());
      std::string joined;
      for (const std::string& c : expected) joined += c;
      ASSERT_EQ(input.text(), joined) << "run " << runIndex << " change " << change;
      ASSERT_EQ(input.match(), longHandMatch(sample, joined))
          << "run " << runIndex << " change " << change;
      ASSERT_EQ(applied.removed, removed);
      ASSERT_EQ(applied.inserted, put.size());
    }
  }
}

TEST(EditBetween, FindsTheChangedCharacters) {
  const struct {
    const char* name;
    std::string_view before, after;
    std::size_t start, removed;
    std::string_view inserted;
  } cases[] = {
      {"typed at the end", "ab", "abc", 2, 0, "c"},
      {"removed at the end", "abc", "ab", 2, 1, ""},
      {"replaced in the middle", "axc", "abc", 1, 1, "b"},
      // Two letters sharing their first byte: the edit is the whole letter.
      {"two-byte letters sharing a lead byte", "\xD0\xB0", "\xD0\xB1", 0, 1, "\xD0\xB1"},
      {"three-byte signs sharing an end", "\xE2\x82\xAC", "\xE2\x84\xAC", 0, 1, "\xE2\x84\xAC"},
      {"start counted in characters", "\xD0\xAF\xD0\xAF", "\xD0\xAF\xD0\xAFx", 2, 0, "x"},
      {"unchanged", "ab", "ab", 2, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const InputEdit edit = editBetween(c.before, c.after);
    EXPECT_EQ(edit.start, c.start);
    EXPECT_EQ(edit.removed, c.removed);
    EXPECT_EQ(edit.inserted, c.inserted);
  }
}

}  // namespace
}  // namespace trial
