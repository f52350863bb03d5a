/*
 * Makes the systems and click scripts that scenario tests replay, and keeps the golden texts their
 * transcripts are compared with. The scenario table takes its systems from SampleSystem,
 * DecimalSystem and rows written in place, and is built once, on first use. Systems drawn at
 * random take a fixed seed or the caller's, so a stored transcript stays comparable from run to
 * run. ExpectedTranscript writes and reads through the same GoldenPath, so a rewritten text is the
 * one compared next.
 */
#include "testing/scenarios.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string_view>

#include "lesson/sample_system.h"
#include "lesson/splitmix64.h"

namespace testkit {

namespace {

std::string repeated(char click, int times) {
  return std::string(static_cast<std::size_t>(times), click);
}

// value * 10^-decimals as decimal text.
std::string decimalText(std::int64_t value, int decimals) {
  // The value must lie above the smallest std::int64_t, whose negation does not fit.
  const std::int64_t magnitude = value < 0 ? -value : value;
  std::string digits = std::to_string(magnitude);
  // Pads so that at least one digit stands before the comma: 5 with 2 decimals becomes "005" and
  // then "0,05".
  if (digits.size() <= static_cast<std::size_t>(decimals))
    digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
  const std::size_t point = digits.size() - static_cast<std::size_t>(decimals);
  // The sign comes from the value, not from the digits, so -5 with 2 decimals keeps it: "-0,05".
  // Trailing zeros stay: 1200 gives "12,00".
  return std::string(value < 0 ? "-" : "") + digits.substr(0, point) + "," + digits.substr(point);
}

// A diagonal system whose every unknown is 2: the first row reads 2x = 4, the last 11x = 22.
Rows tenVariablesAllTwo() {
  Rows rows(10, std::vector<std::string>(11, "0"));
  for (int r = 0; r < 10; ++r) {
    rows[r][r] = std::to_string(r + 2);
    rows[r][10] = std::to_string(2 * (r + 2));
  }
  return rows;
}

// A name is also a file name, so renaming a scenario means renaming its golden file. A digit in
// the clicks takes effect only while the input is unlocked: in "SC1SNNN" the C comes before it,
// while in "S1SNNNNN" the second system is typed only if the failed start left the input open.
std::vector<Scenario> makeScenarios() {
  const Rows two = {{"2", "1", "3"}, {"1", "3", "4"}};
  const Rows singular = {{"0", "1", "1"}, {"0", "2", "2"}};
  // Another seed changes the cells, and with them the golden texts of both scenarios that use this
  // system.
  const Rows ten = DecimalSystem(10, 20261215);
  return {
      {"sample-approximate-5", {SampleSystem()}, false, 5, "S" + repeated('N', 16)},
      {"sample-approximate-1", {SampleSystem()}, false, 1, "S" + repeated('N', 16)},
      {"sample-approximate-8", {SampleSystem()}, false, 8, "S" + repeated('N', 16)},
      {"sample-exact", {SampleSystem()}, true, 5, "S" + repeated('N', 13)},
      {"ten-approximate", {ten}, false, 5, "S" + repeated('N', 46)},
      {"ten-exact", {ten}, true, 5, "S" + repeated('N', 37)},
      {"ten-all-two", {tenVariablesAllTwo()}, false, 5, "S" + repeated('N', 46)},
      {"two-approximate", {two}, false, 5, "SNNNNNN"},
      {"two-exact", {two}, true, 5, "SNNNNN"},
      {"pivot-text-one", {{{"1", "1", "3"}, {"1", "-1", "1"}}}, false, 5, "SNNNNN"},
      {"pivot-text-one-comma-zero", {{{"1,0", "1", "3"}, {"1", "-1", "1"}}}, false, 5, "SNNNNNN"},
      {"equal-magnitudes",
       {{{"1", "1", "1", "6"}, {"0", "2", "1", "7"}, {"0", "-2", "2", "-1"}}},
       false,
       5,
       "S" + repeated('N', 11)},
      {"negative-pivot",
       {{{"-4", "2", "8", "-2"}, {"1", "1", "1", "3"}, {"2", "0", "1", "3"}}},
       false,
       5,
       "S" + repeated('N', 11)},
      {"cancel-and-start-again", {SampleSystem()}, false, 5, "SNNNNNCSNN"},
      {"singular-exact", {singular}, true, 5, "SNNNNN"},
      {"singular-approximate", {singular}, false, 5, "SNNNNNN"},
      {"zero-last-diagonal-exact", {{{"1", "2", "3"}, {"2", "4", "6"}}}, true, 5, "SNNNNN"},
      {"zero-last-diagonal-approximate-0-0",
       {{{"1", "2", "3"}, {"2", "4", "6"}}},
       false,
       5,
       "SNNNNNN"},
      {"zero-last-diagonal-approximate-x-0",
       {{{"1", "2", "3"}, {"2", "4", "7"}}},
       false,
       5,
       "SNNNNNN"},
      {"unreadable-cells-met-by-the-pivot-search",
       {{{"1", "1", "3"}, {"2", "-1", "1"}}, {{"3.5", "1", "3"}, {"abc", "-1", "1"}}},
       false,
       5,
       "SC1SNNN"},
      {"unreadable-cell-met-by-the-division",
       {{{"4", "2", "x1"}, {"1", "1", "1"}}},
       false,
       5,
       "SNNNNNN"},
      {"beyond-the-double-range",
       {{{"1E-300", "1E300", "1"}, {"1E-301", "1", "1"}}},
       false,
       5,
       "SNNNNNN"},
      {"unreadable-cell-in-the-final-system",
       {{{"2", "1", "3"}, {"1", "abc", "4"}}},
       false,
       5,
       "SNNNNNN"},
      {"empty-cell-in-the-final-system", {{{"2", "1", "3"}, {"1", "", "4"}}}, false, 5, "SNNNNNN"},
      {"exact-start-on-an-unconvertible-cell",
       {{{"2", "1", "3"}, {"1", "1,5x", "4"}}, two},
       true,
       5,
       "S1SNNNNN"},
  };
}

}  // namespace

const Rows& SampleSystem() {
  static const Rows rows = [] {
    Rows sample;
    for (const auto& row : kSampleSystem) sample.emplace_back(std::begin(row), std::end(row));
    return sample;
  }();
  return rows;
}

Rows DecimalSystem(int n, unsigned seed, int decimals) {
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // Values are counted in units of the last decimal place. With 2 decimals the scale is 100 and
  // the span 19999, so a remainder of 0..19998 less 9999 gives -99,99..99,99.
  const std::uint64_t span = static_cast<std::uint64_t>(200 * scale - 1);
  lesson::SplitMix64 random(seed);
  Rows rows(static_cast<std::size_t>(n));
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c <= n; ++c) {
      // The remainder is made signed before the subtraction; in unsigned arithmetic a small one
      // would wrap round. One draw is made per cell, row by row, so another loop order would move
      // the entries.
      std::int64_t value = static_cast<std::int64_t>(random.next() % span) - (100 * scale - 1);
      // With 2 decimals the diagonal lands in 400,01..599,99.
      if (r == c) value += 500 * scale;
      rows[static_cast<std::size_t>(r)].push_back(decimalText(value, decimals));
    }
  }
  return rows;
}

