#include "numbers/extended_quotient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "numbers/extended_format.h"
#include "numbers/number_text.h"

#if defined(__x86_64__)
#include <fpu_control.h>
#endif

namespace trial {
namespace {

constexpr bool kLongDoubleIsX87 = std::numeric_limits<long double>::digits == 64;

// The sweep over every rate a person can reach: N characters in T = k / 100
// seconds (the double nearest), N in 1..500, k in 1..100000.
constexpr std::uint64_t kSweepCharacters = 500;
constexpr int kSweepTicks = 100'000;

double sweepSeconds(int ticks) {
  return static_cast<double>(ticks) / 100;
}

// FNV-1a, 64 bits: a stable digest, the same on every machine.
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325;
constexpr std::uint64_t kFnvPrime = 0x100000001b3;

std::uint64_t fnv1a(std::uint64_t hash, const std::string& bytes) {
  for (const char byte : bytes) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= kFnvPrime;
  }
  return hash;
}

// The digest of one N's 100000 rate texts, each followed by "\n".
std::uint64_t rateTextsDigest(std::uint64_t characters) {
  std::uint64_t hash = kFnvOffset;
  for (int ticks = 1; ticks <= kSweepTicks; ++ticks) {
    hash = fnv1a(hash, formatGeneral(extendedQuotient(characters, sweepSeconds(ticks)), '.'));
    hash = fnv1a(hash, "\n");
  }
  return hash;
}

// Runs perCharacters(N) for N in 1..500 on every core; results in N's order.
template <typename Function>
std::vector<std::uint64_t> overTheSweep(Function perCharacters) {
  std::vector<std::uint64_t> results(kSweepCharacters);
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> workers;
  for (unsigned worker = 0; worker < threads; ++worker) {
    workers.emplace_back([&, worker] {
      for (std::uint64_t n = 1 + worker; n <= kSweepCharacters; n += threads) {
        results[n - 1] = perCharacters(n);
      }
    });
  }
  for (auto& thread : workers) thread.join();
  return results;
}

TEST(ExtendedQuotient, EqualsTheX87QuotientOverTheSweep) {
  if constexpr (!kLongDoubleIsX87) {
    GTEST_SKIP() << "no x87 here; the digest of the texts checks this machine";
  } else {
#if defined(__x86_64__)
    // The reference is the x87 in its default precision, a 64-bit significand.
    fpu_control_t control = 0;
    _FPU_GETCW(control);
    ASSERT_EQ(control & (_FPU_EXTENDED | _FPU_DOUBLE | _FPU_SINGLE), _FPU_EXTENDED);
#endif
    const auto mismatches = overTheSweep([](std::uint64_t characters) {
      std::uint64_t count = 0;
      for (int ticks = 1; ticks <= kSweepTicks; ++ticks) {
        const double seconds = sweepSeconds(ticks);
        if (extendedQuotient(characters, seconds) != static_cast<long double>(characters) / seconds)
          ++count;
      }
      return count;
    });
    for (std::uint64_t n = 1; n <= kSweepCharacters; ++n) {
      ASSERT_EQ(mismatches[n - 1], 0u) << "quotients of " << n << " characters differ";
    }
  }
}

TEST(ExtendedQuotient, RateTextsOfTheSweepAreTheSameOnEveryMachine) {
  // Taken on x86-64, where the texts came from the x87's own quotients.
  constexpr std::uint64_t kX86Digest = 0x3624a06ca2d3ceff;
  std::uint64_t digest = kFnvOffset;
  for (const std::uint64_t perCharacters : overTheSweep(rateTextsDigest)) {
    for (int byte = 0; byte < 8; ++byte) {
      digest ^= (perCharacters >> (8 * byte)) & 0xff;
      digest *= kFnvPrime;
    }
  }
  EXPECT_EQ(digest, kX86Digest) << std::hex << digest;
}

struct QuotientCase {
  const char* name;
  std::uint64_t characters;
  double seconds;
  long double quotient;  // 64 significant bits: exact on both machines
};

TEST(ExtendedQuotient, RoundsOnceToSixtyFourBits) {
  // References by exact rational arithmetic, written in hexadecimal.
  const QuotientCase cases[] = {
      {"a row's rate", 25, 5.23, 0x9.8f6b326ab51bae6p-1L},
      {"a third rounds up", 1, 3.0, 0xa.aaaaaaaaaaaaaabp-5L},
      {"exact", 25, 0.25, 100.0L},
      {"exact, all 64 bits", std::numeric_limits<std::uint64_t>::max(), 1.0,
       0xf.fffffffffffffffp+60L},
      {"large count, short time", std::numeric_limits<std::uint64_t>::max(), 0.01,
       0xc.7fffffffffffed3p+67L},
      {"smallest time", std::numeric_limits<std::uint64_t>::max(),
       std::numeric_limits<double>::denorm_min(), 0xf.fffffffffffffffp+1134L},
      {"largest time", 1, std::numeric_limits<double>::max(), 0x8.000000000000400p-1027L},
      // Bit 65 is 1 and the next 47 bits are 0: only the remainder far below
      // says the exact value is above the halfway point.
      {"just above halfway", 7, 0.16, 0xa.efffffffffffefap+2L},
      {"just above halfway, again", 438, 0.05, 0x8.8dffffffffffdddp+10L},
      {"just above halfway, long time", 251, 25.6, 0x9.cdffffffffffd8dp+0L},
      {"nearer below halfway", 182, 917.45, 0xc.b230f873be508c2p-6L},
      {"zero characters", 0, 5.23, 0.0L},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(extendedQuotient(c.characters, c.seconds), c.quotient) << c.name;
  }
}

TEST(ExtendedQuotient, RateTextsOfRows) {
  EXPECT_EQ(formatGeneral(extendedQuotient(25, 5.23), '.'), "4.78011472275335");
  EXPECT_EQ(formatGeneral(extendedQuotient(163, 164.14), '.'), "0.993054709394419");
  EXPECT_EQ(formatGeneral(static_cast<double>(extendedQuotient(163, 164.14)), '.'),
            "0.99305470939442")
      << "the best is kept as a double";
}

TEST(RoundToExtended, HalvesGoToEven) {
  // A quotient of 64-bit counts is never exactly halfway (its exact values
  // have at most 64 bits), so the ties are built here.
  const UInt128 twoTo64 = UInt128{1} << 64;
  struct Case {
    const char* name;
    UInt128 significand;
    bool inexact;
    long double value;
  };
  const Case cases[] = {
      {"halfway, down to even", twoTo64 + 1, false, 0x1p64L},
      {"halfway, up to even", twoTo64 + 3, false, 0x1p64L + 4},
      {"above halfway by the remainder", twoTo64 + 1, true, 0x1p64L + 2},
      {"below halfway", (twoTo64 << 1) + 1, false, 0x1p65L},
      {"carries into a new bit", (twoTo64 << 1) - 1, false, 0x1p65L},
      {"exact", twoTo64 - 1, false, 0xf.fffffffffffffffp+60L},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(roundToExtended(c.significand, 0, c.inexact), c.value) << c.name;
  }
  EXPECT_EQ(roundToExtended(1, kExtendedMinQuantumExponent - 1, false), 0.0L)
      << "half the least subnormal, to even";
  EXPECT_EQ(roundToExtended(3, kExtendedMinQuantumExponent - 1, false), 0x1p-16444L)
      << "one and a half of the least subnormal, to even";
  EXPECT_EQ(roundToExtended(1, 16384, false), std::numeric_limits<long double>::infinity());
}

TEST(ToExtended, RoundsAWiderLongDoubleAsAnExtendedVariableWould) {
  // On x86-64 the compiler has already rounded these literals once to the
  // same values; on arm64 binary128 holds them and toExtended rounds.
  EXPECT_EQ(toExtended(0x1.0000000000000000p0L + 0x1p-64L), 1.0L) << "halfway, to even";
  EXPECT_EQ(toExtended(0x1.0000000000000001000000001p0L), 1.0L + 0x1p-63L);
  EXPECT_EQ(toExtended(-0x1.ffffffffffffffffffp0L), -2.0L);
  EXPECT_EQ(toExtended(0x1.fffffffffffffffep16383L), 0x1.fffffffffffffffep16383L)
      << "the largest extended value";
}

}  // namespace
}  // namespace trial
