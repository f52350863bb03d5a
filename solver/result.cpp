// The last step: the triangular system as equations, back substitution and the closing report.

#include "solver/solver.h"
#include "solver/terms.h"

namespace solver {

namespace {

// The name, web and mail lines are the program's own: they name no person and no address. Their
// blanks are counted so that each line ends under the frame's last "#" in the window font, inside
// the width of the log.
const std::string kFrame(25, '#');
const std::string kCredits[] = {
    kFrame,
    "#         Автор программы       #",
    "#   Команда Gauss Stepper   #",
    "#" + std::string(54, ' ') + "#",
    "#   Сайт: репозиторий кода   #",
    "#      Почта: трекер задач      #",
    kFrame,
};

}  // namespace

std::string Solver::EquationLine(int row) const {
  const int n = VarCount();
  std::string line;
  for (int i = 0; i < n; ++i)
    line += TermToStr(Cell(i, row), i, board_.approximate(), line.empty());
  return line + " = " + Cell(n, row);
}

void Solver::LogSystem(int rows) {
  Log("Теперь из полученной расширенной матрицы составляем систему уравнений:");
  Log("------------------");
  for (int j = 0; j < rows; ++j) Log(EquationLine(j));
  Log("------------------");
}

void Solver::ResultStep() {
  State = StateCode::Finished;
  board_.setNextEnabled(false);
  if (AnySystem) Select({-1, -1, -1, -1});  // the crossed-out rows are no longer highlighted
  StepHeader();
  const int n = VarCount();
  LogSystem(n);

  for (std::string& slot : Coef) slot = "0";
  for (int j = n - 1; j >= 0; --j) {
    RunningValue running{Cell(n, j)};
    // The first pass (i = j), which always runs, subtracts the zero still in the slot: it only
    // rounds or reduces the right-hand side, and leaves the value the division takes.
    for (int i = j; i < n; ++i)
      running = Arith().SubtractProduct(running, Cell(i, j), Coef[i], Digits);
    Coef[j] = Arith().Solution(running, Cell(j, j), Digits);
  }

  Log("Из системы находим:");
  for (int i = n - 1; i >= 0; --i) Log(std::string(1, VarLetters[i]) + " = " + Coef[i]);
  // The values are what the whole solution was for: they stay in view, also where the step is
  // taller than the log and its header has to scroll off.
  board_.keepInView(n + 1);
  if (AnySystem) UniqueSolutionRanks();
  Ending();
}

void Solver::Ending() {
  Log("");
  Log("         КОНЕЦ РЕШЕНИЯ!");
  for (const std::string& line : kCredits) Log(line);
}

}  // namespace solver
