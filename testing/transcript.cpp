/*
 * Writes a board view as plain text, one block per click, so that two runs can be compared as
 * strings. Transcript::record appends a block and carries the click count and the previous log
 * over to the next call, so the text depends on the order of the calls. ViewText puts one view
 * through a fresh Transcript, whose empty log makes every log line count as new.
 */
#include "testing/transcript.h"

#include <algorithm>

namespace testkit {

namespace {

std::string joined(const std::vector<std::string>& items, const std::string& separator) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) text += (i ? separator : "") + items[i];
  return text;
}

}  // namespace

void Transcript::record(const std::string& click, const std::vector<std::string>& failures,
                        const BoardView& view) {
  std::string& t = text_;
  t += "== " + std::to_string(++clicks_) + " " + click + "\n";
  for (const std::string& failure : failures) t += "failure: " + failure + "\n";
  t += "step " + std::to_string(view.stepNo) + ", state " + std::to_string(view.state) +
       ", column " + std::to_string(view.curCol) + ", pivot row " + std::to_string(view.pivotRow) +
       "\n";
  std::vector<std::string> slots;
  // Empty slots are left out but the others keep their index: "", "2", "", "5" gives "1: 2 | 3:
  // 5".
  for (std::size_t s = 0; s < view.coef.size(); ++s)
    if (!view.coef[s].empty()) slots.push_back(std::to_string(s) + ": " + view.coef[s]);
  t += "coef: " + joined(slots, " | ") + "\n";
  t += std::string("next: ") + (view.nextEnabled ? "enabled" : "disabled") + "\n";
  std::vector<std::string> labels;
  for (const auto& label : view.labels) labels.push_back(label ? *label : "(hidden)");
  t += "labels: " + joined(labels, " | ") + "\n";
  t += "selection: " + std::to_string(view.selection[0]) + " " + std::to_string(view.selection[1]) +
       " " + std::to_string(view.selection[2]) + " " + std::to_string(view.selection[3]) + "\n";
  t += "grid " + std::to_string(view.colCount) + " x " + std::to_string(view.rowCount) + ":\n";
  for (const auto& row : view.rows) t += "  " + joined(row, " | ") + "\n";
  // The lines the click added; a log that no longer begins with the earlier one is written whole.
  const bool grown =
      view.log.size() >= log_.size() && std::equal(log_.begin(), log_.end(), view.log.begin());
  t += grown ? "log +" : "log =";
  t += std::to_string(grown ? view.log.size() - log_.size() : view.log.size()) + "\n";
  for (std::size_t i = grown ? log_.size() : 0; i < view.log.size(); ++i)
    t += "  |" + view.log[i] + "\n";
  log_ = view.log;
}

std::string ViewText(const BoardView& view) {
  Transcript transcript;
  transcript.record("view", {}, view);
  return transcript.text();
}

}  // namespace testkit
