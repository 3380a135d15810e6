#pragma once

#include <cstddef>
#include <string_view>

namespace trial {

// The number of characters in UTF-8 text, the encoding Qt gives all local
// text on Linux: code points, and each byte that is not part of a well-formed
// sequence counts as one character.
std::size_t characterCount(std::string_view text);

// The length of the well-formed UTF-8 sequence at the start of text, or 0
// when it does not begin one (text empty, a stray byte, an overlong form, a
// surrogate, a value above U+10FFFF).
std::size_t wellFormedLength(std::string_view text);

// The bytes of the character at the start of text as characterCount counts
// it: a well-formed sequence, or 1 for a stray byte; 0 for empty text.
std::size_t characterLength(std::string_view text);

// The code point of the character at the start of non-empty text; a stray
// byte b stands for U+DC00 + b, a lone surrogate, which no well-formed
// sequence decodes to, so it matches only the same stray byte.
char32_t firstCodePoint(std::string_view text);

}  // namespace trial
