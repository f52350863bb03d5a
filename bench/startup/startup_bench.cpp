// Start-up of gauss-stepper next to two Qt windows of the same size, all on one private Xvfb: one
// holding a label of Russian text, which pays what any window with text pays (the font
// configuration, a font, Cyrillic glyphs), and an empty one. Each run starts the program, waits
// for the MapNotify of its top-level window (the moment a window manager would show it: the
// benchmark's time), then for its first paint to reach the screen, closes it with
// WM_DELETE_WINDOW and takes its peak resident set from wait4. Repetitions of the programs are
// interleaved at random so that all meet the same machine; the closing summary gives
// gauss-stepper's medians as multiples of each yardstick's.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "testing/x_display.h"

namespace {

using xdisplay::Clock;
using Seconds = std::chrono::duration<double>;

constexpr char kGaussStepper[] = "startup/gauss-stepper";
constexpr char kLabelWindow[] = "startup/label-window";
constexpr char kBareWindow[] = "startup/bare-window";
// The most gauss-stepper should take, in time and in memory, as a multiple of the label window.
constexpr double kGoal = 1.1;

std::optional<xdisplay::VirtualDisplay> display;
std::optional<xdisplay::Connection> x;

struct Sample {
  Seconds mapped;
  Seconds painted;
  Seconds cpu;  // user and system time of the whole run, closing included
  long peakKiB;
};

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; }

// Until its first paint a window shows the black root; no program here paints black all over.
bool painted(const xdisplay::Image& image) {
  return std::any_of(image.pixels.begin(), image.pixels.end(),
                     [](std::uint32_t p) { return p != 0; });
}

Sample runOnce(const char* path) {
  xdisplay::Process program(path, {},
                            {"DISPLAY=" + display->name(), "QT_QPA_PLATFORM=xcb",
                             "QT_SCALE_FACTOR=1", "QT_ENABLE_HIGHDPI_SCALING=0"},
                            xdisplay::Output::Discard);
  const auto deadline = program.startedAt() + std::chrono::seconds(60);
  const xdisplay::MappedWindow mapped = x->waitForTopLevel(program, deadline);
  const xdisplay::Image shot =
      x->grabUntil(mapped.window, painted, deadline, std::chrono::milliseconds(1));
  if (!painted(shot))
    throw std::runtime_error(program.path() + " mapped its window but painted nothing");
  x->close(mapped.window);
  const std::optional<xdisplay::Exit> exit = program.waitUntil(deadline);
  if (!exit) throw std::runtime_error(program.path() + " did not end after WM_DELETE_WINDOW");
  if (!exit->exited || exit->code != 0)
    throw std::runtime_error(program.path() + " ended with " + exit->describe());
  return {mapped.mappedAt - program.startedAt(), shot.takenAt - program.startedAt(),
          Seconds(seconds(exit->usage.ru_utime) + seconds(exit->usage.ru_stime)),
          exit->usage.ru_maxrss};
}

void startup(benchmark::State& state, const char* path) {
  double paintedMs = 0, cpuMs = 0, peakKiB = 0;
  for (auto _ : state) {
    try {
      const Sample s = runOnce(path);
      state.SetIterationTime(s.mapped.count());
      paintedMs += s.painted.count() * 1e3;
      cpuMs += s.cpu.count() * 1e3;
      peakKiB += static_cast<double>(s.peakKiB);
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      break;
    }
  }
  using benchmark::Counter;
  state.counters["painted_ms"] = Counter(paintedMs, Counter::kAvgIterations);
  state.counters["cpu_ms"] = Counter(cpuMs, Counter::kAvgIterations);
  state.counters["peak_rss_KiB"] = Counter(peakKiB, Counter::kAvgIterations);
}

// The console table as usual, then gauss-stepper's medians against each yardstick's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colour only on a terminal, so that a saved run reads as plain text.
  RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        Figures& f = medians_[run.run_name.function_name];
        f.mappedMs = run.GetAdjustedRealTime();
        f.repetitions = run.repetitions;
        for (const char* name : {"painted_ms", "cpu_ms", "peak_rss_KiB"})
          if (const auto c = run.counters.find(name); c != run.counters.end())
            f.counters[name] = c->second.value;
      }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    compare(kLabelWindow, kGoal);
    compare(kBareWindow, 0);
  }

 private:
  struct Figures {
    double mappedMs = 0;
    std::int64_t repetitions = 0;
    std::map<std::string, double> counters;
  };

  // goal 0: the yardstick is shown for comparison only.
  void compare(const char* yardstick, double goal) {
    const auto gauss = medians_.find(kGaussStepper), other = medians_.find(yardstick);
    if (gauss == medians_.end() || other == medians_.end()) return;
    std::ostream& out = GetOutputStream();
    out << "\ngauss-stepper / " << (yardstick + std::string_view("startup/").size())
        << ", medians of " << gauss->second.repetitions << " runs each";
    if (goal > 0) out << " (goal: at most " << goal << ")";
    out << "\n";
    line(out, "mapped_ms", gauss->second.mappedMs, other->second.mappedMs, goal);
    for (const char* name : {"painted_ms", "cpu_ms", "peak_rss_KiB"})
      line(out, name, gauss->second.counters[name], other->second.counters[name], goal);
  }

  static void line(std::ostream& out, const char* what, double gauss, double other, double goal) {
    const double ratio = other > 0 ? gauss / other : 0;
    char text[128];
    std::snprintf(text, sizeof text, "  %-13s %9.1f / %9.1f = %.3f%s\n", what, gauss, other, ratio,
                  goal > 0 && ratio > goal ? "  over the goal" : "");
    out << text;
  }

  std::map<std::string, Figures> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  // Defaults the command line may override: a later flag wins. Interleaving is what makes the
  // programs comparable.
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  char repetitions[] = "--benchmark_repetitions=20";
  char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
  std::vector<char*> args{argv[0], interleave, repetitions, aggregatesOnly};
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

  const std::pair<const char*, const char*> programs[] = {{kGaussStepper, GAUSS_STEPPER_PATH},
                                                          {kLabelWindow, LABEL_WINDOW_PATH},
                                                          {kBareWindow, BARE_WINDOW_PATH}};
  try {
    display.emplace();
    x.emplace(display->name());
    // One unmeasured run each: the first start on a machine fills the page cache and
    // fontconfig's cache, which no later start pays for.
    for (const auto& [name, path] : programs) runOnce(path);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "startup_bench: %s\n", e.what());
    return 1;
  }

  for (const auto& [name, path] : programs)
    benchmark::RegisterBenchmark(name, startup, path)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  x.reset();
  display.reset();
  return 0;
}
