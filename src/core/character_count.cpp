/*
 * Splits bytes into UTF-8 characters, giving malformed input a length too. wellFormedLength
 * validates one sequence; the other functions turn its 0 into a one-byte character, so counting
 * and decoding agree on where characters begin.
 */
#include "core/character_count.h"

#include <cassert>

namespace trial {
namespace {

constexpr char32_t kStrayByteBase = 0xDC00;

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

std::size_t wellFormedLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could lead only overlong forms, so they end in the last branch, as continuation
  // bytes do.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The size test comes first: it keeps byte(1) and the loop's reads inside text.
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!isContinuation(byte(i))) return 0;
  }
  return length;
}

std::size_t characterLength(std::string_view text) {
  if (text.empty()) return 0;
  const std::size_t length = wellFormedLength(text);
  // At least 1 for non-empty text, without which the loop in characterCount would not end.
  return length == 0 ? 1 : length;
}

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  while (!text.empty()) {
    text.remove_prefix(characterLength(text));
    ++count;
  }
  return count;
}

char32_t firstCodePoint(std::string_view text) {
  assert(!text.empty());
  const auto byte = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(text[i]));
  };
  const std::size_t length = wellFormedLength(text);
  if (length == 0) return kStrayByteBase + byte(0);
  static constexpr char32_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  // For D0 96: 0xD0 & 0x1F is 0x10, then (0x10 << 6) | 0x16 gives U+0416.
  char32_t value = byte(0) & kLeadMask[length];
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byte(i) & 0x3F);
  return value;
}

}  // namespace trial
