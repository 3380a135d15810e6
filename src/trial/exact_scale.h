#pragma once

namespace trial {

// The long double nearest magnitude * 10^power (ties to even): the scaling
// step of the number forms, rounded once as one extended-precision product.
// Requires magnitude finite and > 0, and the result within the long double
// range.
long double scaleByPowerOfTen(long double magnitude, int power);

// The same, always by exact big-integer arithmetic. Slow; used where the power
// of ten itself is not a long double, and as the reference in tests.
long double scaleByPowerOfTenExact(long double magnitude, int power);

}  // namespace trial
