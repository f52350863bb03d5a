// The golden scenarios as JSON on standard output, for the web page's browser tests: they play
// the same systems and clicks through the page's controls and compare the transcripts with the
// same golden files. The scenarios are written in C++ once; the tests never keep a copy.
//
// [{"name": "...", "systems": [[["2", "1", "3"], ...], ...], "exact": false, "digits": 5,
//   "clicks": "SNN..."}, ...]

#include <iostream>
#include <string>
#include <vector>

#include "testing/scenarios.h"

namespace {

// The cells are UTF-8 and stay so; only what JSON cannot carry raw is escaped.
std::string quoted(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string json = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20 || byte == 0x7f) {
      json += "\\u00";
      json += kHex[byte >> 4];
      json += kHex[byte & 15];
    } else {
      json += c;
    }
  }
  return json + "\"";
}

template <class Items, class Write>
std::string list(const Items& items, Write write) {
  std::string json = "[";
  bool first = true;
  for (const auto& item : items) {
    json += (first ? "" : ",") + write(item);
    first = false;
  }
  return json + "]";
}

}  // namespace

int main() {
  const auto row = [](const std::vector<std::string>& cells) { return list(cells, quoted); };
  const auto system = [&](const testkit::Rows& rows) { return list(rows, row); };
  const auto scenario = [&](const testkit::Scenario& s) {
    return "\n{\"name\":" + quoted(s.name) + ",\"systems\":" + list(s.systems, system) +
           ",\"exact\":" + (s.exact ? "true" : "false") +
           ",\"digits\":" + std::to_string(s.digits) + ",\"clicks\":" + quoted(s.clicks) + "}";
  };
  std::cout << list(testkit::GoldenScenarios(), scenario) << "\n";
  return std::cout.good() ? 0 : 1;
}
