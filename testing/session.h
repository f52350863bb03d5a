#pragma once

// The lesson's session on an in-memory board, driven as a front end drives it: the typed input
// and the buttons, with a top level that keeps each failure's message as the error box shows it
// and tells the session. No Qt.

#include <string>
#include <vector>

#include "lesson/session.h"
#include "solver/memory_board.h"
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
  void setDigits(int digits) { lesson.setDigits(digits); }
  void setExact(bool exact) {
    if (!lesson.inputLocked()) board.isApproximate = !exact;
  }

  // The buttons; each does nothing while its button is disabled. Start runs its first step, as
  // its button does, without asking a question.
  void start();
  void next();
  void cancel() { lesson.cancel(); }
  // «Шаг назад»: undoes the newest click of the solution, down to Start's.
  void stepBack() { lesson.stepBack(); }
  bool ready() const { return !lesson.inputLocked(); }

  BoardView view() const;

  solver::MemoryBoard board;
  lesson::Session lesson{board};
  // Every failure so far, as the error box shows it: the message, and a full stop when its last
  // character sorts after ".".
  std::vector<std::string> failures;

  // Runs a command as the front end's top level does: a failure is kept and told to the session.
  template <class F>
  void handle(F&& f);
};

template <class F>
void Session::handle(F&& f) {
  try {
    f();
  } catch (const std::exception& error) {
    std::string text = error.what();
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    failures.push_back(text);
    lesson.noteFailure(text);
  }
}

// A scenario played on a fresh session, click by click.
std::string PlayOnBoard(const Scenario& scenario);

}  // namespace testkit
