#pragma once

// Whole solutions, failures and restarts, each a system, a mode and a row of clicks, whose
// transcripts (testing/transcript.h) are kept as golden files in testing/golden/. The window
// tests play them on the real window and the solver tests on the in-memory board.

#include <ostream>
#include <string>
#include <vector>

namespace testkit {

// A typed system, row by row, the right-hand side last: n rows of n + 1 texts.
using Rows = std::vector<std::vector<std::string>>;

struct Scenario {
  std::string name;           // also the golden file's name
  std::vector<Rows> systems;  // systems[0] is typed before the first click
  bool exact = false;
  int digits = 5;
  // One character a click: S Start, N Next, C Cancel; a digit k types systems[k] (only while
  // the input is unlocked).
  std::string clicks;
};

const std::vector<Scenario>& GoldenScenarios();

// The sample system the window opens with.
const Rows& SampleSystem();

// n equations whose entries are decimals below 100 in magnitude with the given number of places,
// fixed by the seed; 500 added to the diagonal keeps the system regular.
Rows DecimalSystem(int n, unsigned seed, int decimals = 2);

// The ten equations the per-click benchmarks solve: entries of two decimals below 100 in
// magnitude, row by row, drawn by std::mt19937 from seed 7.
Rows BenchmarkSystem();

// The golden file of a scenario, and its text ("" when there is none).
std::string GoldenPath(const Scenario& scenario);
std::string ReadGolden(const Scenario& scenario);
// The text a transcript must equal. With GAUSS_WRITE_GOLDEN=1 in the environment the made
// transcript becomes the golden text first (for a deliberate change of what the program shows),
// so the comparison passes and the file holds the new text.
std::string ExpectedTranscript(const Scenario& scenario, const std::string& made);
// The scenario's name as a test name: GoogleTest allows no '-'.
std::string TestName(const Scenario& scenario);
// A failing test names its scenario, not the bytes of the structure.
inline void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

}  // namespace testkit
