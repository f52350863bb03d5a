#pragma once

// The solver's board in plain memory: the working grid, the typed input, n, the mode, the log,
// the labels and Next, with no window: for the solver alone (tests, benchmarks) and for what runs
// a solution on the side of the window's (a variant checked before it is handed out, a step worked
// out before the student answers).

#include <array>
#include <string>
#include <vector>

#include "solver/board.h"
#include "solver/limits.h"

namespace solver {

class MemoryBoard : public Board {
 public:
  // What the window's controls would hold.
  int n = 4;
  int m = 0;  // the number of equations; 0: as many as unknowns
  bool isApproximate = true;
  std::array<std::array<std::string, kMaxRows>, kMaxColumns> typed;  // the input grid, [col][row]

  // What the solver wrote.
  int colCount = 5;
  int rowCount = 4;
  GridRect selection;
  std::vector<std::string> log;                          // line by line
  std::array<std::string, kCoefficientLabels> captions;  // of the labels beside rows 1, 2 and 3
  std::array<bool, kCoefficientLabels> labelVisible{};
  bool nextEnabled = false;
  std::vector<RowOperation> operations;  // every row operation, in the order made

  // The whole grid keeps its texts, inside the size and outside.
  std::array<std::array<std::string, kMaxRows>, kMaxColumns> cells;

  std::string cell(int col, int row) const override;
  void setCell(int col, int row, const std::string& text) override;
  void setColCount(int count) override { colCount = count; }
  void setRowCount(int count) override { rowCount = count; }
  void setSelection(const GridRect& rect) override { selection = rect; }
  int varCount() const override { return n; }
  int equationCount() const override { return m > 0 ? m : n; }
  bool approximate() const override { return isApproximate; }
  void addLine(const std::string& line) override;
  void addHeading(const std::string& text) override { addLine(text); }
  void showCoefficient(int row, const std::string& caption) override;
  void hideCoefficients() override { labelVisible = {}; }
  void setNextEnabled(bool enabled) override { nextEnabled = enabled; }
  void keepInView(int) override {}  // no view to keep anything in

  std::size_t logLength() const override { return log.size(); }
  void rowOperationMade(const RowOperation& operation) override { operations.push_back(operation); }
};

}  // namespace solver
