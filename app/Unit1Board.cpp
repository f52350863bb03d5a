// The main window as the solver's board: the working grid, the variable spin, the mode box, the
// log, the coefficient labels and Next, each read or written the moment a step asks.

#include <QString>

#include "app/Unit1.h"

std::string TForm1::cell(int col, int row) const {
  return StringGrid2->cell(col, row).toStdString();
}

void TForm1::setCell(int col, int row, const std::string& text) {
  StringGrid2->setCell(col, row, QString::fromStdString(text));
}

void TForm1::setColCount(int count) { StringGrid2->setColCount(count); }

void TForm1::setRowCount(int count) { StringGrid2->setRowCount(count); }

void TForm1::setSelection(const solver::GridRect& rect) {
  StringGrid2->setSelectionRect({rect.Left, rect.Top, rect.Right, rect.Bottom});
}

int TForm1::varCount() const { return UpDown1->position(); }

bool TForm1::approximate() const { return CheckBox1->isChecked(); }

int TForm1::equationCount() const { return equations(); }

void TForm1::addLine(const std::string& line) { Memo1->addLine(QString::fromStdString(line)); }

// The header opens the step in the log; the box keeps the step in view from it on.
void TForm1::addHeading(const std::string& text) {
  Memo1->addHeading(QString::fromStdString(text));
}

void TForm1::showCoefficient(int row, const std::string& caption) {
  setCoefficient(row, caption, true);
}

void TForm1::hideCoefficients() {
  for (controls::Label* TForm1::*label : CoefficientLabels) (this->*label)->setVisible(false);
}

void TForm1::setNextEnabled(bool enabled) { Button1->setEnabled(enabled); }

void TForm1::keepInView(int count) { Memo1->keepInView(count); }

int TForm1::gridColCount() const { return StringGrid2->colCount(); }

int TForm1::gridRowCount() const { return StringGrid2->rowCount(); }

solver::GridRect TForm1::gridSelection() const {
  const controls::GridRect rect = StringGrid2->selectionRect();
  return {rect.Left, rect.Top, rect.Right, rect.Bottom};
}

controls::Label* TForm1::coefficientLabel(int row) const {
  return this->*CoefficientLabels.at(static_cast<std::size_t>(row - 1));
}

std::string TForm1::coefficientCaption(int row) const {
  return coefficientLabel(row)->caption().toStdString();
}

// Hidden, not merely unseen: the window itself may be minimised.
bool TForm1::coefficientShown(int row) const { return !coefficientLabel(row)->isHidden(); }

void TForm1::setCoefficient(int row, const std::string& caption, bool shown) {
  controls::Label* label = coefficientLabel(row);
  label->setCaption(QString::fromStdString(caption));
  label->setVisible(shown);
}

bool TForm1::isNextEnabled() const { return Button1->isEnabled(); }

std::size_t TForm1::logLength() const { return static_cast<std::size_t>(Memo1->lineCount()); }

std::string TForm1::logLine(std::size_t index) const {
  return Memo1->line(static_cast<int>(index)).toStdString();
}

void TForm1::truncateLog(std::size_t length) { Memo1->truncateLines(static_cast<int>(length)); }
