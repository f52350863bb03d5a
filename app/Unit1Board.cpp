// The main window draws the lesson's board: the working grid with its highlight, the coefficient
// labels, Next and the log, after every command, each control touched only where what it shows
// differs from what the lesson holds.

#include <QString>

#include "app/Unit1.h"

controls::Label* TForm1::coefficientLabel(int row) const {
  return this->*CoefficientLabels.at(static_cast<std::size_t>(row - 1));
}

void TForm1::draw() {
  const lesson::LessonBoard& board = lesson_.board();
  const lesson::WorkingGrid& grid = board.grid;
  // The grid's size first, as a step sizes it before it writes the cells; a cell outside the
  // size keeps its text, which the grid shows again when it grows back.
  const bool resized = grid.cols != drawn_.cols || grid.rows != drawn_.rows;
  if (grid.cols != drawn_.cols) StringGrid2->setColCount(grid.cols);
  if (grid.rows != drawn_.rows) StringGrid2->setRowCount(grid.rows);
  for (int c = 0; c < solver::kMaxColumns; ++c)
    for (int r = 0; r < solver::kMaxRows; ++r)
      if (grid.cell(c, r) != drawn_.cell(c, r))
        StringGrid2->setCell(c, r, QString::fromStdString(grid.cell(c, r)));
  // The highlight follows the size: the grid selects only the cells it has.
  const solver::GridRect& s = grid.selection;
  if (resized || s != drawn_.selection)
    StringGrid2->setSelectionRect({s.Left, s.Top, s.Right, s.Bottom});
  for (int row = 1; row <= solver::kCoefficientLabels; ++row) {
    const auto k = static_cast<std::size_t>(row - 1);
    if (grid.labels[k] == drawn_.labels[k]) continue;
    controls::Label* label = coefficientLabel(row);
    // A hidden label keeps the caption it had: the one it was made with, until a step shows one.
    if (grid.labels[k].shown) label->setCaption(QString::fromStdString(grid.labels[k].caption));
    label->setVisible(grid.labels[k].shown);
  }
  if (grid.nextEnabled != drawn_.nextEnabled) Button1->setEnabled(grid.nextEnabled);
  drawLog(board.log);
  drawn_ = grid;
}

// The log box keeps what was added to it: only the entries it has not had are added, in the
// order they were written, so that it keeps each step in view as it did when the step came.
void TForm1::drawLog(const lesson::Log& log) {
  if (log.cuts() != drawnCuts_) {
    Memo1->truncateLines(static_cast<int>(log.linesOf(log.cutTo())));
    drawnEntries_ = log.cutTo();
    drawnCuts_ = log.cuts();
  }
  for (; drawnEntries_ < log.entries().size(); ++drawnEntries_) {
    const lesson::LogEntry& entry = log.entries()[drawnEntries_];
    switch (entry.kind) {
      case lesson::LogEntry::Kind::Line: Memo1->addLine(QString::fromStdString(entry.text)); break;
      case lesson::LogEntry::Kind::Heading:
        Memo1->addHeading(QString::fromStdString(entry.text));
        break;
      case lesson::LogEntry::Kind::KeepInView: Memo1->keepInView(entry.count); break;
    }
  }
}
