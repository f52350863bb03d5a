#pragma once

// What one click of a solution left on the lesson's board, what the solver and the self-check
// kept, and what the click did: a plain copy, enough to bring the lesson back to that moment (a
// step back) and to write the step down (the handout).

#include <cstddef>

#include "lesson/checker.h"
#include "lesson/lesson_board.h"
#include "lesson/step_record.h"
#include "solver/state.h"

namespace lesson {

// The self-check's part of a solution: the questions asked and the score so far, and whether the
// score line has been written.
struct SelfCheckState {
  Checker checker;
  bool scored = false;
};

struct Snapshot {
  WorkingGrid grid;
  // The log's entries after the click.
  std::size_t logEntries = 0;
  // The solver's variables before and after the click: which steps ran, on which column and rows.
  solver::SolverState before;
  solver::SolverState after;
  SelfCheckState selfCheck;
  // What the click did, its failures included.
  StepRecord record;
};

}  // namespace lesson
