// The ten-variable solutions of bench/app on the solver alone, on the in-memory board: Start and
// every Next as the window's buttons run them, in both modes. Reports the time per click; beside
// the window's figure it shows what the widgets cost.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "testing/lesson_driver.h"
#include "testing/scenarios.h"

namespace {

void solveTen(benchmark::State& state, bool exact) {
  testkit::LessonDriver session;
  session.type(testkit::BenchmarkSystem());
  session.setExact(exact);
  std::int64_t clicks = 0;
  for (auto _ : state) {
    session.start();
    ++clicks;
    while (session.running()) {
      session.next();
      ++clicks;
    }
    session.cancel();
  }
  if (!session.failures.empty()) state.SkipWithError("the solution failed");
  // Seconds per click, printed with its SI prefix.
  state.counters["per_click"] = benchmark::Counter(
      static_cast<double>(clicks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetItemsProcessed(clicks);
}

void BM_TenVariablesApproximate(benchmark::State& state) { solveTen(state, false); }
void BM_TenVariablesExact(benchmark::State& state) { solveTen(state, true); }

BENCHMARK(BM_TenVariablesApproximate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenVariablesExact)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
