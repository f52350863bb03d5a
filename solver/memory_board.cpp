#include "solver/memory_board.h"

#include <stdexcept>
#include <string_view>

namespace solver {

namespace {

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
  log.emplace_back(rest);
}

void MemoryBoard::showCoefficient(int row, const std::string& caption) {
  setCoefficient(row, caption, true);
}

std::string MemoryBoard::coefficientCaption(int row) const { return captions[labelIndex(row)]; }

bool MemoryBoard::coefficientShown(int row) const { return labelVisible[labelIndex(row)]; }

void MemoryBoard::setCoefficient(int row, const std::string& caption, bool shown) {
  captions[labelIndex(row)] = caption;
  labelVisible[labelIndex(row)] = shown;
}

std::optional<std::string> MemoryBoard::label(int row) const {
  const auto k = static_cast<std::size_t>(row - 1);
  if (!labelVisible.at(k)) return std::nullopt;
  return captions[k];
}

std::vector<std::string> MemoryBoard::row(int r) const {
  std::vector<std::string> texts;
  for (int c = 0; c < colCount; ++c) texts.push_back(cell(c, r));
  return texts;
}

}  // namespace solver
