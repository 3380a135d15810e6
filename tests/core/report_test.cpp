/*
 * Pins the exact text of the closing message and the log line for one best result, under both
 * decimal separators, and the narrowing of a character count to 32 bits.
 */
#include "core/report.h"

#include <gtest/gtest.h>

#include <limits>

#include "numbers/extended_quotient.h"

namespace trial {
namespace {

const double kBestTime = 5.23;
// Narrowed to double just as a run keeps its best rate, so the digits expected below are those of
// a real trial.
const double kBestCps = static_cast<double>(extendedQuotient(25, 5.23));

TEST(Report, ClosingMessageUsesTheGeneralFormTwice) {
  EXPECT_EQ(closingMessage(25, kBestTime, kBestCps, '.'),
            "25 characters in 5.23 seconds(4.78011472275335 cps)");
  EXPECT_EQ(closingMessage(25, kBestTime, kBestCps, ','),
            "25 characters in 5,23 seconds(4,78011472275335 cps)");
  // Time and rate stay zero until a trial completes, while the count is then the sample's own.
  EXPECT_EQ(closingMessage(25, 0, 0, '.'), "25 characters in 0 seconds(0 cps)");
  EXPECT_EQ(closingMessage(0, 0, 0, '.'), "0 characters in 0 seconds(0 cps)");
}

TEST(Report, LogLineRateIgnoresTheLocale) {
  EXPECT_EQ(logLine(25, kBestTime, kBestCps, '.'), "25 characters in 5.23 seconds(4.78 cps)");
  EXPECT_EQ(logLine(25, kBestTime, kBestCps, ','), "25 characters in 5,23 seconds(4.78 cps)");
  // The rate has two fixed decimals here, so zero keeps them; the time does not.
  EXPECT_EQ(logLine(25, 0, 0, '.'), "25 characters in 0 seconds(0.00 cps)");
}

TEST(Report, CountSaturatesAtThirtyTwoBits) {
  EXPECT_EQ(countForText(0), 0);
  EXPECT_EQ(countForText(2147483647u), std::numeric_limits<std::int32_t>::max());
  // The low 32 bits of 2^40 are all zero, so plain truncation would give 0 here.
  EXPECT_EQ(countForText(std::size_t{1} << 40), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace trial
