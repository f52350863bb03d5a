/*
 * Works at the newest end of the kept clicks: a failure is noted there, a step back drops from
 * there, and the last log lines are sought from there.
 */
#include "lesson/history.h"

namespace lesson {

void History::noteFailure(const std::string& message) {
  if (clicks_.empty()) return;
  clicks_.back().record.failures.push_back(message);
}

const Snapshot& History::stepBack() {
  // A lone click is returned again, not dropped; an empty history has nothing for back() to
  // return.
  if (canStepBack()) clicks_.pop_back();
  return clicks_.back();
}

std::vector<std::string> WithoutBlankEnds(const std::vector<std::string>& lines) {
  const auto blank = [](const std::string& line) {
    return line.find_first_not_of(' ') == std::string::npos;
  };
  auto first = lines.begin();
  auto last = lines.end();
  while (first != last && blank(*first)) ++first;
  while (last != first && blank(*(last - 1))) --last;
  return {first, last};
}

std::vector<std::string> History::lastStepLines() const {
  for (auto click = clicks_.rbegin(); click != clicks_.rend(); ++click) {
    std::vector<std::string> lines = WithoutBlankEnds(click->record.logLines);
    if (!lines.empty()) return lines;
  }
  return {};
}

}  // namespace lesson
