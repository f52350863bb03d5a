#pragma once

// The clicks of the current solution, kept so that the student can go back click by click.

#include <cstddef>
#include <string>
#include <vector>

#include "solver/board.h"
#include "solver/snapshot.h"
#include "solver/solver.h"
#include "solver/state.h"

namespace solver {

// What the board shows and the solver keeps at the end of a click. lines are the log's lines
// from line logBefore on; before is left to the caller.
Snapshot TakeSnapshot(const Board& board, const SolverState& state, std::size_t logBefore);

// Brings the board back to what the snapshot saw: the working grid (size, every cell, highlight),
// the coefficient labels, Next and the log, whose later lines go.
void ShowSnapshot(Board& board, const Snapshot& snapshot);

class History {
 public:
  // Around every click that belongs to the solution, Start's first: beginClick before it runs,
  // endClick once it is over, with the messages of the failures it met. A click that failed is
  // kept too: going back from it undoes what it did before the failure.
  void beginClick(const Board& board, const SolverState& state);
  void endClick(const Board& board, const SolverState& state, std::vector<std::string> failures);

  // A solution's end (Cancel) or a new one (Start): nothing to go back to.
  void clear() { clicks_.clear(); }

  // Start's click stays: going back ends at the first step.
  bool canStepBack() const { return clicks_.size() >= 2; }
  // Undoes the newest click, however many steps it chained: the board and the solver as the
  // click before left them. Does nothing when there is nothing to undo.
  void stepBack(Board& board, Solver& solver);

  // The clicks so far, Start's at index 0.
  const std::vector<Snapshot>& clicks() const { return clicks_; }

  // The log's lines of the newest click that wrote any, without the empty lines around them:
  // the step the log ends with.
  std::vector<std::string> lastStepLines() const;

 private:
  std::vector<Snapshot> clicks_;
  SolverState before_;
  std::size_t logBefore_ = 0;
};

}  // namespace solver
