#include "trial/exact_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "trial/extended_format.h"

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

}  // namespace
}  // namespace trial
