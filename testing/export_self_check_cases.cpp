// The self-check cases with steps back as JSON on standard output, for the web page's browser
// tests, which play them through the page's controls: written in C++ once.
//
// [{"name": "...", "rows": [["2", "1", "3"], ...], "exact": true, "answer": "1", "after": 4,
//   "backs": 2, "score": "Проверь себя: …"}, ...]

#include <iostream>
#include <string>

#include "lesson/json.h"
#include "testing/self_check_cases.h"

int main() {
  std::string json = "[";
  for (const testkit::SelfCheckBackCase& c : testkit::SelfCheckBackCases())
    json += std::string(json.size() > 1 ? "," : "") + "\n{\"name\":" + lesson::Quoted(c.name) +
            ",\"rows\":" + lesson::Rows(c.rows) + ",\"exact\":" + lesson::Bool(c.exact) +
            ",\"answer\":" + lesson::Quoted(c.answer) + ",\"after\":" + std::to_string(c.after) +
            ",\"backs\":" + std::to_string(c.backs) + ",\"score\":" + lesson::Quoted(c.score) + "}";
  std::cout << json << "]\n";
  return std::cout.good() ? 0 : 1;
}
