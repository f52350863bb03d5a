#pragma once

// A solution written down click by click: after every click what the solver's side of the window
// shows (the working grid, its selection, the coefficient labels, Next, the new log lines, the
// message of a failure) and what the solver keeps. The window and the in-memory board write the
// same text for the same clicks, so one golden file checks both.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/limits.h"
#include "solver/state.h"

namespace testkit {

// What one click left behind.
struct BoardView {
  int colCount = 0;
  int rowCount = 0;
  std::vector<std::vector<std::string>> rows;    // the working grid within its size, row by row
  std::array<int, 4> selection{-1, -1, -1, -1};  // Left, Top, Right, Bottom
  // The caption of each visible label, beside rows 1, 2 and 3.
  std::array<std::optional<std::string>, solver::kCoefficientLabels> labels;
  bool nextEnabled = false;
  std::vector<std::string> log;  // the whole log, line by line
  // The solver's own variables.
  std::int32_t stepNo = 0;
  std::int32_t state = 0;
  std::int32_t curCol = 0;
  int pivotRow = 0;
  std::array<std::string, 10> coef;

  // Takes the solver's own variables; the window and the in-memory board show them alike.
  void setSolverState(const solver::SolverState& state) {
    stepNo = state.StepNo;
    this->state = static_cast<std::int32_t>(state.State);
    curCol = state.CurCol;
    pivotRow = state.PivotRow;
    coef = state.Coef;
  }
};

// The whole view as a transcript writes it, with the log whole: two views that must be alike are
// compared, and shown when they are not, in this form.
std::string ViewText(const BoardView& view);

class Transcript {
 public:
  // click: what was clicked; failures: the messages shown during the click, as the error box
  // shows them.
  void record(const std::string& click, const std::vector<std::string>& failures,
              const BoardView& view);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  std::vector<std::string> log_;
  int clicks_ = 0;
};

}  // namespace testkit
