#include "numbers/extended_format.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>

namespace trial {
namespace {

constexpr int kLongDoubleDigits = std::numeric_limits<long double>::digits;  // 64 or 113
static_assert(kLongDoubleDigits == kExtendedSignificandBits || kLongDoubleDigits == 113,
              "long double is neither the x87 extended format nor binary128");
static_assert(std::numeric_limits<long double>::max_exponent >= 16384 &&
                  std::numeric_limits<long double>::min_exponent <= -16381,
              "long double must have the extended exponent range");

int bitLength(UInt128 value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  return 64 - std::countl_zero(static_cast<std::uint64_t>(value));
}

}  // namespace

ExtendedParts roundToExtendedParts(UInt128 significand, int exponent, bool inexact) {
  if (significand == 0) {
    assert(!inexact);
    return {0, 0};
  }
  // The last kept bit's place: 64 bits below the leading one, or the
  // subnormal quantum, whichever is higher.
  const int leading = exponent + bitLength(significand) - 1;
  const int quantum =
      std::max(leading - (kExtendedSignificandBits - 1), kExtendedMinQuantumExponent);
  const int dropped = quantum - exponent;
  if (dropped <= 0) {  // no bit to drop: exact
    assert(!inexact);
    return {static_cast<std::uint64_t>(significand), exponent};
  }
  // Everything is below half the quantum: the value rounds to zero.
  if (dropped > 128) return {0, 0};

  const UInt128 kept = dropped == 128 ? 0 : significand >> dropped;
  const UInt128 rest = dropped == 128 ? significand : significand & ((UInt128{1} << dropped) - 1);
  const UInt128 half = UInt128{1} << (dropped - 1);
  const bool up = rest > half || (rest == half && (inexact || (kept & 1) != 0));
  const UInt128 rounded = kept + (up ? 1 : 0);
  if (rounded >> kExtendedSignificandBits != 0) {  // carried to 2^64
    return {std::uint64_t{1} << (kExtendedSignificandBits - 1), quantum + 1};
  }
  return {static_cast<std::uint64_t>(rounded), quantum};
}

long double toLongDouble(ExtendedParts parts) {
  // ldexp is exact while in range and overflows to infinity at 2^16384 in
  // both formats.
  return std::ldexp(static_cast<long double>(parts.significand), parts.exponent);
}

long double roundToExtended(UInt128 significand, int exponent, bool inexact) {
  return toLongDouble(roundToExtendedParts(significand, exponent, inexact));
}

ExtendedValue takeApart(long double value) {
  static_assert(std::endian::native == std::endian::little);
  std::uint64_t words[2] = {};  // the low word first
  static_assert(sizeof words >= sizeof value);
  std::memcpy(words, &value, sizeof value);

  // The bit fields of each format: a 15-bit biased exponent above the
  // fraction, the sign above it; x87 keeps the leading bit explicit.
  constexpr int kBias = 16383;
  constexpr unsigned kMaxBiased = 0x7fff;
  UInt128 significand = 0;
  unsigned biased = 0;
  bool negative = false;
  int fractionBits = 0;
  if constexpr (kLongDoubleDigits == kExtendedSignificandBits) {
    const auto top = static_cast<unsigned>(words[1] & 0xffff);
    negative = (top >> 15) != 0;
    biased = top & kMaxBiased;
    significand = words[0];
    fractionBits = 63;
    if (biased == kMaxBiased) significand &= ~(UInt128{1} << 63);
  } else {
    negative = (words[1] >> 63) != 0;
    biased = static_cast<unsigned>(words[1] >> 48) & kMaxBiased;
    significand = (UInt128{words[1] & ((std::uint64_t{1} << 48) - 1)} << 64) | words[0];
    fractionBits = 112;
    if (biased != 0 && biased != kMaxBiased) significand |= UInt128{1} << 112;
  }
  using Kind = ExtendedValue::Kind;
  if (biased == kMaxBiased) {
    return {significand == 0 ? Kind::kInfinity : Kind::kNaN, negative, {0, 0}};
  }
  if (significand == 0) return {Kind::kZero, negative, {0, 0}};
  // Subnormals have the exponent of the least normal, without a leading bit.
  const int exponent = (biased == 0 ? 1 : static_cast<int>(biased)) - kBias - fractionBits;
  const ExtendedParts magnitude = roundToExtendedParts(significand, exponent, false);
  if (magnitude.significand == 0) return {Kind::kZero, negative, {0, 0}};
  constexpr int kMaxLeadingExponent = kBias;
  if (magnitude.exponent + static_cast<int>(std::bit_width(magnitude.significand)) - 1 >
      kMaxLeadingExponent) {
    return {Kind::kInfinity, negative, {0, 0}};
  }
  return {Kind::kFinite, negative, magnitude};
}

ExtendedParts decomposeExtended(long double value) {
  const ExtendedValue parts = takeApart(value);
  assert(parts.kind == ExtendedValue::Kind::kFinite);
  return parts.magnitude;
}

long double toExtended(long double value) {
  if constexpr (kLongDoubleDigits == kExtendedSignificandBits) {
    return value;
  } else {
    const ExtendedValue parts = takeApart(value);
    switch (parts.kind) {
      case ExtendedValue::Kind::kZero:
        return std::copysign(0.0L, value);
      case ExtendedValue::Kind::kInfinity:  // also what lay beyond the extended range
        return std::copysign(std::numeric_limits<long double>::infinity(), value);
      case ExtendedValue::Kind::kNaN:
        return value;
      case ExtendedValue::Kind::kFinite:
        break;
    }
    const long double magnitude = toLongDouble(parts.magnitude);
    return parts.negative ? -magnitude : magnitude;
  }
}

}  // namespace trial
