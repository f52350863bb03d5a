#pragma once

// What one click of a solution left on the board, what the solver kept, and what the click did:
// enough to bring the board back to that moment (a step back) and to write the step down (the
// handout).

#include <array>
#include <cstddef>
#include <string>

#include "lesson/step_record.h"
#include "solver/board.h"
#include "solver/limits.h"
#include "solver/state.h"

namespace lesson {

struct Snapshot {
  // The working grid: its size and every cell by [col][row], inside the size and out, since a
  // grid keeps the texts of cells it no longer shows.
  int colCount = 0;
  int rowCount = 0;
  std::array<std::array<std::string, solver::kMaxRows>, solver::kMaxColumns> cells;
  solver::GridRect selection;
  // The labels beside rows 1, 2 and 3: a hidden label keeps its caption.
  std::array<std::string, 3> captions;
  std::array<bool, 3> labelVisible{};
  bool nextEnabled = false;
  // The log's length in lines after the click.
  std::size_t logLines = 0;
  // The solver's variables before and after the click: which steps ran, on which column and rows.
  solver::SolverState before;
  solver::SolverState after;
  // What the click did, its failures included.
  StepRecord record;
};

}  // namespace lesson
