/*
 * Puts the solver's writes into plain memory: cell texts and labels go to the grid, while lines,
 * headings and keep-in-view marks become log entries. The log holds the entries and the lines they
 * split into, tied by the index of each entry's first line, so cutting by entries also drops their
 * lines. A bad cell or label row throws before anything is written.
 */
#include "lesson/lesson_board.h"

#include <stdexcept>
#include <string_view>

namespace lesson {

namespace {

// A cell outside every grid is a fault of the program, never of the input.
void checkCell(int col, int row) {
  if (col < 0 || col >= solver::kMaxColumns || row < 0 || row >= solver::kMaxRows)
    throw std::out_of_range("cell (" + std::to_string(col) + ", " + std::to_string(row) +
                            ") lies outside every grid");
}

std::size_t labelIndex(int row) {
  if (row < 1 || row > solver::kCoefficientLabels)
    throw std::out_of_range("no label beside row " + std::to_string(row));
  return static_cast<std::size_t>(row - 1);
}

}  // namespace

std::vector<std::string> WorkingGrid::row(int r) const {
  std::vector<std::string> texts;
  for (int c = 0; c < cols; ++c) texts.push_back(cell(c, r));
  return texts;
}

void Log::add(LogEntry entry) {
  // Recorded for KeepInView too, though it makes no line, so that firstLines_ and entries_ share
  // indexes.
  firstLines_.push_back(lines_.size());
  if (entry.kind != LogEntry::Kind::KeepInView) {
    std::string_view rest = entry.text;
    for (std::size_t end; (end = rest.find("\r\n")) != std::string_view::npos;) {
      lines_.emplace_back(rest.substr(0, end));
      rest.remove_prefix(end + 2);
    }
    lines_.emplace_back(rest);
  }
  // Moved only now, since rest views entry.text during the split.
  entries_.push_back(std::move(entry));
}

void Log::cut(std::size_t count) {
  if (count < entries_.size()) {
    // Read before firstLines_ shrinks. With entries "a\r\nb" and "c", firstLines_ is {0, 2}, so
    // cut(1) leaves two lines.
    lines_.resize(firstLines_[count]);
    firstLines_.resize(count);
    entries_.resize(count);
  }
  ++cuts_;
  cutTo_ = entries_.size();
}

std::string LessonBoard::cell(int col, int row) const {
  checkCell(col, row);
  return grid.cell(col, row);
}

void LessonBoard::setCell(int col, int row, const std::string& text) {
  // The indexing below is unchecked, and a negative col would cast to a huge index.
  checkCell(col, row);
  grid.cells[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] = text;
}

void LessonBoard::addLine(const std::string& line) { log.add({LogEntry::Kind::Line, line, 0}); }

void LessonBoard::addHeading(const std::string& text) {
  log.add({LogEntry::Kind::Heading, text, 0});
}

void LessonBoard::keepInView(int count) { log.add({LogEntry::Kind::KeepInView, {}, count}); }

void LessonBoard::showCoefficient(int row, const std::string& caption) {
  grid.labels[labelIndex(row)] = {caption, true};
}

void LessonBoard::hideCoefficients() {
  for (CoefficientLabel& label : grid.labels) label.shown = false;
}

}  // namespace lesson
