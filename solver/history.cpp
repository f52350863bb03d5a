/*
 * Records what the board holds after a click together with the solver's state, and brings both
 * back when a click is undone. beginClick has to run before the step and endClick after it, since
 * the first notes the state and log length that the second stores with the new snapshot. stepBack
 * drops the newest snapshot and restores board and solver from the one before it.
 */
#include "solver/history.h"

#include <utility>

namespace solver {

Snapshot TakeSnapshot(const Board& board, const SolverState& state, std::size_t logBefore) {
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
  // Only the lines this click added are copied: with 12 lines before and 15 now, those at indexes
  // 12 to 14.
  for (std::size_t i = logBefore; i < s.logLines; ++i) s.lines.push_back(board.logLine(i));
  s.after = state;
  return s;
}

// The log is put back by its length alone and s.lines is not written again, so the snapshot must
// come from an earlier point of the same log.
void ShowSnapshot(Board& board, const Snapshot& s) {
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

void History::beginClick(const Board& board, const SolverState& state) {
  before_ = state;
  logBefore_ = board.logLength();
}

void History::endClick(const Board& board, const SolverState& state,
                       std::vector<std::string> failures) {
  Snapshot s = TakeSnapshot(board, state, logBefore_);
  s.before = before_;
  s.failures = std::move(failures);
  clicks_.push_back(std::move(s));
}

void History::stepBack(Board& board, Solver& solver) {
  if (!canStepBack()) return;
  clicks_.pop_back();
  // The snapshot is read after the pop, so at least one must remain: the first recorded one cannot
  // be undone.
  ShowSnapshot(board, clicks_.back());
  solver.Restore(clicks_.back().after);
}

// Searches from the newest click back and returns the first block left after trimming empty or
// space-only lines at both ends. A click that logged nothing else is passed over.
std::vector<std::string> History::lastStepLines() const {
  for (auto click = clicks_.rbegin(); click != clicks_.rend(); ++click) {
    const std::vector<std::string>& lines = click->lines;
    auto first = lines.begin();
    auto last = lines.end();
    const auto blank = [](const std::string& line) {
      return line.find_first_not_of(' ') == std::string::npos;
    };
    while (first != last && blank(*first)) ++first;
    while (last != first && blank(*(last - 1))) --last;
    if (first != last) return {first, last};
  }
  return {};
}

}  // namespace solver
