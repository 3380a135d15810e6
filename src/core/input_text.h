#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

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
// start and their common end. For a caller that knows only the text before
// and after a change.
InputEdit editBetween(std::string_view before, std::string_view after);

// How far the input matches the sample, in characters: the first matched
// characters of both are the same, and the input has typed characters in
// all. typed > matched: the character after the match is wrong (or past the
// sample's end).
//   sample "Sphinx", input "Sph" -> {3, 3}; "Spx" -> {2, 3}
//   sample "ЖЖ", input "ЖШ" -> {1, 2}: a letter that differs in its last
//   byte matches nothing of it
struct InputMatch {
  std::size_t matched = 0;
  std::size_t typed = 0;

  bool operator==(const InputMatch&) const = default;
};

// The input as the edits of a run made it, kept as UTF-8 bytes, and how far
// it matches the sample. The sample is the caller's and is handed in with
// each call, so that a sample of megabytes is held once. An edit puts in
// whole characters, as an input box's always does.
//
// Typing at the end of a matching input costs a comparison of the character
// typed; an edit before the end also compares the text after it; an edit
// before the matching end, or past it, steps through the characters from
// the input's start, or from that end, to find its bytes.
class InputText {
 public:
  // What an edit did, for the accuracy: the characters it took out and put
  // in, how many of those put in were each the sample's character at its
  // place while all before it matched, and the sample's character that the
  // next one put in was due at and missed, if one was.
  struct Applied {
    std::size_t removed = 0;
    std::size_t inserted = 0;
    std::size_t correct = 0;
    std::optional<char32_t> missed;
  };

  Applied apply(const InputEdit& edit, std::string_view sample);
  // The input as it is, matched afresh against a new sample.
  void rematch(std::string_view sample);

  const std::string& text() const { return text_; }
  InputMatch match() const { return {matched_, characters_}; }
  // The sample's character after the matching start: the one to type next
  // once the input is mended up to there; none at the sample's end.
  std::optional<char32_t> nextIn(std::string_view sample) const;

 private:
  // The byte of the input where the character at index begins.
  std::size_t byteAt(std::size_t index) const;
  // Moves the match on as far as the input and the sample agree.
  void extendMatch(std::string_view sample);

  std::string text_;
  std::size_t characters_ = 0;
  std::size_t matched_ = 0;       // characters
  std::size_t matchedBytes_ = 0;  // their bytes, the same in the input and the sample
};

}  // namespace trial
