// Start-up of gauss-stepper next to an empty Qt window of the same size, both on one private
// Xvfb. Each run starts the program, waits for the MapNotify of its top-level window (the moment
// a window manager would show it: the benchmark's time), then for its first paint to reach the
// screen, closes it with WM_DELETE_WINDOW and takes its peak resident set from wait4.
// Repetitions of the two programs are interleaved at random so that both meet the same machine;
// the closing summary gives gauss-stepper's medians as multiples of the bare window's.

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
#include <utility>
#include <vector>

#include "testing/x_display.h"

namespace {

using xdisplay::Clock;
using Seconds = std::chrono::duration<double>;

constexpr char kGaussStepper[] = "startup/gauss-stepper";
constexpr char kBareWindow[] = "startup/bare-window";
// The most gauss-stepper should take, in time and in memory, as a multiple of the bare window.
constexpr double kGoal = 1.15;

std::optional<xdisplay::VirtualDisplay> display;
std::optional<xdisplay::Connection> x;

struct Sample {
  Seconds mapped;
  Seconds painted;
  Seconds cpu;  // user and system time of the whole run, closing included
  long peakKiB;
};

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; }

// Until its first paint a window shows the black root; neither program paints black all over.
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

// The console table as usual, then one comparison of the two programs' medians.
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
    const auto gauss = medians_.find(kGaussStepper), bare = medians_.find(kBareWindow);
    if (gauss == medians_.end() || bare == medians_.end()) return;
    std::ostream& out = GetOutputStream();
    out << "\ngauss-stepper / bare-window, medians of " << gauss->second.repetitions
        << " runs each (goal: at most " << kGoal << ")\n";
    line(out, "mapped_ms", gauss->second.mappedMs, bare->second.mappedMs);
    for (const char* name : {"painted_ms", "cpu_ms", "peak_rss_KiB"})
      line(out, name, gauss->second.counters[name], bare->second.counters[name]);
  }

 private:
  struct Figures {
    double mappedMs = 0;
    std::int64_t repetitions = 0;
    std::map<std::string, double> counters;
  };

  static void line(std::ostream& out, const char* what, double gauss, double bare) {
    const double ratio = bare > 0 ? gauss / bare : 0;
    char text[128];
    std::snprintf(text, sizeof text, "  %-13s %9.1f / %9.1f = %.3f%s\n", what, gauss, bare, ratio,
                  ratio > kGoal ? "  over the goal" : "");
    out << text;
  }

  std::map<std::string, Figures> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  // Defaults the command line may override: a later flag wins. Interleaving is what makes the
  // two programs comparable.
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
