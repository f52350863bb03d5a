// Clearing the column below the pivot: the coefficients, the announcement and the row operations.

#include "solver/limits.h"
#include "solver/solver.h"

namespace solver {

void Solver::CoefficientStep() {
  State = StateCode::Announcement;
  for (std::string& slot : Coef) slot.clear();
  const int m = EquationCount();
  for (int i = CurRow + 1; i < m; ++i) {
    Coef[i] = Arith().Coefficient(Cell(CurCol, i), Cell(CurCol, CurRow), Digits);
  }
  // Rows 1 to kCoefficientLabels have a label; one whose coefficient is "0" keeps its caption and
  // stays hidden.
  for (int k = 1; k <= kCoefficientLabels; ++k) {
    if (!Coef[k].empty() && Coef[k] != "0") board_.showCoefficient(k, Coef[k]);
  }
  StepHeader();
  Log("Находим коэффициенты, чтобы получить нули в " + std::to_string(CurCol + 1) + "-м столбце:");
  for (std::size_t s = 0; s < Coef.size(); ++s) {
    if (!Coef[s].empty() && Coef[s] != "0") Log("k[" + std::to_string(s + 1) + "] = " + Coef[s]);
  }
}

void Solver::AnnouncementStep() {
  State = StateCode::RowOperations;
  // Only the last rectangle of a click is ever drawn, so the passing (1, 1, 1, 1) is never seen:
  // the working grid shows the whole pivot row highlighted, right-hand side included.
  Select({1, 1, 1, 1});
  Select({0, CurRow, VarCount(), CurRow});
  StepHeader();
  Log("Умножаем строку с главным элементом на коэффициент и прибавляем эту строку к остальным "
      "строкам.");
  ChainNext();
}

void Solver::RowOperationStep() {
  State = StateCode::NextColumn;
  board_.hideCoefficients();
  // Only the last rectangle is ever drawn: the working grid is left with no highlighted cell.
  Select({1, 1, 1, 1});
  Select({-1, -1, -1, -1});
  const int n = VarCount();
  const int m = EquationCount();
  for (int j = CurRow + 1; j < m; ++j) {
    for (int i = 0; i <= n; ++i) {
      SetCell(i, j, Arith().AddMultiple(Cell(i, j), Coef[j], Cell(i, CurRow), Digits));
    }
    // A row whose coefficient is 0 is computed like the others but left unchanged: no operation
    // a teacher would write.
    if (!Coef[j].empty() && Coef[j] != "0")
      board_.rowOperationMade({RowOperation::Kind::AddMultiple, j, CurRow, Coef[j]});
  }
  ChainNext();
}

}  // namespace solver
