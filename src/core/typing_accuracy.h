#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace trial {

// One change of the input, in characters (code points; a stray byte is one
// character, as characterCount counts): at start, removed characters were
// taken out and inserted (UTF-8) put in. A key press gives one: a letter
// {end, 0, "a"}, BackSpace {end - 1, 1, ""}, a letter over a selection
// {selectionStart, selectionLength, "a"}.
struct InputEdit {
  std::size_t start = 0;
  std::size_t removed = 0;
  std::string_view inserted;
};

// The edit that turns before into after: the text between their common
// start and their common end. For a window that knows only the text before
// and after a change.
InputEdit editBetween(std::string_view before, std::string_view after);

// How often one sample character was due (typed at its place while all
// before it matched) and how often a wrong character was typed there.
struct CharacterMisses {
  std::uint64_t due = 0;
  std::uint64_t missed = 0;
};

// Accuracy as typing testers count it, kept while a trial is typed:
//   accuracy = correct insertions / insertions,
// where an insertion is a character a key press put in, and a correct one
// put the sample's character at its place while everything before it
// matched. corrections counts the key presses that removed text (a letter
// typed over a selection is one insertion and one correction).
//
// Examples for the sample "abc":
//   a b c             3 of 3 correct, accuracy 1
//   a x BackSpace b c 3 of 4 correct, 0.75, 1 correction, 'b' due 2 missed 1
//   a b c d           3 of 4: a character past the end is never correct
//
// Each edit costs a comparison per inserted character; an edit before the
// end also compares the text after it, to find how far the input matches.
class TypingAccuracy {
 public:
  explicit TypingAccuracy(std::string_view sample = {});

  // A new sample; forgets the trial.
  void setSample(std::string_view sample);
  // Forgets the trial (the input was emptied, a trial starts).
  void reset();

  // A typed change; the window reports each one, in the order they happened.
  void applyEdit(const InputEdit& edit);

  std::uint64_t insertions() const { return insertions_; }
  std::uint64_t correctInsertions() const { return correct_; }
  std::uint64_t corrections() const { return corrections_; }
  // correct / insertions, in [0, 1]; 1 when nothing was inserted.
  double accuracy() const;
  // The sample characters that were due in this trial, by code point.
  const std::map<char32_t, CharacterMisses>& characterMisses() const { return misses_; }

 private:
  void extendMatch();

  std::vector<char32_t> sample_;
  // The input as this trial's edits made it, and how many of its first
  // characters equal the sample's.
  std::vector<char32_t> input_;
  std::size_t matched_ = 0;
  std::uint64_t insertions_ = 0;
  std::uint64_t correct_ = 0;
  std::uint64_t corrections_ = 0;
  std::map<char32_t, CharacterMisses> misses_;
};

// The code points of UTF-8 text; a byte outside a well-formed sequence is one
// character of value 0xDC00 + byte (never a code point UTF-8 can spell), so
// it matches only the same stray byte.
std::vector<char32_t> codePoints(std::string_view text);

}  // namespace trial
