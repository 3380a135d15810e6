#pragma once

#include <cstdint>

namespace trial {

// numerator / denominator, the exact quotient rounded once to a 64-bit
// significand, to nearest, ties to even: the bits an x87 division in its
// default extended precision gives, computed in integers, so that every
// machine gets them. Returned as a long double, which holds them exactly on
// x86-64 (the 80-bit format) and on arm64 (binary128).
//   25 / 5.23 -> 4.78011472275334569...  (the row's "4.78011472275335")
//   1 / 3     -> 0.333333333333333333342... (0x0.AAAAAAAAAAAAAAABp-1)
// Requires denominator > 0 and finite; a zero time is the caller's error to
// raise before dividing.
long double extendedQuotient(std::uint64_t numerator, double denominator);

}  // namespace trial
