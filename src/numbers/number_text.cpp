#include "numbers/number_text.h"

#include <bit>
#include <cassert>
#include <string_view>

#include "numbers/exact_scale.h"
#include "numbers/extended_format.h"

namespace trial {
namespace {

constexpr int kStageDigits = 18;        // digits of the first, extended-precision rounding
constexpr int kSignificantDigits = 15;  // digits shown by the general form
constexpr std::uint64_t kStageLow = 100'000'000'000'000'000ULL;  // 10^17
constexpr std::uint64_t kStageHigh = 10 * kStageLow;             // 10^18
constexpr std::uint64_t kCutHigh = 1'000'000'000'000'000ULL;     // 10^15
constexpr int kFixedMinExponent = -3;                            // 0.0001 = 0.1E-3
constexpr int kFixedMaxExponent = 15;                            // below 1E15 = 0.1E16
constexpr int kTwoDecimalsScientificBits = 120;  // magnitudes from 2^120 use the E shape

constexpr int kTwoDecimalsShownDigits = 3;  // d.dd in the E shape
constexpr int kLog10Of2Numerator = 78913;   // log10(2) * 2^18, rounded down
constexpr int kLog10Of2Shift = 18;

// 10^power as an integer. Requires 0 <= power <= 18.
constexpr std::uint64_t powerOfTen(int power) {
  std::uint64_t value = 1;
  while (power-- > 0) value *= 10;
  return value;
}

// |v| = 0.d1d2...d18 * 10^exponent, d1 != 0: the digits as one integer.
struct StageDigits {
  std::uint64_t digits;  // 10^17 <= digits < 10^18
  int exponent;
};

// The extended value v against a positive integer: -1, 0 or 1.
int compareWithInteger(ExtendedParts v, std::uint64_t integer) {
  assert(integer > 0);
  if (v.exponent >= 0) {
    if (v.exponent >= 64) return v.significand == 0 ? -1 : 1;
    const UInt128 whole = UInt128{v.significand} << v.exponent;
    return whole < integer ? -1 : (whole > integer ? 1 : 0);
  }
  if (v.exponent <= -64) return -1;  // below 1
  const UInt128 target = UInt128{integer} << -v.exponent;
  return v.significand < target ? -1 : (v.significand > target ? 1 : 0);
}

// The integer nearest the extended value v, ties to even. Requires v < 2^63.
std::uint64_t nearestInteger(ExtendedParts v) {
  if (v.exponent >= 0) {
    assert(v.exponent < 64 && v.significand >> (63 - v.exponent) == 0);
    return v.significand << v.exponent;
  }
  if (v.exponent < -64) return 0;  // below a half
  const int shift = -v.exponent;
  const UInt128 significand = v.significand;
  const UInt128 whole = significand >> shift;
  const UInt128 rest = significand & ((UInt128{1} << shift) - 1);
  const UInt128 half = UInt128{1} << (shift - 1);
  const bool up = rest > half || (rest == half && (whole & 1) != 0);
  return static_cast<std::uint64_t>(whole) + (up ? 1 : 0);
}

// Step 1: |v| to 18 significant digits. Requires |v| finite and > 0.
// The scaled product is one extended-precision rounding of the exact value,
// and the integer rounding after it is a second one (ties to even): both are
// part of the form's digits. All in integers, so no machine's long double
// arithmetic enters.
StageDigits roundToStage(ExtendedParts parts) {
  assert(parts.significand > 0);
  // 2^leading <= |v| < 2^(leading + 1), and log10(2) is about 78913 / 2^18.
  const int leading = parts.exponent + static_cast<int>(std::bit_width(parts.significand)) - 1;
  int exponent = ((leading * kLog10Of2Numerator) >> kLog10Of2Shift) + 1;
  ExtendedParts scaled{};
  // The estimate may miss by one; the product tells. A product that lands
  // exactly on 10^17 or 10^18 gives the same digits either way.
  for (;;) {
    scaled = scaleByPowerOfTen(parts, kStageDigits - exponent);
    if (compareWithInteger(scaled, kStageLow) < 0) {
      --exponent;
    } else if (compareWithInteger(scaled, kStageHigh) > 0) {
      ++exponent;
    } else {
      break;
    }
  }
  std::uint64_t digits = nearestInteger(scaled);
  if (digits >= kStageHigh) {  // rounded up to 10^18
    digits /= 10;
    ++exponent;
  }
  assert(digits >= kStageLow && digits < kStageHigh);
  return {digits, exponent};
}

// The first kept digits of d1d2...d18 as an integer, rounded by digit
// kept + 1 alone, 5 or more rounding up; the digits after it never decide.
// Requires kept <= 18; a kept of 0 or less leaves only that rounding, and the
// result may carry to 10^kept.
std::uint64_t roundStageTo(StageDigits stage, int kept) {
  assert(kept <= kStageDigits);
  if (kept == kStageDigits) return stage.digits;
  if (kept < 0) return 0;  // the deciding digit is a leading zero
  const std::uint64_t cut = powerOfTen(kStageDigits - kept);
  const std::uint64_t decider = stage.digits / (cut / 10) % 10;
  return stage.digits / cut + (decider >= 5 ? 1 : 0);
}

// Step 2: the 15 significant digits without trailing zeros, and the exponent
// after the cut.
std::string cutToSignificant(StageDigits stage, int& exponent) {
  std::uint64_t kept = roundStageTo(stage, kSignificantDigits);  // 10^14 <= kept <= 10^15
  exponent = stage.exponent;
  if (kept == kCutHigh) {  // carried out of the first digit
    kept = kCutHigh / 10;
    ++exponent;
  }
  std::string text = std::to_string(kept);  // an integer: its digits are exact
  assert(text.size() == kSignificantDigits);
  text.erase(text.find_last_not_of('0') + 1);
  return text;
}

// Fixed notation: digits is 0.digits * 10^exponent, in range.
std::string layOutFixed(const std::string& digits, int exponent, char separator) {
  if (exponent <= 0) {
    std::string text = "0";
    text += separator;
    text.append(static_cast<std::size_t>(-exponent), '0');
    return text + digits;
  }
  const auto integerDigits = static_cast<std::size_t>(exponent);
  if (digits.size() <= integerDigits)
    return digits + std::string(integerDigits - digits.size(), '0');
  return digits.substr(0, integerDigits) + separator + digits.substr(integerDigits);
}

std::string layOutScientific(const std::string& digits, int exponent, char separator) {
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += separator + digits.substr(1);
  return text + "E" + formatInteger(exponent - 1);
}

// "INF", "-INF", "NAN", or empty for a finite value.
std::string specialValue(const ExtendedValue& value) {
  switch (value.kind) {
    case ExtendedValue::Kind::kNaN:
      return "NAN";
    case ExtendedValue::Kind::kInfinity:
      return value.negative ? "-INF" : "INF";
    case ExtendedValue::Kind::kZero:
    case ExtendedValue::Kind::kFinite:
      break;
  }
  return {};
}

}  // namespace

std::string formatInteger(std::int32_t value) {
  // Widened first, so that the most negative value has a magnitude too.
  const std::int64_t wide = value;
  std::uint64_t magnitude = static_cast<std::uint64_t>(wide < 0 ? -wide : wide);
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  return value < 0 ? "-" + text : text;
}

std::string formatGeneral(long double wideValue, char separator) {
  const ExtendedValue value = takeApart(wideValue);
  if (value.kind == ExtendedValue::Kind::kZero) return "0";
  if (auto special = specialValue(value); !special.empty()) return special;

  int exponent = 0;
  const std::string digits = cutToSignificant(roundToStage(value.magnitude), exponent);
  const std::string sign = value.negative ? "-" : "";
  if (exponent >= kFixedMinExponent && exponent <= kFixedMaxExponent) {
    return sign + layOutFixed(digits, exponent, separator);
  }
  return sign + layOutScientific(digits, exponent, separator);
}

std::string formatTwoDecimals(long double wideValue) {
  const ExtendedValue value = takeApart(wideValue);
  if (auto special = specialValue(value); !special.empty()) return special;
  const std::string sign = value.negative ? "-" : "";
  if (value.kind == ExtendedValue::Kind::kZero) return sign + "0.00";

  const StageDigits stage = roundToStage(value.magnitude);
  const int leading =
      value.magnitude.exponent + static_cast<int>(std::bit_width(value.magnitude.significand)) - 1;
  if (leading >= kTwoDecimalsScientificBits) {
    // No rate comes near; a readable shape rather than a 37-digit integer.
    std::uint64_t shown = roundStageTo(stage, kTwoDecimalsShownDigits);
    int exponent = stage.exponent;
    if (shown == powerOfTen(kTwoDecimalsShownDigits)) {
      shown /= 10;
      ++exponent;
    }
    const std::string digits = std::to_string(shown);
    return sign + digits.substr(0, 1) + "." + digits.substr(1) + "E" + formatInteger(exponent - 1);
  }

  // Whole part and two decimals as one integer of hundredths, rounded by the
  // third decimal alone. Beyond 18 digits the stage has only zeros to add.
  const int kept = stage.exponent + 2;
  std::string hundredths =
      kept <= kStageDigits ? std::to_string(roundStageTo(stage, kept))
                           : std::to_string(stage.digits) +
                                 std::string(static_cast<std::size_t>(kept - kStageDigits), '0');
  if (hundredths.size() < 3) hundredths.insert(0, 3 - hundredths.size(), '0');
  // Width 2 is never padded: the shortest text, "0.00", is already longer.
  return sign + hundredths.substr(0, hundredths.size() - 2) + "." +
         hundredths.substr(hundredths.size() - 2);
}

}  // namespace trial
