#pragma once

// The lesson in a terminal: lesson::Lesson driven by commands typed one a line, and its view
// printed as text: the log's new lines, the working grid, the typed system. Everything goes
// through the streams it is given, so that a test drives it as a user at a terminal, or a
// script, does.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "lesson/lesson.h"

namespace terminal {

// How to call the program, and its commands: what --help prints.
void PrintUsage(std::ostream& out);

// How the lesson's messages name the commands in a terminal: the words to type.
lesson::CommandNames TypedNames();
// What a handout that could not be written to path is refused with.
std::string HandoutWriteFailure(const std::string& path);
// One row of a help table: the names, then the help from its column on (on a line of its own
// under them when the names reach it), the help's further lines indented to that column.
void PrintHelpRow(std::ostream& out, const std::string& names, const std::string& help);

class Terminal {
 public:
  // out gets the lesson, err the failures. prompt: whether «> » asks for each command, as it
  // should where a person types (standard input a terminal) and not where a script does.
  Terminal(std::istream& in, std::ostream& out, std::ostream& err, bool prompt);
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // The title and the system, then commands until «выход» or the end of the input; returns the
  // exit status: 0, or 1 when the output could not be written.
  int run();
  // Reads one command (with the answer to a question it asks) and runs it; false at the end of
  // the input or after «выход».
  bool step();
  // One command line, as typed. The lesson's top level runs it: a failure's message is printed
  // as «Ошибка: …» on the error stream, and only a step's own failure is kept with its click.
  // Returns whether it succeeded.
  bool command(const std::string& line);
  // Opens the system file at path without printing it (the file named on the command line, which
  // run() then shows); whether it opened, its failure printed as a command's is.
  bool openFile(const std::string& path);

  const lesson::Lesson& lesson() const { return lesson_; }

 private:
  // One command: its names (Russian, then Latin), its arguments and the line of help printed
  // for it, and what it does with the rest of the line.
  struct Command {
    std::vector<std::string> russian;
    std::vector<std::string> latin;
    std::string arguments;  // as «помощь» shows them: "N", "ФАЙЛ", "[D]"
    std::string help;       // lines after the first are indented under it
    void (Terminal::*handler)(const std::string& rest);
    bool byEnter = false;  // an empty line runs it too
  };
  static const std::vector<Command>& commands();
  static const Command* find(const std::string& word);
  static void printCommands(std::ostream& out);
  friend void PrintUsage(std::ostream& out);

  bool perform(const std::function<void()>& command);
  void dispatch(const std::string& line);
  bool readLine(std::string& line);

  void next(const std::string& rest);
  void start(const std::string& rest);
  void stepBack(const std::string& rest);
  void cancel(const std::string& rest);
  void showGrid(const std::string& rest);
  void showSystem(const std::string& rest);
  void typeSystem(const std::string& rest);
  void setVariables(const std::string& rest);
  void setExact(const std::string& rest);
  void setApproximate(const std::string& rest);
  void open(const std::string& rest);
  void saveSystem(const std::string& rest);
  void checkSolution(const std::string& rest);
  void saveSolution(const std::string& rest);
  void variant(const std::string& rest);
  void toggleAnySystem(const std::string& rest);
  void setEquations(const std::string& rest);
  void toggleSelfCheck(const std::string& rest);
  void toggleLowestTerms(const std::string& rest);
  void showHelp(const std::string& rest);
  void quit(const std::string& rest);

  // The self-check's question before the step next() runs, and its answer; false where a
  // command was typed for the answer, which then runs instead of the step.
  bool askQuestion();
  void showNews();
  void showNewLines();

  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
  const bool prompt_;
  lesson::Lesson lesson_;
  std::size_t shownLines_ = 0;          // the log's lines already printed
  std::size_t seenCuts_ = 0;            // the log's cuts (a step back, Cancel) already followed
  std::optional<std::string> pending_;  // a command typed for an answer, run next
  bool quit_ = false;
};

}  // namespace terminal
