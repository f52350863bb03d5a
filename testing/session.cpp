#include "testing/session.h"

#include <exception>
#include <utility>

namespace testkit {

Session::Session() {
  type(SampleSystem());
  solver.SetDigits(5);
  cancel();
}

template <class F>
void Session::handle(F&& f) {
  try {
    f();
  } catch (const std::exception& error) {
    std::string text = error.what();
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    failures.push_back(text);
  }
}

template <class F>
void Session::click(F&& f) {
  const std::size_t seen = failures.size();
  history.beginClick(board, solver.state());
  handle(std::forward<F>(f));
  history.endClick(board, solver.state(),
                   {failures.begin() + static_cast<std::ptrdiff_t>(seen), failures.end()});
}

void Session::type(const Rows& rows) {
  if (locked_) return;
  board.n = static_cast<int>(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) board.typed.at(c).at(r) = rows[r][c];
}

void Session::start() {
  if (locked_) return;
  history.clear();
  click([this] {
    solver.Start([this](int col, int row) {
      return board.typed.at(static_cast<std::size_t>(col)).at(static_cast<std::size_t>(row));
    });
    locked_ = true;
    board.setNextEnabled(true);
    solver.Next();
  });
  // A copy that failed started no solution: there is nothing to go back to.
  if (!locked_) history.clear();
}

void Session::next() {
  if (board.nextEnabled) click([this] { solver.Next(); });
}

void Session::cancel() {
  history.clear();
  locked_ = false;
  board.setNextEnabled(false);
  board.log.clear();
  board.hideCoefficients();
  solver.Reset();
}

BoardView Session::view() const {
  BoardView v;
  v.colCount = board.colCount;
  v.rowCount = board.rowCount;
  for (int r = 0; r < board.rowCount; ++r) v.rows.push_back(board.row(r));
  const solver::GridRect& s = board.selection;
  v.selection = {s.Left, s.Top, s.Right, s.Bottom};
  for (int k = 1; k <= 3; ++k) v.labels[static_cast<std::size_t>(k - 1)] = board.label(k);
  v.nextEnabled = board.nextEnabled;
  v.log = board.log;
  v.setSolverState(solver.state());
  return v;
}

std::string PlayOnBoard(const Scenario& scenario) {
  Session session;
  session.type(scenario.systems[0]);
  session.setDigits(scenario.digits);
  session.setExact(scenario.exact);
  Transcript transcript;
  for (const char action : scenario.clicks) {
    const std::size_t seen = session.failures.size();
    std::string name;
    switch (action) {
      case 'S':
        name = "Start";
        session.start();
        break;
      case 'N':
        name = "Next";
        session.next();
        break;
      case 'C':
        name = "Cancel";
        session.cancel();
        break;
      default:
        name = std::string("type system ") + action;
        session.type(scenario.systems.at(static_cast<std::size_t>(action - '0')));
        break;
    }
    transcript.record(
        name,
        {session.failures.begin() + static_cast<std::ptrdiff_t>(seen), session.failures.end()},
        session.view());
  }
  return transcript.text();
}

}  // namespace testkit
