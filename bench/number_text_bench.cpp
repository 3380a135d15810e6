// The three number forms over the values a run writes: counts, times and
// rates. A floor to watch, not a target.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "numbers/extended_quotient.h"
#include "numbers/number_text.h"

namespace {

void BM_Integer(benchmark::State& state) {
  std::int32_t count = 25;
  for (auto _ : state) {
    benchmark::DoNotOptimize(trial::formatInteger(count));
    count = count % 100000 + 7;
  }
}
BENCHMARK(BM_Integer);

void BM_GeneralTime(benchmark::State& state) {
  long double seconds = 5.23L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(trial::formatGeneral(seconds, '.'));
    seconds += 0.01L;
  }
}
BENCHMARK(BM_GeneralTime);

// N / T in extended precision, the rate of a result row: 15 full digits.
void BM_GeneralRate(benchmark::State& state) {
  const double time = 5.23;
  std::int32_t count = 25;
  for (auto _ : state) {
    benchmark::DoNotOptimize(trial::formatGeneral(static_cast<long double>(count) / time, '.'));
    count = count % 1000 + 1;
  }
}
BENCHMARK(BM_GeneralRate);

void BM_TwoDecimals(benchmark::State& state) {
  const double time = 5.23;
  std::int32_t count = 25;
  for (auto _ : state) {
    benchmark::DoNotOptimize(trial::formatTwoDecimals(static_cast<long double>(count) / time));
    count = count % 1000 + 1;
  }
}
BENCHMARK(BM_TwoDecimals);

// One rate N / T in extended precision: the x87's own division, and the
// integer one every machine runs. Times like 0.01 to 99.99 s.
void BM_QuotientHardware(benchmark::State& state) {
  std::uint64_t count = 25;
  std::int32_t ticks = 523;
  for (auto _ : state) {
    const double seconds = static_cast<double>(ticks) / 100;
    benchmark::DoNotOptimize(static_cast<long double>(count) / seconds);
    count = count % 1000 + 1;
    ticks = ticks % 9999 + 1;
  }
}
BENCHMARK(BM_QuotientHardware);

void BM_QuotientSoftware(benchmark::State& state) {
  std::uint64_t count = 25;
  std::int32_t ticks = 523;
  for (auto _ : state) {
    const double seconds = static_cast<double>(ticks) / 100;
    benchmark::DoNotOptimize(trial::extendedQuotient(count, seconds));
    count = count % 1000 + 1;
    ticks = ticks % 9999 + 1;
  }
}
BENCHMARK(BM_QuotientSoftware);

}  // namespace

BENCHMARK_MAIN();
