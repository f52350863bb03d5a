#pragma once

// The clicks of the current solution, kept so that the student can go back click by click and
// the handout can write each one down.

#include <cstddef>
#include <string>
#include <vector>

#include "lesson/snapshot.h"
#include "lesson/step_record.h"
#include "solver/board.h"
#include "solver/solver.h"
#include "solver/state.h"

namespace lesson {

// What the board shows and the solver keeps at the end of a click, with the click's record;
// before is left to the caller.
Snapshot TakeSnapshot(const solver::Board& board, const solver::SolverState& state,
                      StepRecord record);

// Brings the board back to what the snapshot saw: the working grid (size, every cell, highlight),
// the coefficient labels, Next and the log, whose later lines go.
void ShowSnapshot(solver::Board& board, const Snapshot& snapshot);

class History {
 public:
  // Around every click that belongs to the solution, Start's first: beginClick before it runs,
  // endClick once it is over, failed or not, with what it did. A click that failed is kept too:
  // going back from it undoes what it did before the failure.
  void beginClick(const solver::SolverState& state) { before_ = state; }
  void endClick(const solver::Board& board, const solver::SolverState& state, StepRecord record);
  // The newest click met a failure with this message, as the error box shows it.
  void noteFailure(const std::string& message);

  // A solution's end (Cancel) or a new one (Start): nothing to go back to.
  void clear() { clicks_.clear(); }

  // Start's click stays: going back ends at the first step.
  bool canStepBack() const { return clicks_.size() >= 2; }
  // Undoes the newest click, however many steps it chained: the board and the solver as the
  // click before left them. Does nothing when there is nothing to undo.
  void stepBack(solver::Board& board, solver::Solver& solver);

  // The clicks so far, Start's at index 0.
  const std::vector<Snapshot>& clicks() const { return clicks_; }

  // The log's lines of the newest click that wrote any, without the empty lines around them:
  // the step the log ends with.
  std::vector<std::string> lastStepLines() const;

 private:
  std::vector<Snapshot> clicks_;
  solver::SolverState before_;
};

// lines without the lines of blanks at either end.
std::vector<std::string> WithoutBlankEnds(const std::vector<std::string>& lines);

}  // namespace lesson
