// The three number forms over the values a run writes: counts, times and
// rates. A floor to watch, not a target.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "trial/number_text.h"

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

}  // namespace

BENCHMARK_MAIN();
