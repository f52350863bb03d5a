// The last step: the triangular system as equations, back substitution and the closing report.

#include <utility>

#include "numbers/decimal.h"
#include "numbers/fraction.h"
#include "solver/solver.h"
#include "solver/terms.h"

namespace solver {

using numbers::Extended;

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

void Solver::ResultStep() {
  State = StateCode::Finished;
  board_.setNextEnabled(false);
  StepHeader();
  Log("Теперь из полученной расширенной матрицы составляем систему уравнений:");
  Log("------------------");
  const int n = VarCount();
  for (int j = 0; j < n; ++j) {
    std::string line;
    for (int i = 0; i < n; ++i) line += TermToStr(Cell(i, j), i, Approximate());
    line += " = " + Cell(n, j);
    if (line.starts_with(" + ")) line.erase(0, 3);
    Log(line);
  }
  Log("------------------");

  for (std::string& slot : Coef) slot = "0";
  for (int j = n - 1; j >= 0; --j) {
    std::string running = Cell(n, j);
    // In approximate mode the division below takes the running value's double, not its text
    // read anew.
    double runningValue = 0;
    // The first pass (i = j), which always runs, subtracts the zero still in the slot: it only
    // rounds or reduces the right-hand side.
    for (int i = j; i < n; ++i) {
      if (Approximate()) {
        const Extended cell = numbers::ReadDecimal(Cell(i, j));  // the cell before the slot
        const Extended product = numbers::Mul(cell, numbers::ReadDecimal(Coef[i]));
        const Extended difference = numbers::Sub(numbers::ReadDecimal(running), product);
        numbers::Rounded rounded = numbers::RoundResult(difference, Digits);
        running = std::move(rounded.text);
        runningValue = rounded.value;
      } else {
        numbers::Integer num, den;
        numbers::MulFraction(Cell(i, j), Coef[i], num, den);
        const std::string product = numbers::FractionToStr(num, den);
        numbers::SubFraction(running, product, num, den);
        running = numbers::FractionToStr(num, den);
      }
    }
    if (Approximate()) {
      const Extended quotient = numbers::Div(runningValue, numbers::ReadDecimal(Cell(j, j)));
      Coef[j] = numbers::RoundResult(quotient, Digits).text;
    } else {
      numbers::Integer num, den;
      numbers::DivFraction(running, Cell(j, j), num, den);
      Coef[j] = numbers::FractionToStr(num, den);
    }
  }

  Log("Из системы находим:");
  for (int i = n - 1; i >= 0; --i) Log(std::string(1, VarLetters[i]) + " = " + Coef[i]);
  // The values are what the whole solution was for: they stay in view, also where the step is
  // taller than the log and its header has to scroll off.
  board_.keepInView(n + 1);
  Log("");
  Log("         КОНЕЦ РЕШЕНИЯ!");
  for (const std::string& line : kCredits) Log(line);
}

}  // namespace solver
