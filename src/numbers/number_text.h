#pragma once

#include <cstdint>
#include <string>

namespace trial {

// The three text forms in which every number of the program is shown or
// written. Their digits are part of the result rows and of the log file, so
// they are produced here digit by digit, never by printf or the C locale.
//
// Rounding. The value is first rounded to 18 significant digits in extended
// precision (ties to even), then cut to 15 by the 16th digit alone, 5 or more
// rounding up. The two stages round halves up where a single rounding of the
// exact value would not:
//   0.1 (the double, 0.1000000000000000055...)  -> "0.1"
//   25 / 5.23 in extended precision             -> "4.78011472275335"
//   1E15 - 0.5 (999999999999999.5)              -> "1E15"
// The two-decimal form rounds the same 18 digits by the third decimal alone:
//   0.125 -> "0.13", the double nearest 9.995 (9.99499999...) -> "9.99".
//
// Every rounding is one of the x87 extended format (a 64-bit significand),
// done in integers, so the digits are the same on every machine. Where long
// double is wider (arm64's binary128) the value is first rounded to that
// format, as an extended variable would hold it; a value from the core's
// extended arithmetic (extendedQuotient) is already in it and passes exactly.

// Decimal digits with "-" for a negative value; no grouping.
std::string formatInteger(std::int32_t value);

// Up to 15 significant digits without trailing zeros, fixed notation for
// 0.0001 <= |v| < 1E15 after rounding, else "1.5E-7" style; "0", "INF",
// "-INF", "NAN". separator is the locale's decimal separator.
std::string formatGeneral(long double value, char separator);

// Exactly two decimals after ".", whatever the locale; "-" whenever the sign
// bit is set, so -0 gives "-0.00".
std::string formatTwoDecimals(long double value);

}  // namespace trial
