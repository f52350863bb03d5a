#include "testing/handout_input.h"

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "testing/session.h"

namespace testkit {

namespace {

// What the click just made left on the board, and the solver's variables around it.
solver::Snapshot capture(const Session& session, const solver::SolverState& before,
                         std::size_t logBefore, std::size_t failuresBefore) {
  const solver::MemoryBoard& b = session.board;
  solver::Snapshot s;
  s.colCount = b.colCount;
  s.rowCount = b.rowCount;
  s.cells = b.cells;
  s.selection = b.selection;
  s.captions = b.captions;
  s.labelVisible = b.labelVisible;
  s.nextEnabled = b.nextEnabled;
  s.logLines = b.log.size();
  s.lines.assign(b.log.begin() + static_cast<std::ptrdiff_t>(logBefore), b.log.end());
  s.failures.assign(session.failures.begin() + static_cast<std::ptrdiff_t>(failuresBefore),
                    session.failures.end());
  s.before = before;
  s.after = session.solver.state();
  return s;
}

}  // namespace

solver::HandoutInput PlayForHandout(const Rows& system, bool exact, int digits, int clicks) {
  Session session;
  session.type(system);
  session.setExact(exact);
  session.setDigits(digits);
  solver::HandoutInput input;
  input.title = kHandoutTitle;
  input.system = system;
  input.approximate = !exact;
  input.digits = digits;
  for (int k = 0; k < clicks && (k == 0 || session.board.nextEnabled); ++k) {
    const solver::SolverState before = session.solver.state();
    const std::size_t logBefore = session.board.log.size();
    const std::size_t failuresBefore = session.failures.size();
    if (k == 0)
      session.start();
    else
      session.next();
    input.clicks.push_back(capture(session, before, logBefore, failuresBefore));
  }
  return input;
}

std::string GoldenHandoutPath(const std::string& fileName) {
  return std::string(GAUSS_GOLDEN_DIR) + "/handouts/" + fileName;
}

std::string ExpectedHandout(const std::string& fileName, const std::string& made) {
  const char* write = std::getenv("GAUSS_WRITE_GOLDEN");
  if (write && std::string_view(write) == "1")
    std::ofstream(GoldenHandoutPath(fileName), std::ios::binary) << made;
  std::ifstream file(GoldenHandoutPath(fileName), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace testkit
