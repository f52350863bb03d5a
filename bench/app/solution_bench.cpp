// A whole ten-variable solution through the real window on the offscreen platform: Start and
// every Next clicked as a user would, in both modes. Reports the time per click; bench/solver
// runs the same solutions on the solver alone, so the two show what the widgets cost.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "app/program.h"
#include "controls/handler.h"
#include "testing/scenarios.h"

namespace {

using Arrow = controls::UpDown::Arrow;

void clickArrow(controls::UpDown* spin, Arrow arrow) {
  const int y = arrow == Arrow::Up ? spin->height() / 4 : spin->height() * 3 / 4;
  QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, QPoint(spin->width() / 2, y));
}

// The ten equations both per-click benchmarks solve, typed into the input grid.
void enterSystem(TForm1& form) {
  while (form.UpDown1->position() < 10) clickArrow(form.UpDown1, Arrow::Up);
  const testkit::Rows rows = testkit::BenchmarkSystem();
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c <= 10; ++c)
      form.StringGrid1->setCell(c, r, QString::fromStdString(rows[r][c]));
}

void solveTen(benchmark::State& state, bool exact) {
  Program program;
  TForm1& form = *program.Form1;
  form.show();
  bool failed = false;
  controls::setFailureSink([&](const QString&, const QString&) { failed = true; });
  enterSystem(form);
  if (exact) QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
  std::int64_t clicks = 0;
  for (auto _ : state) {
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    ++clicks;
    while (form.Button1->isEnabled()) {
      QTest::mouseClick(form.Button1, Qt::LeftButton);
      ++clicks;
    }
    QTest::mouseClick(form.Button3, Qt::LeftButton);
  }
  controls::setFailureSink({});
  if (failed) state.SkipWithError("the solution failed");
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

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", "1");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
