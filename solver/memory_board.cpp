/*
 * Backs the solver's board with plain arrays and a log vector; reading or writing a cell and
 * showing a label first check their position and throw std::out_of_range before anything changes.
 */
#include "solver/memory_board.h"

#include <stdexcept>
#include <string_view>

namespace solver {

namespace {

// The bounds are the largest grid's, not colCount and rowCount, so a cell outside the current size
// can still be read and written.
void checkCell(int col, int row) {
  if (col < 0 || col >= kMaxColumns || row < 0 || row >= kMaxRows)
    throw std::out_of_range("cell (" + std::to_string(col) + ", " + std::to_string(row) +
                            ") lies outside every grid of the window");
}

std::size_t labelIndex(int row) {
  if (row < 1 || row > kCoefficientLabels)
    throw std::out_of_range("no label beside row " + std::to_string(row));
  return static_cast<std::size_t>(row - 1);
}

}  // namespace

std::string MemoryBoard::cell(int col, int row) const {
  checkCell(col, row);
  return cells[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

void MemoryBoard::setCell(int col, int row, const std::string& text) {
  checkCell(col, row);
  cells[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] = text;
}

void MemoryBoard::addLine(const std::string& line) {
  std::string_view rest = line;
  for (std::size_t end; (end = rest.find("\r\n")) != std::string_view::npos;) {
    log.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end + 2);
  }
  // What is left is added even when empty: "" logs one empty line, and "a\r\n" logs "a" and "".
  log.emplace_back(rest);
}

void MemoryBoard::showCoefficient(int row, const std::string& caption) {
  captions[labelIndex(row)] = caption;
  labelVisible[labelIndex(row)] = true;
}

}  // namespace solver
