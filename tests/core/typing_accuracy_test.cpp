#include "core/typing_accuracy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trial {
namespace {

// A one-line box typed into key by key, as the window's input behaves: each
// key is one edit, as the box describes it and as editBetween finds it from
// the texts, which must agree; the input text takes it and the accuracy
// counts what it did.
class Box {
 public:
  Box(TypingAccuracy& accuracy, std::string_view sample) : accuracy_(accuracy), sample_(sample) {}

  // Keys: a character types it (over the selection if any), '<' is
  // BackSpace, '>' is Delete, '{' is Left, '}' is Right, '[' selects the
  // next character to the right of the cursor (extending the selection).
  void press(const std::string& keys) {
    for (std::size_t at = 0; at < keys.size();) {
      const unsigned char lead = static_cast<unsigned char>(keys[at]);
      const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      key(keys.substr(at, length));
      at += length;
    }
  }

 private:
  void key(const std::string& k) {
    if (k == "{") return move(cursor_ > 0 ? cursor_ - 1 : 0);
    if (k == "}") return move(std::min(cursor_ + 1, chars_.size()));
    if (k == "[") {
      if (cursor_ + selected_ < chars_.size()) ++selected_;
      return;
    }
    std::size_t start = cursor_, removed = selected_;
    std::string inserted;
    if (selected_ == 0 && k == "<") {
      if (cursor_ == 0) return;
      start = cursor_ - 1;
      removed = 1;
    } else if (selected_ == 0 && k == ">") {
      if (cursor_ == chars_.size()) return;
      removed = 1;
    } else if (k != "<" && k != ">") {
      inserted = k;
    }
    const std::string before = text();
    chars_.erase(chars_.begin() + static_cast<std::ptrdiff_t>(start),
                 chars_.begin() + static_cast<std::ptrdiff_t>(start + removed));
    if (!inserted.empty())
      chars_.insert(chars_.begin() + static_cast<std::ptrdiff_t>(start), inserted);
    cursor_ = start + (inserted.empty() ? 0 : 1);
    selected_ = 0;
    const std::string after = text();

    const InputEdit found = editBetween(before, after);
    // A typed repeat of the character beside it is found one place on; the
    // accuracy must come out the same, so only the sizes are compared.
    EXPECT_EQ(found.removed, removed) << before << " -> " << after;
    EXPECT_EQ(found.inserted, inserted) << before << " -> " << after;
    const InputEdit edit{start, removed, inserted};
    accuracy_.count(edit, input_.apply(edit, sample_));
    EXPECT_EQ(input_.text(), after);
  }

  void move(std::size_t to) {
    cursor_ = to;
    selected_ = 0;
  }

  std::string text() const {
    std::string joined;
    for (const auto& c : chars_) joined += c;
    return joined;
  }

  TypingAccuracy& accuracy_;
  std::string_view sample_;
  InputText input_;
  std::vector<std::string> chars_;
  std::size_t cursor_ = 0;
  std::size_t selected_ = 0;
};

struct Case {
  const char* name;
  const char* sample;
  const char* keys;
  std::uint64_t insertions, correct, corrections;
};

TEST(TypingAccuracy, KeySequences) {
  const Case cases[] = {
      {"clean", "abc", "abc", 3, 3, 0},
      {"wrong key then BackSpace", "abc", "ax<bc", 4, 3, 1},
      // After a miss nothing is correct until the miss is mended.
      {"typing on past a miss", "abcd", "axcd<<<bcd", 7, 4, 3},
      {"typed past the end", "ab", "abz", 3, 2, 0},
      {"past the end, removed, and the end again", "ab", "abz<", 3, 2, 1},
      // The miss mended in the middle makes the text after it count again.
      {"correction in the middle", "abcde", "abxd{<c}e", 6, 4, 1},
      {"correction in the middle, Delete", "abcde", "abxd{{>c}e", 6, 4, 1},
      {"cyrillic, a miss in a two-byte letter", "\xD0\x9F\xD1\x80\xD0\xB8",
       "\xD0\x9F\xD1\x8F<\xD1\x80\xD0\xB8", 4, 3, 1},
      {"four-byte character", "a\xF0\x9F\x98\x80z", "a\xF0\x9F\x98\x80z", 3, 3, 0},
      {"a selection replaced", "abc", "abx{[c", 4, 3, 1},
      // The 'd' typed after the miss stays wrong, though it ends in its place.
      {"a wrong selection replaced right", "abcd", "axyd{{{[[bc", 6, 3, 1},
      {"nothing typed", "abc", "", 0, 0, 0},
      {"BackSpace on empty is no correction", "abc", "<abc", 3, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TypingAccuracy accuracy;
    Box box(accuracy, c.sample);
    box.press(c.keys);
    EXPECT_EQ(accuracy.insertions(), c.insertions);
    EXPECT_EQ(accuracy.correctInsertions(), c.correct);
    EXPECT_EQ(accuracy.corrections(), c.corrections);
  }
}

TEST(TypingAccuracy, AccuracyIsTheShareOfCorrectInsertions) {
  TypingAccuracy accuracy;
  EXPECT_EQ(accuracy.accuracy(), 1.0);  // nothing typed is no error
  Box box(accuracy, "abc");
  box.press("ax<bc");
  EXPECT_DOUBLE_EQ(accuracy.accuracy(), 0.75);
  accuracy.reset();
  EXPECT_EQ(accuracy.insertions(), 0u);
  EXPECT_EQ(accuracy.accuracy(), 1.0);
}

TEST(TypingAccuracy, CharactersDueAndMissed) {
  TypingAccuracy accuracy;
  Box box(accuracy, "abab");
  // 'a' right; 'b' missed by 'x', then right after BackSpace; 'a' right;
  // 'b' missed by 'c'; the 'z' after the miss is typed while nothing is
  // due: no count; two BackSpaces, and 'b' right.
  box.press("ax<bacz<<b");
  const auto& misses = accuracy.characterMisses();
  ASSERT_EQ(misses.size(), 2u);
  EXPECT_EQ(misses.at(U'a').due, 2u);
  EXPECT_EQ(misses.at(U'a').missed, 0u);
  EXPECT_EQ(misses.at(U'b').due, 4u);
  EXPECT_EQ(misses.at(U'b').missed, 2u);
}

TEST(TypingAccuracy, MultiByteCharactersAreCountedByCodePoint) {
  TypingAccuracy accuracy;
  Box box(accuracy, "\xD0\xAF\xE2\x82\xAC");  // "Я€"
  box.press("\xD0\xAF\xD0\xAF<\xE2\x82\xAC");
  EXPECT_EQ(accuracy.characterMisses().at(U'\u20AC').due, 2u);
  EXPECT_EQ(accuracy.characterMisses().at(U'\u20AC').missed, 1u);
  EXPECT_EQ(accuracy.characterMisses().at(U'\u042F').due, 1u);
}

TEST(TypingAccuracy, StrayBytesMatchOnlyThemselves) {
  const auto points = codePoints("a\x80\xD0");
  ASSERT_EQ(points.size(), 3u);
  EXPECT_NE(points[1], points[2]);
  EXPECT_NE(points[1], char32_t{0x80});  // not the well-formed U+0080
}

}  // namespace
}  // namespace trial
