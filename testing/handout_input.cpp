/*
 * Plays a system on a fresh LessonDriver to build the input a handout is made from, and finds the
 * golden text that the handout is compared with.
 */
#include "testing/handout_input.h"

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "testing/lesson_driver.h"

namespace testkit {

lesson::HandoutInput PlayForHandout(const Rows& system, bool exact, int digits, int clicks) {
  LessonDriver session;
  session.type(system);
  session.setExact(exact);
  session.setDigits(digits);
  lesson::HandoutInput input;
  input.title = kHandoutTitle;
  input.system = system;
  input.mode = {!exact, digits};
  session.start();
  // Counting starts at 1 because session.start() has already made the first click: with clicks =
  // 3, Next runs at most twice. A disabled Next ends the loop sooner.
  for (int k = 1; k < clicks && session.board().nextEnabled; ++k) session.next();
  input.clicks = session.lesson.history().clicks();
  return input;
}

std::string GoldenHandoutPath(const std::string& fileName) {
  return std::string(GAUSS_GOLDEN_DIR) + "/handouts/" + fileName;
}

std::string ExpectedHandout(const std::string& fileName, const std::string& made) {
  const char* write = std::getenv("GAUSS_WRITE_GOLDEN");
  if (write && std::string_view(write) == "1")
    std::ofstream(GoldenHandoutPath(fileName), std::ios::binary) << made;
  // The temporary writer above is closed at the end of its statement, so this reads the complete
  // new text. A file that can't be opened gives an empty string.
  std::ifstream file(GoldenHandoutPath(fileName), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace testkit
