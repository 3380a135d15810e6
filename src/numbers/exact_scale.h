#pragma once

#include "numbers/extended_format.h"

namespace trial {

// The extended value nearest magnitude * 10^power (ties to even): the scaling
// step of the number forms, rounded once as an x87 product or quotient by an
// exact power of ten would be, but in integers. Requires magnitude finite,
// > 0 and in the extended format, and the result within its range.
long double scaleByPowerOfTen(long double magnitude, int power);

// The same on an extended value's parts, giving parts, so that the number
// forms stay in integers. Requires magnitude.significand > 0.
ExtendedParts scaleByPowerOfTen(ExtendedParts magnitude, int power);

// The same, always by exact big-integer arithmetic. Slow; used where the power
// of ten itself is not a long double, and as the reference in tests.
long double scaleByPowerOfTenExact(long double magnitude, int power);

}  // namespace trial
