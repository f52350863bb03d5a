#pragma once

// All a step may touch of what the student sees: the working grid, n and the mode, the log, the
// coefficient labels and Next. The lesson implements it in memory, and every front end draws
// what it holds; solver/memory_board.h is a plain one for the solver alone. Everything is read
// and written live: a step reads the cells and the parameters at the moment it needs them, and
// what it has written stays written when a later part of the step fails.

#include <cstddef>
#include <string>

#include "solver/row_operation.h"

namespace solver {

// A rectangle of cells, columns Left..Right and rows Top..Bottom. Bounds beyond the grid match
// no cell; (-1, -1, -1, -1) highlights nothing.
struct GridRect {
  int Left = -1;
  int Top = -1;
  int Right = -1;
  int Bottom = -1;
  friend bool operator==(const GridRect&, const GridRect&) = default;
};

class Board {
 public:
  virtual ~Board() = default;

  // The working grid, the only store of the matrix: cell (col, row) holds the coefficient of
  // variable col in equation row, column n the right-hand side. Texts are kept by (col, row)
  // whatever the size, so a cell outside the size keeps its text; a cell never written reads
  // as the empty text.
  virtual std::string cell(int col, int row) const = 0;
  virtual void setCell(int col, int row, const std::string& text) = 0;
  virtual void setColCount(int count) = 0;
  virtual void setRowCount(int count) = 0;
  // Shows the cells of rect highlighted.
  virtual void setSelection(const GridRect& rect) = 0;

  // The number of variables (kMinVariables..kMaxVariables) and the mode (true: approximate
  // decimals, false: exact fractions). The window locks both from Start to Cancel, but a step asks
  // every time.
  virtual int varCount() const = 0;
  virtual bool approximate() const = 0;
  // The number of equations m (1..10), read by Start only when any system is examined.
  virtual int equationCount() const = 0;

  // Appends a line to the log. A text with CR LF in it is several lines.
  virtual void addLine(const std::string& line) = 0;
  // Appends the header that opens a step; the log keeps the step in view from it on.
  virtual void addHeading(const std::string& text) = 0;

  // The labels beside rows 1, 2 and 3 of the working grid: showCoefficient sets the caption of
  // the label of that row and shows it; hideCoefficients hides all three, captions unchanged.
  virtual void showCoefficient(int row, const std::string& caption) = 0;
  virtual void hideCoefficients() = 0;

  virtual void setNextEnabled(bool enabled) = 0;

  // The lines from the last one written back to count lines before it stay in view with their
  // step: where the step is taller than the log, the log shows them whole rather than the step's
  // header (the values found at the end of a solution). A board without a view ignores it.
  virtual void keepInView(int count) = 0;

  // The log's length in lines.
  virtual std::size_t logLength() const = 0;

  // A row operation, told once the step has made it: the records of the lesson keep it as the
  // step acts, so that nothing works it out again from the cells afterwards.
  virtual void rowOperationMade(const RowOperation& operation) = 0;

 protected:
  Board() = default;
  Board(const Board&) = default;
  Board& operator=(const Board&) = default;
};

}  // namespace solver
