// Bringing each column's pivot into place: search, row exchange and, in approximate mode, the
// division of the pivot row.

#include "solver/limits.h"
#include "solver/notation.h"
#include "solver/solver.h"

namespace solver {

std::uint8_t Solver::GetMax(std::uint8_t Col, std::uint8_t FirstRow) const {
  const int m = EquationCount();
  std::uint8_t best = FirstRow;
  // The pivot so far is the upper cell, converted first: of two unreadable cells the upper one
  // is named.
  for (int r = FirstRow + 1; r < m; ++r) {
    if (Arith().Exceeds(Cell(Col, r), Cell(Col, best))) best = static_cast<std::uint8_t>(r);
  }
  return best;
}

void Solver::PivotSearchStep() {
  State = StateCode::RowExchange;
  // Should the search fail on an unreadable cell, the next click must not exchange rows with a
  // pivot row left over from an earlier column or solution.
  PivotRow = static_cast<std::uint8_t>(CurRow);
  PivotRow = GetMax(static_cast<std::uint8_t>(CurCol), static_cast<std::uint8_t>(CurRow));
  // The largest magnitude is zero: no pivot, the unknown of the column is free.
  if (AnySystem && IsZero(Cell(CurCol, PivotRow))) {
    FreeColumnStep();
    return;
  }
  // A bottom past the last row any grid can have: all candidates down to the end.
  Select({CurCol, CurRow, CurCol, kMaxRows});
  StepHeader();
  const std::string C = std::to_string(CurCol + 1);
  Log(" В " + C + "-м столбце находим главный (максимальный) элемент:");
  Log("элемент " + CellName(CurCol, PivotRow) + " = " + Cell(CurCol, PivotRow));
}

void Solver::RowExchangeStep() {
  State = StateCode::Coefficients;
  Select({-1, -1, -1, -1});
  // The row that receives the pivot, named by its number.
  const std::string C = std::to_string(CurRow + 1);
  if (PivotRow == CurRow) {
    StepHeader();
    Log(" Т.к. главный элемент находится в " + C + "-й строке, то строку не изменяем.");
  } else {
    for (int i = 0; i <= VarCount(); ++i) {
      const std::string current = Cell(i, CurRow);
      SetCell(i, CurRow, Cell(i, PivotRow));
      SetCell(i, PivotRow, current);
    }
    board_.rowOperationMade({RowOperation::Kind::Exchange, CurRow, PivotRow, {}});
    StepHeader();
    Log(" Меняем строки " + C + " и " + std::to_string(PivotRow + 1) + " местами.");
  }
  if (Arith().DividesPivotRow(Cell(CurCol, CurRow))) State = StateCode::Division;
}

void Solver::DivisionStep() {
  State = StateCode::Coefficients;
  DividePivotRow();
  StepHeader();
  Log("Разделили " + std::to_string(CurRow + 1) + "-ю строку на главный элемент");
}

void Solver::DividePivotRow() {
  // The pivot text is taken once: the columns right of the pivot are divided by its old value
  // although the pivot cell itself has already become 1.
  const std::string P = Cell(CurCol, CurRow);
  for (int i = 0; i <= VarCount(); ++i)
    SetCell(i, CurRow, Arith().Quotient(Cell(i, CurRow), P, Digits));
  board_.rowOperationMade({RowOperation::Kind::Division, CurRow, CurRow, P});
}

}  // namespace solver
