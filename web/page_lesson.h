#pragma once

// The lesson as the web page drives it: the same session, steps and texts as the window and the
// terminal, over a board in memory. The page keeps its controls; it passes every change of the
// typed system and the options on, gives the session its clicks and draws the view it gets back.
//
// Every command returns the whole view as JSON (see viewJson). A command that fails is this front
// end's top level: the failure's message, as the window's error box shows it, is told to the
// session and returned in the view's "failure"; the page shows it in its error dialog.

#include <string>
#include <vector>

#include "lesson/session.h"
#include "solver/memory_board.h"

namespace web {

// The longest text a typed cell takes, in characters: as much as the window's cell editor takes.
inline constexpr std::size_t kMaxCellChars = 32767;

// The board: the working grid, the log and the labels in memory, and where the log should keep
// its newest step in view.
class PageBoard : public solver::MemoryBoard {
 public:
  void addHeading(const std::string& text) override;
  void keepInView(int count) override { keptLines_ = count; }
  // A step back cuts the log back to an earlier step, whose header is then the newest.
  void truncateLog(std::size_t length) override;
  // The first line of the log the page scrolls to after a click: the newest step's header, or
  // the lines a step asked to keep whole in view.
  std::size_t viewLine() const;
  void forgetView();

 private:
  std::vector<std::size_t> headings_;  // the log's lines that open a step
  int keptLines_ = 0;
};

class PageLesson {
 public:
  PageLesson();
  PageLesson(const PageLesson&) = delete;
  PageLesson& operator=(const PageLesson&) = delete;

  // The view, without running anything. Its fields:
  //   phase: "ready", "running" or "finished"; locked: the input is locked (Start to Cancel);
  //   n, m (equations), anySystem, approximate, digits, selfCheck: the options as they stand;
  //   typed: the input grid, m rows of n + 1 texts;
  //   grid: {cols, rows, cells}: the working grid within its size, row by row;
  //   selection: [left, top, right, bottom], (-1, -1, -1, -1) for none, bounds may pass the grid;
  //   labels: three {caption, shown}: the coefficient labels beside rows 1, 2 and 3 (from 0);
  //   next: Next enabled; canStepBack;
  //   log: every line; viewLine: the line to scroll the log to;
  //   news: what a screen reader is told after the click (lines of text);
  //   solver: {step, state, column, pivotRow, coef}: the solver's own variables;
  //   failure: the message of the command's failure, where it failed;
  //   question: {text} before a step in self-check mode; verdict: {right, text} of an answer;
  //   file: {name, type, text}: a file for the page to offer as a download.
  std::string view() const;

  // The options and the typed system; refused while the input is locked.
  std::string setVariables(int n);
  std::string setEquations(int m);
  std::string setAnySystem(bool on);
  std::string setApproximate(bool on);
  std::string setDigits(int digits);
  std::string setSelfCheck(bool on);
  std::string setTyped(int col, int row, const std::string& text);

  // The clicks. start() locks the input and leaves the first step to the next call of next(),
  // after the page has asked question() (in self-check mode) and, where there is one, shown it.
  std::string start();
  std::string question();
  std::string answer(const std::string& text);
  std::string next();
  std::string cancel();
  std::string stepBack();

  // Files and variants: a system file's text (opened or dropped), the typed system as a file to
  // download, the handout (web page or text) to download, and a numbered variant.
  std::string openSystem(const std::string& name, const std::string& bytes);
  std::string saveSystem();
  std::string handout(bool html);
  std::string variant(int number, bool fractions, bool exchange);

 private:
  // click: Start's or Next's, whose failure the session keeps with the click.
  template <class Command>
  std::string run(Command command, bool click = false);
  std::string viewWith(const std::string& extra) const;
  void requireReady(const char* what) const;

  PageBoard board_;
  lesson::Session session_{board_};
  int digits_ = 5;
  bool anySystem_ = false;
  std::vector<std::string> news_;
  std::string extra_;  // the command's own fields of the view: question, verdict, file
};

}  // namespace web
