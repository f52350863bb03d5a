// The golden scenarios as JSON on standard output, for the web page's browser tests: they play
// the same systems and clicks through the page's controls and compare the transcripts with the
// same golden files. The scenarios are written in C++ once; the tests never keep a copy.
//
// [{"name": "...", "systems": [[["2", "1", "3"], ...], ...], "exact": false, "digits": 5,
//   "clicks": "SNN..."}, ...]

#include <iostream>
#include <string>
#include <vector>

#include "lesson/json.h"
#include "testing/scenarios.h"

int main() {
  std::string json = "[";
  for (const testkit::Scenario& s : testkit::GoldenScenarios()) {
    std::string systems = "[";
    for (const testkit::Rows& rows : s.systems)
      systems += (systems.size() > 1 ? "," : "") + lesson::Rows(rows);
    json += std::string(json.size() > 1 ? "," : "") + "\n{\"name\":" + lesson::Quoted(s.name) +
            ",\"systems\":" + systems + "]" + ",\"exact\":" + lesson::Bool(s.exact) +
            ",\"digits\":" + std::to_string(s.digits) + ",\"clicks\":" + lesson::Quoted(s.clicks) +
            "}";
  }
  std::cout << json << "]\n";
  return std::cout.good() ? 0 : 1;
}
