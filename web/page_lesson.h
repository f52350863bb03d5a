#pragma once

// The lesson as the web page drives it: lesson::Lesson, bound for the page's JavaScript, its view
// written as JSON. The page keeps its controls; it passes every change of the typed system and
// the options on, gives the lesson its clicks and draws the view it gets back. Every rule, limit
// and message is the lesson's; this front end only names its commands (the window's buttons) and
// writes the view out.
//
// Every command returns the whole view as JSON (see view()). Each runs through the lesson's top
// level (Lesson::attempt): the failure's message, as the window's error box shows it, is returned
// in the view's "failure"; the page shows it in its error dialog.

#include <string>
#include <vector>

#include "lesson/lesson.h"

namespace web {

class PageLesson {
 public:
  PageLesson() = default;
  PageLesson(const PageLesson&) = delete;
  PageLesson& operator=(const PageLesson&) = delete;

  // The view, without running anything. Its fields:
  //   phase: "ready", "running" or "finished"; locked: the input is locked (Start to Cancel);
  //   n, m (equations), anySystem, approximate, digits, selfCheck, lowestTerms: the options as
  //   they stand;
  //   typed: the input grid, m rows of n + 1 texts;
  //   grid: {cols, rows, cells}: the working grid within its size, row by row;
  //   selection: [left, top, right, bottom], (-1, -1, -1, -1) for none, bounds may pass the grid;
  //   labels: three {caption, shown}: the coefficient labels beside rows 1, 2 and 3 (from 0);
  //   next: Next enabled; canStepBack;
  //   log: every line; viewLine: the line to scroll the log to;
  //   news: what a screen reader is told after the command (lines of text);
  //   solver: {step, state, column, pivotRow, coef}: the solver's own variables;
  //   ranges: {variables, equations, digits, variant}: each [low, high], the numbers the lesson
  //     takes; maxCellChars: the longest text a typed cell takes; maxFileBytes: the largest
  //     system file the lesson reads;
  //   link: the typed system and the options as the address's fragment (without "#"), or empty
  //     where a link cannot carry them (link() then says why);
  //   failure: the message of the command's failure, where it failed;
  //   question: {text} before a step in self-check mode; verdict: {right, text} of an answer;
  //   file: {name, type, text}: a file for the page to offer as a download.
  std::string view() const;

  // The options and the typed system.
  std::string setVariables(int n);
  std::string setEquations(int m);
  std::string setAnySystem(bool on);
  std::string setLowestTerms(bool on);
  std::string setApproximate(bool on);
  std::string setDigits(int digits);
  std::string setSelfCheck(bool on);
  std::string setTyped(int col, int row, const std::string& text);
  // A key's text as the input grid takes it (solver::CellTextOfTyped): "," for ".", "-" for the
  // minus sign and the en dash. Plain text, not a view: the page asks it for every typed key.
  static std::string typedText(const std::string& key);

  // The clicks. start() locks the input and leaves the first step to the next call of next(),
  // after the page has asked question() (in self-check mode) and, where there is one, shown it.
  std::string start();
  std::string question();
  std::string answer(const std::string& text);
  std::string next();
  std::string cancel();
  std::string stepBack();

  // The address's fragment: openLink opens the one the page was opened with or moved to (with its
  // "#"), link fails with the lesson's message where the view's link is empty.
  std::string openLink(const std::string& fragment);
  std::string link();

  // Files and variants: a system file's text (opened or dropped), the typed system as a file to
  // download, the handout (web page or text) to download, and a numbered variant.
  std::string openSystem(const std::string& name, const std::string& bytes);
  std::string saveSystem();
  std::string handout(bool html);
  std::string variant(int number, bool fractions, bool exchange);

 private:
  // Runs a command through the lesson's top level. The lesson tells the news of the commands
  // that change it; those that leave it as it was (the question, the answer, the files offered)
  // leave their news, if any, in ownNews_.
  template <class Command>
  std::string run(Command command, bool lessonNews = true);
  std::string viewWith(const std::string& extra) const;

  lesson::Lesson lesson_;          // the window's names of the commands: the page has its buttons
  std::vector<std::string> news_;  // the newest command's
  std::vector<std::string> ownNews_;  // of a command whose news the lesson does not tell
  std::string extra_;  // the command's own fields of the view: question, verdict, file
};

}  // namespace web
