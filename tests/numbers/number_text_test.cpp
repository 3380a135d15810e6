/*
 * Checks the exact text produced for floating-point and integer values, down to the last digit.
 * Small tables pair a value with its expected text, while sweeps compare the formatter against
 * strings built without floating point. For tick counts the two sides share only the count:
 * hundredthsText derives the expected digits from integers, and ticksToSeconds makes the double
 * that formatGeneral has to turn back into them. The tests share no mutable state, so they can run
 * in any order.
 */
#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "numbers/extended_quotient.h"

namespace trial {
namespace {

// The exact decimal of count / 100 without trailing zeros, by integer means.
std::string hundredthsText(std::int64_t count) {
  // Needs a count of zero or more, since a negative remainder would give characters below '0'. 523
  // gives "5.23", 520 gives "5.2", 5 gives "0.05" and 500 gives "5".
  std::string text = std::to_string(count / 100);
  const auto cents = count % 100;
  if (cents != 0) {
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    // The tens digit above is written even when it is 0, to hold the place in "0.05"; a final 0 is
    // left out to match formatGeneral.
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
  }
  return text;
}

// Tick counts become seconds the way a trial makes them: a double division.
double ticksToSeconds(std::int64_t count) {
  // The cast comes first because an integer division would lose the cents: 523 / 100 is 5. Counts
  // below 2^53 convert exactly, so the division is the only rounding.
  return static_cast<double>(count) / 100;
}

struct Case {
  const char* name;
  // A literal without the L suffix is rounded to double before it is widened, so 5.23 here carries
  // the double's error, which the formatter must hide.
  long double value;
  const char* text;
};

TEST(FormatGeneral, ExamplesOfTheForm) {
  // Finite values show at most 15 significant digits with trailing zeros dropped, and the sign of
  // a zero or a NaN is not printed.
  const Case cases[] = {
      {"time", 5.23, "5.23"},
      {"rate in extended precision", extendedQuotient(25, 5.23), "4.78011472275335"},
      {"zero", 0.0L, "0"},
      {"negative zero", -0.0L, "0"},
      {"tenth", 0.1, "0.1"},
      {"hundredth", 0.05, "0.05"},
      {"integer", 100.0L, "100"},
      {"negative", -5.23, "-5.23"},
      {"small scientific", 0.000001, "1E-6"},
      {"scientific with digits", 1.5e-7, "1.5E-7"},
      {"large scientific", 1.2345678901234567e20, "1.23456789012346E20"},
      {"largest double", std::numeric_limits<double>::max(), "1.79769313486232E308"},
      {"smallest double", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      // The x87 format's ends, whatever long double is here.
      {"largest extended", 0x1.fffffffffffffffep16383L, "1.18973149535723E4932"},
      {"smallest extended", 0x1p-16445L, "3.64519953188247E-4951"},
      {"infinity", std::numeric_limits<long double>::infinity(), "INF"},
      {"negative infinity", -std::numeric_limits<long double>::infinity(), "-INF"},
      {"not a number", std::numeric_limits<long double>::quiet_NaN(), "NAN"},
      {"negative not a number", -std::numeric_limits<long double>::quiet_NaN(), "NAN"},
      {"no grouping", 1234567.5L, "1234567.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatGeneral(c.value, '.'), c.text) << c.name;
}

TEST(FormatGeneral, UsesTheGivenSeparatorOnly) {
  EXPECT_EQ(formatGeneral(5.23, ','), "5,23");
  EXPECT_EQ(formatGeneral(0.05, ','), "0,05");
  EXPECT_EQ(formatGeneral(1.5e-7, ','), "1,5E-7");
  EXPECT_EQ(formatGeneral(1234567.0L, ','), "1234567");
}

TEST(FormatGeneral, FifteenDigitsOfRowAndMessageDiffer) {
  // 163 characters in 16414 ticks: the row shows the extended rate, the
  // closing message the same rate stored as a double.
  const double seconds = ticksToSeconds(16414);
  const long double rate = extendedQuotient(163, seconds);
  EXPECT_EQ(formatGeneral(rate, '.'), "0.993054709394419");
  // The fifteen digits here end in 420, and dropping the trailing zero leaves a text one digit
  // shorter than the row's.
  EXPECT_EQ(formatGeneral(static_cast<double>(rate), '.'), "0.99305470939442");
}

TEST(FormatGeneral, RoundsHalvesUpThroughEighteenDigits) {
  // Exactly 1.7629390318268149950...: to 15 digits directly it rounds down,
  // but its 18-digit stage is ...681500, which the 16th digit rounds up.
  const double value = 0x1.c34ff8ee89bf3p+0;
  EXPECT_EQ(formatGeneral(value, '.'), "1.76293903182682");

  // The 16th digit is 5, so fifteen nines become 1000000000000000, which has 16 integer digits and
  // therefore switches to scientific notation.
  EXPECT_EQ(formatGeneral(999999999999999.5L, '.'), "1E15") << "carry out of the first digit";
  EXPECT_EQ(formatGeneral(0.99999999999999951L, '.'), "1");
  EXPECT_EQ(formatGeneral(123456789012345.4L, '.'), "123456789012345");
}

TEST(FormatGeneral, TickCountsPrintAsExactHundredths) {
  for (std::int64_t count = 1; count <= 1'000'000; ++count) {
    ASSERT_EQ(formatGeneral(ticksToSeconds(count), '.'), hundredthsText(count)) << count;
  }
}

TEST(FormatGeneral, LargeTickCountsPrintAsExactHundredths) {
  // The fixed seed repeats the same counts on each run with a given standard library, so a failure
  // can be reproduced.
  std::mt19937_64 random(20261222);
  // The upper end has 15 digits, the most formatGeneral keeps; a longer count could lose its last
  // cent.
  std::uniform_int_distribution<std::int64_t> counts(1'000'001, 999'999'999'999'999);
  for (int i = 0; i < 200'000; ++i) {
    const auto count = counts(random);
    ASSERT_EQ(formatGeneral(ticksToSeconds(count), '.'), hundredthsText(count)) << count;
  }
  for (std::int64_t power = 10; power <= 1'000'000'000'000'000; power *= 10) {
    for (const auto count : {power - 1, power, power + 1}) {
      // At the last power only power - 1 fits in 15 digits. 10^15 + 1 would be 10000000000000.01,
      // which needs 16.
      if (count >= 1'000'000'000'000'000) continue;
      EXPECT_EQ(formatGeneral(ticksToSeconds(count), '.'), hundredthsText(count)) << count;
    }
  }
}

TEST(FormatGeneral, PowersOfTenOnBothSidesOfEachNotation) {
  // Fixed notation holds 0.0001 <= |v| < 1E15; one ulp either side of a power
  // of ten rounds back to it, so only the power decides the notation.
  for (int power = -30; power <= 30; ++power) {
    std::string expected;
    if (power >= 0 && power < 15) {
      expected = "1" + std::string(static_cast<std::size_t>(power), '0');
    } else if (power < 0 && power >= -4) {
      // For -4 this puts three zeros before the 1, giving "0.0001".
      expected = "0." + std::string(static_cast<std::size_t>(-power - 1), '0') + "1";
    } else {
      expected = "1E" + std::to_string(power);
    }
    const double value = std::pow(10.0, power);
    // The neighbours also absorb a pow result that is one ulp off the nearest double.
    for (const double v : {std::nextafter(value, 0.0), value, std::nextafter(value, 1e300)}) {
      EXPECT_EQ(formatGeneral(v, '.'), expected) << "10^" << power;
      EXPECT_EQ(formatGeneral(-v, '.'), "-" + expected) << "-10^" << power;
    }
  }
  // Just inside and outside the ends of fixed notation.
  EXPECT_EQ(formatGeneral(999999999999999.0L, '.'), "999999999999999");
  EXPECT_EQ(formatGeneral(1e15, '.'), "1E15");
  EXPECT_EQ(formatGeneral(0.0001, '.'), "0.0001");
  EXPECT_EQ(formatGeneral(0.000099999999999999, '.'), "9.9999999999999E-5");
  // Sixteen nines round up at the 16th digit, so the notation must be chosen from the rounded
  // value; the fourteen nines above fit and stay scientific.
  EXPECT_EQ(formatGeneral(0.00009999999999999999L, '.'), "0.0001") << "rounds up into fixed";
}

TEST(FormatTwoDecimals, ExamplesOfTheForm) {
  // Rounding looks at the value's 18-digit form, not at the literal: the double for 9.995 is
  // 9.99499999999999922, so its third decimal is 4 and it gives 9.99. Unlike formatGeneral, this
  // form keeps the sign of a zero and writes 1e20 in full.
  const Case cases[] = {
      {"zero", 0.0L, "0.00"},
      {"rate", 4.78011, "4.78"},
      {"12.345 is slightly above", 12.345, "12.35"},
      {"0.005 is slightly above", 0.005, "0.01"},
      {"9.995 is slightly below", 9.995, "9.99"},
      {"carry into the integer part", 99.999, "100.00"},
      {"exact half rounds up", 0.125, "0.13"},
      {"third decimal alone decides", 0.1249999, "0.12"},
      {"below a thousandth", 0.0004, "0.00"},
      {"a thousandth", 0.001, "0.00"},
      {"five thousandths", 0.0051, "0.01"},
      {"no grouping", 1234567.891L, "1234567.89"},
      {"sign bit of zero", -0.0L, "-0.00"},
      {"negative rounded to zero", -0.001L, "-0.00"},
      {"negative", -4.78011, "-4.78"},
      {"beyond 18 digits", 1e20, "100000000000000000000.00"},
      // Where the kept digits meet the end of the 18-digit stage.
      {"0.995 is slightly below", 0.995, "0.99"},
      {"carry into the first digit", 0.9951, "1.00"},
      {"seventeen digits kept", 99999999999999.995L, "100000000000000.00"},
      {"all eighteen digits kept", 9999999999999999.0L, "9999999999999999.00"},
      {"eighteen integer digits", 123456789012345678.0L, "123456789012345678.00"},
      {"eighteen significant digits, then zeros", 1234567890123456789.0L, "1234567890123456790.00"},
      {"infinity", std::numeric_limits<long double>::infinity(), "INF"},
      {"not a number", std::numeric_limits<long double>::quiet_NaN(), "NAN"},
      {"scientific shape from 2^120", std::ldexp(1.0L, 120), "1.33E36"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatTwoDecimals(c.value), c.text) << c.name;
}

TEST(FormatTwoDecimals, RoundsExactHalvesUp) {
  // Exact halves in binary, where rounding half to even would give 0.12 and 0.62.
  EXPECT_EQ(formatTwoDecimals(0.125), "0.13");
  // 0.625 is 5/8, so the double holds it exactly and the tie is real, unlike 0.005 or 9.995.
  EXPECT_EQ(formatTwoDecimals(0.625), "0.63");
}

TEST(FormatInteger, DecimalDigits) {
  EXPECT_EQ(formatInteger(0), "0");
  EXPECT_EQ(formatInteger(25), "25");
  EXPECT_EQ(formatInteger(-7), "-7");
  EXPECT_EQ(formatInteger(1000000), "1000000");
  EXPECT_EQ(formatInteger(std::numeric_limits<std::int32_t>::max()), "2147483647");
  // The magnitude 2147483648 does not fit in a signed 32-bit integer, so an implementation that
  // negates the value in that type before taking digits would overflow.
  EXPECT_EQ(formatInteger(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

}  // namespace
}  // namespace trial
