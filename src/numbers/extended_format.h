#pragma once

#include <cstdint>

namespace trial {

// The x87 extended format: a 64-bit significand, the exponent range of IEEE
// binary128 and subnormals down to 2^-16445. Every value of the core's
// extended arithmetic is a value of this format, held in a long double: on
// x86-64 that is the format itself, on arm64 binary128 holds each of its
// values exactly. So the digits never depend on how wide long double is.

__extension__ typedef unsigned __int128 UInt128;

constexpr int kExtendedSignificandBits = 64;
constexpr int kExtendedMinQuantumExponent = -16445;  // the least subnormal is 2^-16445

// A non-negative extended value as significand * 2^exponent.
struct ExtendedParts {
  std::uint64_t significand;
  int exponent;
};

// significand * 2^exponent rounded once to the extended format's 64 bits (or
// its subnormal quantum), to nearest, ties to even; inexact says that the
// exact value has more nonzero bits below the significand's last one.
// Requires at least one bit of the significand to be dropped when inexact,
// so that the rounding bit is known. The exponent range is not checked here.
ExtendedParts roundToExtendedParts(UInt128 significand, int exponent, bool inexact);

// The same as a long double: overflows to infinity beyond the format's
// largest value, underflows to zero below half its least.
long double roundToExtended(UInt128 significand, int exponent, bool inexact);

// parts as a long double, exactly while in range.
long double toLongDouble(ExtendedParts parts);

// A long double taken apart by its bits, rounded once to the extended
// format first where long double is wider, as storing it in an x87 extended
// variable would. Integers only, so it costs the same everywhere.
struct ExtendedValue {
  enum class Kind { kZero, kFinite, kInfinity, kNaN };
  Kind kind;
  bool negative;            // the sign bit, for zeros and NaNs too
  ExtendedParts magnitude;  // significand > 0 when finite
};
ExtendedValue takeApart(long double value);

// |value| as parts. Requires value finite and nonzero.
ExtendedParts decomposeExtended(long double value);

// value rounded once to the extended format; the identity where long double
// is that format.
long double toExtended(long double value);

}  // namespace trial
