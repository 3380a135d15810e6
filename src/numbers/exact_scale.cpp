#include "numbers/exact_scale.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <vector>

#include "numbers/extended_format.h"

namespace trial {
namespace {

// 10^27 = 2^27 * 5^27 and 5^27 < 2^64, so up to 10^27 the product or
// quotient of a 64-bit significand by the power of five fits 128-bit integers.
constexpr int kMaxExactPower = 27;

using u128 = UInt128;

// A non-negative integer of any size, little-endian 32-bit limbs; just the
// operations the exact quotient below needs.
class BigUnsigned {
 public:
  explicit BigUnsigned(std::uint64_t value) {
    limbs_ = {static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
    trim();
  }

  void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  void multiplyByPowerOfFive(int exponent) {
    constexpr std::uint32_t kFive13 = 1220703125;  // the largest power of 5 below 2^32
    for (; exponent >= 13; exponent -= 13) multiply(kFive13);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    multiply(rest);
  }

  BigUnsigned shiftedLeft(int bits) const {
    assert(bits >= 0);
    BigUnsigned result(0);
    const auto whole = static_cast<std::size_t>(bits / 32);
    const int part = bits % 32;
    result.limbs_.assign(limbs_.size() + whole + 1, 0);
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint64_t moved = std::uint64_t{limbs_[i]} << part;
      result.limbs_[i + whole] |= static_cast<std::uint32_t>(moved);
      result.limbs_[i + whole + 1] |= static_cast<std::uint32_t>(moved >> 32);
    }
    result.trim();
    return result;
  }

  // Requires other <= *this.
  void subtract(const BigUnsigned& other) {
    assert(compare(other) >= 0);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      std::int64_t diff = std::int64_t{limbs_[i]} - borrow -
                          (i < other.limbs_.size() ? std::int64_t{other.limbs_[i]} : 0);
      borrow = diff < 0 ? 1 : 0;
      limbs_[i] = static_cast<std::uint32_t>(diff + (borrow << 32));
    }
    trim();
  }

  int compare(const BigUnsigned& other) const {
    if (limbs_.size() != other.limbs_.size()) return limbs_.size() < other.limbs_.size() ? -1 : 1;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
      if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

  bool isZero() const { return limbs_.empty(); }

 private:
  void trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<std::uint32_t> limbs_;
};

// floor(numerator / denominator) by binary long division, and whether a
// remainder is left. Requires the quotient < 2^quotientBits <= 2^127.
u128 divide(BigUnsigned numerator, const BigUnsigned& denominator, int quotientBits,
            bool& inexact) {
  u128 quotient = 0;
  for (int bit = quotientBits - 1; bit >= 0; --bit) {
    const BigUnsigned shifted = denominator.shiftedLeft(bit);
    if (numerator.compare(shifted) >= 0) {
      numerator.subtract(shifted);
      quotient |= u128{1} << bit;
    }
  }
  assert(numerator.compare(denominator.shiftedLeft(0)) < 0);
  inexact = !numerator.isZero();
  return quotient;
}

}  // namespace

long double scaleByPowerOfTenExact(long double magnitude, int power) {
  assert(std::isfinite(magnitude) && magnitude > 0);
  const ExtendedParts parts = decomposeExtended(magnitude);

  // The product is significand * 5^power * 2^(binaryExponent + power), as a
  // quotient of two integers when power < 0.
  BigUnsigned numerator(parts.significand);
  BigUnsigned denominator(1);
  if (power >= 0) {
    numerator.multiplyByPowerOfFive(power);
  } else {
    denominator.multiplyByPowerOfFive(-power);
  }
  int twos = parts.exponent + power;

  // Estimate the product's binary magnitude to choose a scale that leaves the
  // integer quotient with 66 to 68 bits: 64 to keep, a rounding bit and room.
  const long double estimate =
      std::log2(magnitude) + static_cast<long double>(power) * std::log2(10.0L);
  const int scale = kExtendedSignificandBits + 3 - static_cast<int>(std::floor(estimate));
  twos += scale;
  if (twos >= 0) {
    numerator = numerator.shiftedLeft(twos);
  } else {
    denominator = denominator.shiftedLeft(-twos);
  }
  bool inexact = false;
  const u128 quotient = divide(numerator, denominator, kExtendedSignificandBits + 8, inexact);
  return roundToExtended(quotient, -scale, inexact);
}

ExtendedParts scaleByPowerOfTen(ExtendedParts magnitude, int power) {
  assert(magnitude.significand > 0);
  if (std::abs(power) > kMaxExactPower) {
    return decomposeExtended(scaleByPowerOfTenExact(toLongDouble(magnitude), power));
  }
  u128 powerOfFive = 1;
  for (int i = 0; i < std::abs(power); ++i) powerOfFive *= 5;
  if (power >= 0) {  // significand * 5^power < 2^64 * 2^63: exact
    return roundToExtendedParts(magnitude.significand * powerOfFive, magnitude.exponent + power,
                                false);
  }
  // The significand shifted up to bit 127 leaves a quotient of at least
  // 128 - 63 = 65 bits, so the rounding bit is in it and the remainder
  // stands for every bit below.
  const int shift = 64 + std::countl_zero(magnitude.significand);
  const u128 dividend = u128{magnitude.significand} << shift;
  const u128 quotient = dividend / powerOfFive;
  return roundToExtendedParts(quotient, magnitude.exponent - shift + power,
                              quotient * powerOfFive != dividend);
}

long double scaleByPowerOfTen(long double magnitude, int power) {
  assert(std::isfinite(magnitude) && magnitude > 0);
  return toLongDouble(scaleByPowerOfTen(decomposeExtended(magnitude), power));
}

}  // namespace trial
