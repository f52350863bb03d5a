// Start, Next and the move to the next column: the frame every step runs in.

#include <algorithm>

#include "numbers/decimal.h"
#include "solver/limits.h"
#include "solver/solver.h"
#include "solver/zero_tolerance.h"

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
  // The count is kept in range by the window; the clamp only keeps the rows inside the grid.
  const int m = anySystem_ ? std::clamp(board_.equationCount(), kMinRows, kMaxRows) : n;
  board_.setColCount(n + 1);
  board_.setRowCount(m);
  // The copy is in the setting's arithmetic, which the solution takes once the copy has succeeded.
  const Arithmetic& arith = ArithmeticFor(Mode{board_.approximate(), Digits, lowestTerms_});
  for (int c = 0; c <= n; ++c) {
    for (int r = 0; r < m; ++r) {
      SetCell(c, r, arith.Entered(typed(c, r)));
    }
  }
  // Taken only once the copy has succeeded: a failed Start leaves the solver as it was.
  AnySystem = anySystem_;
  LowestTerms = lowestTerms_;
  Tolerance.clear();
  if (AnySystem) {
    EqCount = m;
    if (board_.approximate()) Tolerance = ZeroTolerance(m, n, TypedNorm(), Digits);
    State = NextInPass();  // a single equation has its only row to work from the start
  }
}

numbers::Extended Solver::TypedNorm() const {
  numbers::Extended largest;
  // A cell that does not read is left for the step that reads it to fail on, as it always has.
  for (int c = 0; c < VarCount(); ++c)
    for (int r = 0; r < EquationCount(); ++r)
      if (const auto value = numbers::TryReadDecimal(Cell(c, r)))
        largest = std::max(largest, numbers::Abs(*value));
  return largest;
}

void Solver::Reset() {
  StepNo = 0;
  State = StateCode::PivotSearch;
  CurCol = 0;
  CurRow = 0;
  Rank = 0;
  BasicCol = {};
  Expressed = {};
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
    case StateCode::LastRow: LastRowStep(); break;
    case StateCode::ZeroRows: ZeroRowsStep(); break;
    case StateCode::GeneralSystem: GeneralSystemStep(); break;
    case StateCode::Express: ExpressStep(); break;
    case StateCode::GeneralAnswer: GeneralAnswerStep(); break;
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
  if (AnySystem) BasicCol[static_cast<std::size_t>(CurRow)] = CurCol;
  ++CurCol;
  ++CurRow;
  if (AnySystem) {
    State = NextInPass();
    return;
  }
  // The last column needs no elimination: the next click writes the result.
  State = VarCount() == CurCol + 1 ? StateCode::Result : StateCode::PivotSearch;
}

}  // namespace solver
