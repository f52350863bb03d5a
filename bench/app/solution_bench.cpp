// A whole ten-variable solution through the real window on the offscreen platform: Start and
// every Next clicked as a user would, in both modes. Reports the time per click.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <random>

#include "app/program.h"
#include "controls/handler.h"

namespace {

using Arrow = controls::UpDown::Arrow;

void clickArrow(controls::UpDown* spin, Arrow arrow) {
  const int y = arrow == Arrow::Up ? spin->height() / 4 : spin->height() * 3 / 4;
  QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, QPoint(spin->width() / 2, y));
}

// Ten equations with two-decimal entries, fixed by the seed.
void enterSystem(TForm1& form) {
  while (form.UpDown1->position() < 10) clickArrow(form.UpDown1, Arrow::Up);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> hundredths(-9999, 9999);
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c <= 10; ++c) {
      const int v = hundredths(random);
      const int m = v < 0 ? -v : v;
      form.StringGrid1->setCell(c, r,
                                QStringLiteral("%1%2,%3")
                                    .arg(v < 0 ? "-" : "")
                                    .arg(m / 100)
                                    .arg(m % 100, 2, 10, QLatin1Char('0')));
    }
  }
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
