// Start, Next and the move to the next column: the frame every step runs in.

#include "solver/solver.h"

namespace solver {

Solver::Solver(Board& board) : board_(board) {}

void Solver::Select(const GridRect& rect) {
  SelRect = rect;
  board_.setSelection(SelRect);
}

// The header opens the step in the log: an empty line, then "= step =".
void Solver::StepHeader() { board_.addHeading("\r\n= " + std::to_string(StepNo) + " ="); }

void Solver::Start(const TypedCell& typed) {
  const int n = VarCount();
  board_.setColCount(n + 1);
  board_.setRowCount(n);
  for (int c = 0; c <= n; ++c) {
    for (int r = 0; r < n; ++r) {
      SetCell(c, r, Arith().Entered(typed(c, r)));
    }
  }
}

void Solver::Reset() {
  StepNo = 0;
  State = StateCode::PivotSearch;
  CurCol = 0;
  CurRow = 0;
}

void Solver::Next() {
  ++StepNo;
  switch (State) {
    case StateCode::PivotSearch: PivotSearchStep(); break;
    case StateCode::RowExchange: RowExchangeStep(); break;
    case StateCode::Division: DivisionStep(); break;
    case StateCode::Coefficients: CoefficientStep(); break;
    case StateCode::Announcement: AnnouncementStep(); break;
    case StateCode::RowOperations: RowOperationStep(); break;
    case StateCode::NextColumn: NextColumnStep(); break;
    case StateCode::Result: ResultStep(); break;
    default: break;  // Finished after the last step: nothing left to do
  }
}

// A step that goes straight on into the next one gives back its number first, so that the
// chained steps of one click share a single step header.
void Solver::ChainNext() {
  --StepNo;
  Next();
}

void Solver::NextColumnStep() {
  ++CurCol;
  ++CurRow;
  // The last column needs no elimination: the next click writes the result.
  State = VarCount() == CurCol + 1 ? StateCode::Result : StateCode::PivotSearch;
}

}  // namespace solver
