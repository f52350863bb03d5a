#pragma once

// The solver on an in-memory board, driven as the window's buttons drive it: Start locks the
// input and runs the first Next, Next runs while it is enabled, Cancel returns to the ready
// state, and a failure ends the click with its message kept, as the window's event wrapper
// shows it. No Qt.

#include <string>
#include <vector>

#include "solver/history.h"
#include "solver/memory_board.h"
#include "solver/solver.h"
#include "testing/scenarios.h"
#include "testing/transcript.h"

namespace testkit {

class Session {
 public:
  // As after start-up: the sample system typed, approximate mode, 5 digits, ready.
  Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // n and the typed cells, as the spin and the keys would set them (only while ready).
  void type(const Rows& rows);
  void setDigits(int digits) { solver.SetDigits(static_cast<std::uint8_t>(digits)); }
  void setExact(bool exact) { board.isApproximate = !exact; }

  // The buttons; each does nothing while its button is disabled.
  void start();
  void next();
  void cancel();
  // «Шаг назад»: undoes the newest click of the solution, down to Start's.
  void stepBack() { history.stepBack(board, solver); }
  bool ready() const { return !locked_; }

  BoardView view() const;

  solver::MemoryBoard board;
  solver::Solver solver{board};
  // Every failure so far, as the error box shows it: the message, and a full stop when its last
  // character sorts after ".".
  std::vector<std::string> failures;
  // The clicks of the current solution, as the window keeps them.
  solver::History history;

 private:
  template <class F>
  void handle(F&& f);
  // A click of the solution: kept in the history with the failures it met.
  template <class F>
  void click(F&& f);

  bool locked_ = false;
};

// A scenario played on a fresh session, click by click.
std::string PlayOnBoard(const Scenario& scenario);

}  // namespace testkit
