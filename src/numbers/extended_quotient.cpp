#include "numbers/extended_quotient.h"

#include <bit>
#include <cassert>
#include <cmath>

#include "numbers/extended_format.h"

namespace trial {
namespace {

constexpr int kDoubleSignificandBits = 53;

}  // namespace

long double extendedQuotient(std::uint64_t numerator, double denominator) {
  assert(std::isfinite(denominator) && denominator > 0);
  if (numerator == 0) return 0;

  // Decompose: denominator = divisor * 2^denominatorExponent, divisor < 2^53.
  int frexpExponent = 0;
  const double fraction = std::frexp(denominator, &frexpExponent);
  const auto divisor = static_cast<std::uint64_t>(std::ldexp(fraction, kDoubleSignificandBits));
  const int denominatorExponent = frexpExponent - kDoubleSignificandBits;

  // Shift the numerator up to bit 127, so that the integer quotient has at
  // least 128 - 53 = 75 bits: 64 to keep, a rounding bit and room, the
  // remainder standing for every bit below.
  const int shift = 64 + std::countl_zero(numerator);
  const UInt128 dividend = UInt128{numerator} << shift;
  const UInt128 quotient = dividend / divisor;
  const bool inexact = quotient * divisor != dividend;
  return roundToExtended(quotient, -shift - denominatorExponent, inexact);
}

}  // namespace trial
