// Start, Next and the move to the next column: the frame every step runs in.

#include <QString>

#include "app/Unit1.h"
#include "numbers/fraction.h"

int TForm1::VarCount() const { return UpDown1->position(); }

bool TForm1::Approximate() const { return CheckBox1->isChecked(); }

std::string TForm1::Cell(int col, int row) const {
  return StringGrid2->cell(col, row).toStdString();
}

void TForm1::SetCell(int col, int row, const std::string& text) {
  StringGrid2->setCell(col, row, QString::fromStdString(text));
}

void TForm1::Select(const controls::GridRect& rect) {
  SelRect = rect;
  StringGrid2->setSelectionRect(SelRect);
}

void TForm1::Log(const std::string& line) { Memo1->addLine(QString::fromStdString(line)); }

// The header opens the step in the log; the box keeps the step in view from it on.
void TForm1::StepHeader() {
  Memo1->addHeading(QString::fromStdString("\r\n= " + std::to_string(StepNo) + " ="));
}

void TForm1::Button2Click(QObject* Sender) {
  // A text still in an open cell editor was typed by the user: it is part of the system. (A
  // click on the button takes the focus and closes the editor anyway; a screen reader's press
  // does not.)
  StringGrid1->commitEdit();
  const int n = VarCount();
  StringGrid2->setColCount(n + 1);
  StringGrid2->setRowCount(n);
  // A cell that does not convert ends Start here, with the controls still unlocked.
  for (int c = 0; c <= n; ++c) {
    for (int r = 0; r < n; ++r) {
      const QString typed = StringGrid1->cell(c, r);
      StringGrid2->setCell(
          c, r,
          Approximate() ? typed
                        : QString::fromStdString(numbers::DecimalToFraction(typed.toStdString())));
    }
  }
  UpDown1->setEnabled(false);
  Button2->setEnabled(false);
  // Only the last rectangle is ever drawn: the input grid is left with no selected cell, also
  // after Cancel, until the user picks one.
  SelRect = {1, 1, 1, 1};
  StringGrid1->setSelectionRect(SelRect);
  SelRect = {-1, -1, -1, -1};
  StringGrid1->setSelectionRect(SelRect);
  StringGrid1->setEnabled(false);
  CheckBox1->setEnabled(false);
  Label2->setEnabled(false);
  Edit2->setEnabled(false);
  UpDown2->setEnabled(false);
  Button1->setEnabled(true);
  Button1Click(Sender);
}

void TForm1::Button1Click(QObject*) {
  ++StepNo;
  switch (State) {
    case 1: PivotSearchStep(); break;
    case 2: RowExchangeStep(); break;
    case 25: DivisionStep(); break;
    case 3: CoefficientStep(); break;
    case 4: AnnouncementStep(); break;
    case 5: RowOperationStep(); break;
    case 6: NextColumnStep(); break;
    case 7: ResultStep(); break;
    default: break;  // 8 after the last step: nothing left to do
  }
}

// A step that goes straight on into the next one gives back its number first, so that the
// chained steps of one click share a single step header.
void TForm1::ChainNext() {
  --StepNo;
  Button1Click(this);
}

void TForm1::NextColumnStep() {
  ++CurCol;
  ++CurRow;
  // The last column needs no elimination: the next click writes the result.
  State = VarCount() == CurCol + 1 ? 7 : 1;
}
