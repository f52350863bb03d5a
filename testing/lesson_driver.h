#pragma once

// The lesson driven as a front end drives it, with no widgets: the typed input and the buttons,
// a top level that keeps each failure's message as the error box shows it, and the view drawn
// into plain data. No Qt.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "lesson/lesson.h"
#include "testing/scenarios.h"
#include "testing/transcript.h"

namespace testkit {

// What a front end draws of the lesson's view, in the shape a test reads it.
struct DrawnBoard {
  int n = 0;
  int m = 0;
  bool isApproximate = true;
  int colCount = 0;
  int rowCount = 0;
  solver::GridRect selection;
  std::array<lesson::CoefficientLabel, solver::kCoefficientLabels> labels;
  bool nextEnabled = false;
  std::vector<std::string> log;  // line by line
  lesson::WorkingGrid grid;
  lesson::SystemRows typed;

  std::string cell(int col, int row) const { return grid.cell(col, row); }
  std::vector<std::string> row(int r) const { return grid.row(r); }
  // The caption of the label beside row 1, 2 or 3 while it is shown.
  std::optional<std::string> label(int row) const;
};

DrawnBoard Draw(const lesson::View& view);

class LessonDriver {
 public:
  // As after start-up: the sample system typed, approximate mode, 5 digits, ready.
  LessonDriver() = default;
  LessonDriver(const LessonDriver&) = delete;
  LessonDriver& operator=(const LessonDriver&) = delete;

  // The typed system, its counts from its rows, as the spins and the keys would set them (only
  // while ready).
  void type(const Rows& rows);
  void setDigits(int digits);
  void setExact(bool exact);

  // The buttons; each does nothing while its button is disabled. Start runs its first step, as
  // its button does, without asking a question.
  void start();
  void next();
  void cancel() { lesson.cancel(); }
  // «Шаг назад»: undoes the newest click of the solution, down to Start's.
  void stepBack() { lesson.stepBack(); }
  bool ready() const { return !lesson.inputLocked(); }
  bool running() const { return lesson.phase() == lesson::Phase::Running; }

  DrawnBoard board() const { return Draw(lesson.view()); }
  BoardView view() const;

  lesson::Lesson lesson;
  // Every failure so far, as the error box shows it.
  std::vector<std::string> failures;

  // Runs a command as the front end's top level does: a failure is kept and told to the lesson.
  template <class F>
  void handle(F&& f) {
    if (std::optional<std::string> failure = lesson.attempt(f)) failures.push_back(*failure);
  }
};

// A scenario played on a fresh lesson, click by click.
std::string PlayOnBoard(const Scenario& scenario);

}  // namespace testkit
