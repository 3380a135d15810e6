#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace trial {

// What the user is told of a sample before typing it; it decides nothing
// about a trial. Characters are counted as characterCount() counts them,
// from 1.

// The characters of a sample that no key types (bytes that are not UTF-8,
// control characters other than the tab), so that no trial can complete
// it: how many, and the first.
struct Untypeable {
  std::size_t count = 0;
  std::size_t first = 0;
  // The first's code point when it is a control character; none for a byte
  // that is not UTF-8 text.
  std::optional<char32_t> control;

  bool operator==(const Untypeable&) const = default;
};
Untypeable untypeableCharacters(std::string_view sample);

// Whether a character is one that shows as nothing where text is drawn:
// zero-width and format characters such as U+200B, U+200E, U+2060 and U+FEFF.
// Only those of the Basic Multilingual Plane; the tags beyond it belong to
// emoji sequences.
bool isInvisible(char32_t c);

// The characters of a sample that show as nothing: a byte-order mark at its
// start when the sample starts the file, and how many others there are (a
// zero-width space, a direction mark, a byte-order mark further on) and the
// first of them.
struct Invisible {
  bool startsWithByteOrderMark = false;
  std::size_t count = 0;
  std::size_t first = 0;
  char32_t character = 0;  // the first

  bool operator==(const Invisible&) const = default;
};
// startsTheFile: whether the sample is the file's first line. Only there can
// a U+FEFF be the file's own mark, which saving it anew takes away; on any
// other line it is a character like the others.
Invisible invisibleCharacters(std::string_view sample, bool startsTheFile);

}  // namespace trial
