/*
 * Plays the part of a front end for the lesson session, with a memory board in place of a window.
 * Typing and the buttons first check whether the session accepts them, and start and next run
 * inside handle, which turns an exception into a kept failure. PlayOnBoard wraps a new Session as
 * a ScenarioTarget and leaves the clicking to Play.
 */
#include "testing/session.h"

#include <exception>

#include "testing/player.h"

namespace testkit {

Session::Session() {
  type(SampleSystem());
  lesson.setDigits(5);
  lesson.cancel();
}

void Session::type(const Rows& rows) {
  if (lesson.inputLocked()) return;
  board.n = static_cast<int>(rows.size());
  // The board is indexed column first, the rows row first. Cells outside the given rows are not
  // written here.
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) board.typed.at(c).at(r) = rows[r][c];
}

void Session::start() {
  if (lesson.inputLocked()) return;
  // Start and its first step form one command: if start throws, next is skipped and one failure is
  // kept.
  handle([this] {
    lesson.start([this](int col, int row) {
      return board.typed.at(static_cast<std::size_t>(col)).at(static_cast<std::size_t>(row));
    });
    lesson.next();
  });
}

void Session::next() {
  if (lesson.phase() == lesson::Phase::Running) handle([this] { lesson.next(); });
}

BoardView Session::view() const {
  BoardView v;
  v.colCount = board.colCount;
  v.rowCount = board.rowCount;
  for (int r = 0; r < board.rowCount; ++r) v.rows.push_back(board.row(r));
  const solver::GridRect& s = board.selection;
  v.selection = {s.Left, s.Top, s.Right, s.Bottom};
  // The board numbers its labels from 1, the view from 0.
  for (int k = 1; k <= 3; ++k) v.labels[static_cast<std::size_t>(k - 1)] = board.label(k);
  v.nextEnabled = board.nextEnabled;
  v.log = board.log;
  v.setSolverState(lesson.state());
  return v;
}

std::string PlayOnBoard(const Scenario& scenario) {
  // The session's buttons, as the player makes its clicks.
  class Buttons final : public ScenarioTarget {
   public:
    void type(const Rows& rows) override { session.type(rows); }
    void setDigits(int digits) override { session.setDigits(digits); }
    void setExactMode() override { session.setExact(true); }
    void start() override { session.start(); }
    void next() override { session.next(); }
    void cancel() override { session.cancel(); }
    std::vector<std::string> failures() const override { return session.failures; }
    BoardView view() override { return session.view(); }

    Session session;
  } buttons;
  return Play(scenario, buttons);
}

}  // namespace testkit
