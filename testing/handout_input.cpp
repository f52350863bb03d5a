#include "testing/handout_input.h"

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "solver/history.h"
#include "testing/session.h"

namespace testkit {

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
  // The clicks kept as the window keeps them for a step back.
  solver::History history;
  for (int k = 0; k < clicks && (k == 0 || session.board.nextEnabled); ++k) {
    const std::size_t failuresBefore = session.failures.size();
    history.beginClick(session.board, session.solver.state());
    if (k == 0)
      session.start();
    else
      session.next();
    history.endClick(session.board, session.solver.state(),
                     {session.failures.begin() + static_cast<std::ptrdiff_t>(failuresBefore),
                      session.failures.end()});
  }
  input.clicks = history.clicks();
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
