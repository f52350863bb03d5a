#pragma once

// What one click of a solution did, as data: the handout writes it down, the self-check asks
// about it, a screen reader is told its lines. Made while the click runs, from what the solver
// wrote to its board and told it as it acted; nothing is read back out of the log's text or
// worked out again from the solver's variables.

#include <optional>
#include <string>
#include <vector>

#include "solver/board.h"
#include "solver/row_operation.h"
#include "solver/state.h"

namespace lesson {

// One row operation as a teacher writes it, as the solver reported it.
using RowOperation = solver::RowOperation;

// A cell of the working grid whose text the click changed.
struct CellChange {
  int col = 0;
  int row = 0;
  std::string before;
  std::string after;
  friend bool operator==(const CellChange&, const CellChange&) = default;
};

struct StepRecord {
  int number = 0;  // the step number its header shows
  // The step the click ran first: a click on Next in the announcement runs the row operations
  // and the move to the next column with it.
  solver::StateCode kind{};
  int column = 0;  // the column being worked, 0-based
  int row = 0;     // the row receiving the column's pivot, 0-based: the column's, but for free ones
  // The row the pivot search found (0-based), for a click that ran the pivot search and found a
  // pivot (a column whose candidates are all zero has none: its unknown is free).
  std::optional<int> pivotRow;
  // The row operations the click made, in their order, as the solver reported them; none for a
  // click that failed part way, whose last operation may be half made.
  std::vector<RowOperation> operations;
  // Every cell whose text changed, in the order first written, with its text before and after.
  std::vector<CellChange> changed;
  solver::GridRect highlight;  // what the working grid shows highlighted after the click
  std::string heading;         // "= 5 =": the header the click opened, or empty
  // The log lines the click wrote, without the header and the empty line before it.
  std::vector<std::string> lines;
  // Every line the click added to the log, the header's too, in the log's order.
  std::vector<std::string> logLines;
  // The messages of the failures the click met, as the error box shows them.
  std::vector<std::string> failures;
};

}  // namespace lesson
