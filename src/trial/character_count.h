#pragma once

#include <cstddef>
#include <string_view>

namespace trial {

// The number of characters in text of the locale's character set. For UTF-8
// these are code points, and each byte that is not part of a well-formed
// sequence counts as one character; for a single-byte set, bytes.
std::size_t characterCount(std::string_view text, bool utf8);

// The same, in the character set of localeSettings().
std::size_t characterCount(std::string_view text);

}  // namespace trial
