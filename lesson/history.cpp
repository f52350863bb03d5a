#include "lesson/history.h"

#include <utility>

namespace lesson {

Snapshot TakeSnapshot(const solver::Board& board, const solver::SolverState& state,
                      StepRecord record) {
  Snapshot s;
  s.colCount = board.gridColCount();
  s.rowCount = board.gridRowCount();
  // Cells outside the size too: a grid shows them again when it grows back.
  for (std::size_t c = 0; c < s.cells.size(); ++c)
    for (std::size_t r = 0; r < s.cells[c].size(); ++r)
      s.cells[c][r] = board.cell(static_cast<int>(c), static_cast<int>(r));
  s.selection = board.gridSelection();
  for (int k = 1; k <= 3; ++k) {
    s.captions[static_cast<std::size_t>(k - 1)] = board.coefficientCaption(k);
    s.labelVisible[static_cast<std::size_t>(k - 1)] = board.coefficientShown(k);
  }
  s.nextEnabled = board.isNextEnabled();
  s.logLines = board.logLength();
  s.after = state;
  s.record = std::move(record);
  return s;
}

void ShowSnapshot(solver::Board& board, const Snapshot& s) {
  board.setColCount(s.colCount);
  board.setRowCount(s.rowCount);
  for (std::size_t c = 0; c < s.cells.size(); ++c)
    for (std::size_t r = 0; r < s.cells[c].size(); ++r)
      board.setCell(static_cast<int>(c), static_cast<int>(r), s.cells[c][r]);
  board.setSelection(s.selection);
  for (int k = 1; k <= 3; ++k)
    board.setCoefficient(k, s.captions[static_cast<std::size_t>(k - 1)],
                         s.labelVisible[static_cast<std::size_t>(k - 1)]);
  board.setNextEnabled(s.nextEnabled);
  board.truncateLog(s.logLines);
}

void History::endClick(const solver::Board& board, const solver::SolverState& state,
                       StepRecord record) {
  Snapshot s = TakeSnapshot(board, state, std::move(record));
  s.before = before_;
  clicks_.push_back(std::move(s));
}

void History::noteFailure(const std::string& message) {
  if (clicks_.empty()) return;
  clicks_.back().record.failures.push_back(message);
}

void History::stepBack(solver::Board& board, solver::Solver& solver) {
  if (!canStepBack()) return;
  clicks_.pop_back();
  ShowSnapshot(board, clicks_.back());
  solver.Restore(clicks_.back().after);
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
