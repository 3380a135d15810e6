#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "core/input_text.h"

namespace trial {

// How often one sample character was due (typed at its place while all
// before it matched) and how often a wrong character was typed there.
struct CharacterMisses {
  std::uint64_t due = 0;
  std::uint64_t missed = 0;

  bool operator==(const CharacterMisses&) const = default;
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
// It holds neither the sample nor the input: the input text judges each
// edit against the sample, and this counts what it found.
class TypingAccuracy {
 public:
  // A typed edit and what it did to the input; the run reports each one, in
  // the order they happened.
  void count(const InputEdit& edit, const InputText::Applied& applied);
  // Forgets the trial (the input was emptied, or a new sample came).
  void reset();

  std::uint64_t insertions() const { return insertions_; }
  std::uint64_t correctInsertions() const { return correct_; }
  std::uint64_t corrections() const { return corrections_; }
  // correct / insertions, in [0, 1]; 1 when nothing was inserted.
  double accuracy() const;
  // The sample characters that were due in this trial, by code point.
  const std::map<char32_t, CharacterMisses>& characterMisses() const { return misses_; }

 private:
  std::uint64_t insertions_ = 0;
  std::uint64_t correct_ = 0;
  std::uint64_t corrections_ = 0;
  std::map<char32_t, CharacterMisses> misses_;
};

// The code points of UTF-8 text, as the misses are keyed: a byte outside a
// well-formed sequence is one character of value 0xDC00 + byte (never a code
// point UTF-8 can spell), so it matches only the same stray byte.
std::vector<char32_t> codePoints(std::string_view text);

}  // namespace trial
