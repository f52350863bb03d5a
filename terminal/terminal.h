#pragma once

// The lesson in a terminal: the same session, the same steps and texts as the window, typed as
// commands, one per line, and read as text. Everything goes through the streams it is given, so
// that a test can drive it as a user at a terminal does.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "lesson/session.h"
#include "lesson/system_file.h"
#include "solver/memory_board.h"

namespace terminal {

class Terminal {
 public:
  Terminal(std::istream& in, std::ostream& out);
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Reads commands until «выход» or the end of the input; returns the exit status: 0, or 1 when
  // the output could not be written.
  int run();

  // One command line, as typed. A failure is this front end's top level: its message is shown as
  // «Ошибка: …», told to the session, and the next command is read.
  void command(const std::string& line);

  const solver::MemoryBoard& board() const { return board_; }
  const lesson::Session& session() const { return session_; }

 private:
  void open(const std::string& path);
  void dispatch(const std::vector<std::string>& words, const std::string& line);
  void start();
  void next();
  void askQuestion();
  void stepBack();
  void cancel();
  void typeSystem();
  void setVariables(const std::vector<std::string>& words);
  void setMode(const std::vector<std::string>& words);
  void variant(const std::vector<std::string>& words);
  void saveSolution(const std::vector<std::string>& words);
  void saveSystem(const std::vector<std::string>& words);
  void takeRows(const lesson::SystemRows& rows);
  void requireReady(const char* what) const;
  void showSystem();
  void showGrid();
  void showNewLines();
  void showHelp();
  // A system file's rows, of the size the lesson takes: any, or n equations of n + 1 cells.
  lesson::SystemRows read(std::string_view text) const;

  std::istream& in_;
  std::ostream& out_;
  solver::MemoryBoard board_;
  lesson::Session session_{board_};
  int digits_ = 5;
  bool anySystem_ = false;
  std::size_t shownLines_ = 0;  // the log's lines already printed
  bool quit_ = false;
};

}  // namespace terminal
