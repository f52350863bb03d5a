#pragma once

// What one click of a solution left on the board, and what the solver kept: enough to bring the
// board back to that moment (a step back) and to write the step down (the handout).

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "solver/board.h"
#include "solver/state.h"

namespace solver {

struct Snapshot {
  // The working grid: its size and every cell by [col][row], inside the size and out, since a
  // grid keeps the texts of cells it no longer shows.
  int colCount = 0;
  int rowCount = 0;
  std::array<std::array<std::string, 10>, 11> cells;
  GridRect selection;
  // The labels beside rows 1, 2 and 3: a hidden label keeps its caption.
  std::array<std::string, 3> captions;
  std::array<bool, 3> labelVisible{};
  bool nextEnabled = false;
  // The log's length in lines after the click, and the lines the click added.
  std::size_t logLines = 0;
  std::vector<std::string> lines;
  // The messages of the failures the click met, as the error box shows them.
  std::vector<std::string> failures;
  // The solver's variables before and after the click: which steps ran, on which column and rows.
  SolverState before;
  SolverState after;
};

}  // namespace solver
