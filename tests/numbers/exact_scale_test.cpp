#include "numbers/exact_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "numbers/extended_format.h"

namespace trial {
namespace {

// strtold rounds a decimal correctly, so it is a reference for an integer
// times a power of ten. Where long double is binary128 its result is rounded
// again to the extended format, which differs from one rounding only when
// the 113-bit value falls exactly halfway, about once in 2^48.
long double parsed(std::uint64_t integer, int power) {
  const std::string text = std::to_string(integer) + "e" + std::to_string(power);
  return toExtended(std::strtold(text.c_str(), nullptr));
}

TEST(ScaleByPowerOfTen, ExactPathMatchesCorrectlyRoundedDecimals) {
  std::mt19937_64 random(7);
  for (int power = -4940; power <= 4900; power += 37) {
    const std::uint64_t integer = random() >> (random() % 60);
    if (integer == 0) continue;
    ASSERT_EQ(scaleByPowerOfTenExact(static_cast<long double>(integer), power),
              parsed(integer, power))
        << integer << "e" << power;
  }
}

TEST(ScaleByPowerOfTen, FastPathMatchesExactPath) {
  // Within |power| <= 27 the power of ten is exact, so one multiplication or
  // division must round exactly like the big-integer product.
  std::mt19937_64 random(11);
  std::uniform_real_distribution<long double> mantissa(1, 10);
  for (int i = 0; i < 20000; ++i) {
    const int power = static_cast<int>(random() % 55) - 27;
    const long double magnitude =
        toExtended(mantissa(random) * std::pow(10.0L, static_cast<int>(random() % 40) - 20));
    ASSERT_EQ(scaleByPowerOfTen(magnitude, power), scaleByPowerOfTenExact(magnitude, power))
        << static_cast<double>(magnitude) << " * 10^" << power;
  }
}

TEST(ScaleByPowerOfTen, FastPathMatchesTheX87) {
  if constexpr (std::numeric_limits<long double>::digits != 64) {
    GTEST_SKIP() << "no x87 here";
  } else {
    // Up to 10^27 the power of ten is an exact long double, so the x87's one
    // product or quotient is the reference the integers must meet.
    std::mt19937_64 random(13);
    std::uniform_real_distribution<long double> mantissa(1, 10);
    for (int i = 0; i < 200000; ++i) {
      const int power = static_cast<int>(random() % 55) - 27;
      const long double magnitude =
          mantissa(random) * std::pow(10.0L, static_cast<int>(random() % 40) - 20);
      long double exactPower = 1;
      for (int k = 0; k < std::abs(power); ++k) exactPower *= 10;
      const long double x87 = power >= 0 ? magnitude * exactPower : magnitude / exactPower;
      ASSERT_EQ(scaleByPowerOfTen(magnitude, power), x87)
          << static_cast<double>(magnitude) << " * 10^" << power;
    }
  }
}

}  // namespace
}  // namespace trial