Rows BenchmarkSystem() {
  std::mt19937 random(7);
  // The standard fixes the output of std::mt19937 but not how a distribution maps it, so the cells
  // repeat only with the same standard library.
  std::uniform_int_distribution<int> hundredths(-9999, 9999);
  Rows rows(10);
  for (auto& row : rows)
    for (int c = 0; c <= 10; ++c) row.push_back(decimalText(hundredths(random), 2));
  return rows;
}

const std::vector<Scenario>& GoldenScenarios() {
  static const std::vector<Scenario> scenarios = makeScenarios();
  return scenarios;
}

std::string GoldenPath(const Scenario& scenario) {
  return std::string(GAUSS_GOLDEN_DIR) + "/" + scenario.name + ".txt";
}

std::string ReadGolden(const Scenario& scenario) {
  std::ifstream file(GoldenPath(scenario), std::ios::binary);
  std::ostringstream text;
  // When the file did not open, nothing is inserted and only the failbit of the text stream is
  // set, so the result is an empty string.
  text << file.rdbuf();
  return text.str();
}

std::string ExpectedTranscript(const Scenario& scenario, const std::string& made) {
  const char* write = std::getenv("GAUSS_WRITE_GOLDEN");
  // Only the exact value "1" writes. The stream is a temporary, closed at the end of its
  // statement, so the new text is on file before it is read back.
  if (write && std::string_view(write) == "1")
    std::ofstream(GoldenPath(scenario), std::ios::binary) << made;
  return ReadGolden(scenario);
}

std::string TestName(const Scenario& scenario) {
  std::string name = scenario.name;
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
}

}  // namespace testkit
