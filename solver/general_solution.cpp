// Any system: m equations in n unknowns. The pass passes over a column without a pivot, which
// makes its unknown free; the rows left without coefficients decide consistency; the rank decides
// between a single solution and the general one, whose basic unknowns are expressed through the
// free ones row by row from the bottom up.

#include <string>
#include <vector>

#include "numbers/extended.h"
#include "solver/notation.h"
#include "solver/solver.h"
#include "solver/terms.h"
#include "solver/zero_tolerance.h"

namespace solver {

namespace {

std::string Letter(int col) { return std::string(1, VarLetters[col]); }

std::string Numeral(int value) { return std::to_string(value); }

// "2–4", or "3" for a single row.
std::string RowRange(int first, int last) {
  return first == last ? Numeral(first) : Numeral(first) + "\u2013" + Numeral(last);
}

// Letters joined by ", ".
std::string LetterList(const std::vector<int>& cols) {
  std::string text;
  for (const int col : cols) text += (text.empty() ? "" : ", ") + Letter(col);
  return text;
}

// The theorem the consistency is decided by, as the course states it.
const char kKroneckerCapelli[] =
    "По теореме Кронекера — Капелли система линейных уравнений совместна тогда и только тогда, "
    "когда ранг её матрицы равен рангу расширенной матрицы.";

}  // namespace

bool Solver::IsZero(const std::string& text) const {
  const numbers::Extended magnitude = Arith().Magnitude(text);
  if (Tolerance.empty()) return magnitude == numbers::Extended{};
  return WithinTolerance(magnitude, Tolerance);
}

void Solver::TakeAsZero(int col, int row) {
  const std::string text = Cell(col, row);
  if (Arith().Magnitude(text) == numbers::Extended{}) return;
  Log(TakenAsZeroLine(col, row, text, Tolerance));
  SetCell(col, row, "0");
}

bool Solver::IsBasic(int col) const {
  for (int k = 0; k < Rank; ++k)
    if (BasicCol[static_cast<std::size_t>(k)] == col) return true;
  return false;
}

StateCode Solver::NextInPass() {
  if (CurCol < VarCount() && CurRow < EqCount)
    return CurRow == EqCount - 1 ? StateCode::LastRow : StateCode::PivotSearch;
  // The rows or the columns have run out: every row above holds a pivot.
  Rank = CurRow;
  if (Rank < EqCount) return StateCode::ZeroRows;
  return Rank == VarCount() ? StateCode::Result : StateCode::GeneralSystem;
}

// Within the click of a pivot search or of the last row, once its candidates have read as zero.
void Solver::FreeColumnStep() {
  const int col = CurCol;
  const int row = CurRow;
  ++CurCol;
  State = NextInPass();
  Select({col, row, col, kMaxRows});
  StepHeader();
  const std::string C = Numeral(col + 1);
  if (row == EqCount - 1)
    Log(" Элемент " + C + "-го столбца в строке " + Numeral(row + 1) +
        ", последней, равен нулю: главного элемента нет.");
  else
    Log(" Все элементы " + C + "-го столбца в строках " + RowRange(row + 1, EqCount) +
        " равны нулю: главного элемента нет.");
  for (int r = row; r < EqCount; ++r) TakeAsZero(col, r);
  // Free it is only in a consistent system: the zero rows decide that after the pass.
  Log("Значит, " + Letter(col) + " не базисное неизвестное: если система окажется совместной, " +
      Letter(col) + " будет свободным.");
  if (CurCol < VarCount())
    Log("Делить не на что, столбец пропускаем: переходим к следующему столбцу (" +
        Numeral(CurCol + 1) + "-му), текущей остаётся строка " + Numeral(row + 1) + ".");
  else
    Log("Делить не на что, столбец пропускаем; это был последний столбец.");
}

// The last row has a single candidate and nothing below it to clear: a non-zero one is its pivot
// and the system is written in the same click, as the square elimination writes it after its
// last column; a zero one makes the column free.
void Solver::LastRowStep() {
  // Should the cell fail to read, the next click writes the system, which meets it again.
  BasicCol[static_cast<std::size_t>(CurRow)] = CurCol;
  Rank = CurRow + 1;
  State = Rank == VarCount() ? StateCode::Result : StateCode::GeneralSystem;
  if (IsZero(Cell(CurCol, CurRow))) {
    FreeColumnStep();
    return;
  }
  ChainNext();
}

void Solver::ZeroRowsStep() {
  // A cell that fails to read ends the solution, as a failure of the closing step does.
  State = StateCode::Finished;
  board_.setNextEnabled(false);
  const int n = VarCount();
  const int m = EqCount;
  // Below the pivot rows only zeros are left of the coefficients: each row is 0 = b.
  // Every cell is read before anything is written: a cell that fails to read fails the step
  // with the grid and the log as they were.
  std::vector<bool> zeroRow;
  std::vector<bool> zeroRight;
  for (int j = Rank; j < m; ++j) {
    bool zero = true;
    for (int i = 0; i < n && zero; ++i) zero = IsZero(Cell(i, j));
    zeroRow.push_back(zero);
    zeroRight.push_back(zero && IsZero(Cell(n, j)));
  }
  Select({0, Rank, n, m - 1});
  StepHeader();
  Log("Прямой ход завершён. " + std::string(m - Rank == 1 ? "В строке " : "В строках ") +
      RowRange(Rank + 1, m) + " все коэффициенты при неизвестных равны нулю:");
  bool contradiction = false;
  for (int j = Rank; j < m; ++j) {
    const auto k = static_cast<std::size_t>(j - Rank);
    if (!zeroRow[k]) continue;
    for (int i = 0; i < n; ++i) TakeAsZero(i, j);
    if (zeroRight[k]) {
      TakeAsZero(n, j);
      Log("Строка " + Numeral(j + 1) + ": " + Unbroken("0 = " + Cell(n, j)) +
          " — верно при любых значениях неизвестных; это уравнение вычёркиваем из системы (в "
          "таблице строка остаётся).");
    } else {
      contradiction = true;
      Log("Строка " + Numeral(j + 1) + ": " + Unbroken("0 = " + Cell(n, j)) +
          " — неверно ни при каких значениях неизвестных.");
    }
  }
  const std::string r = Numeral(Rank);
  if (contradiction) {
    Log("Ранг матрицы системы " + Unbroken("rang A = " + r) +
        " (столько в ней ненулевых строк); в расширенной матрице ненулевая и строка " +
        Unbroken("0 = b") + ", где " + Unbroken("b ≠ 0") +
        " (все такие строки пропорциональны), поэтому " +
        Unbroken("rang Ā = " + Numeral(Rank + 1)) + ".");
    Log(kKroneckerCapelli);
    Log("Здесь " + Unbroken("rang A = " + r + " ≠ rang Ā = " + Numeral(Rank + 1)) +
        ", поэтому система несовместна: решений нет.");
    board_.keepInView(3);
    Ending();
    return;
  }
  Log("Ранг матрицы системы " + Unbroken("rang A = " + r) + " равен рангу расширенной матрицы " +
      Unbroken("rang Ā = " + r) + ": ненулевых строк в них поровну.");
  Log(kKroneckerCapelli);
  Log("Здесь ранги равны, поэтому система совместна.");
  State = Rank == n ? StateCode::Result : StateCode::GeneralSystem;
  board_.setNextEnabled(true);
}

void Solver::GeneralSystemStep() {
  State = Rank > 0 ? StateCode::Express : StateCode::GeneralAnswer;
  // Back substitution starts from the last pivot row.
  if (Rank > 0) {
    CurRow = Rank - 1;
    CurCol = BasicCol[static_cast<std::size_t>(CurRow)];
  }
  const int n = VarCount();
  std::vector<int> basic;
  std::vector<int> free;
  for (int i = 0; i < n; ++i) (IsBasic(i) ? basic : free).push_back(i);
  Select({-1, -1, -1, -1});
  StepHeader();
  LogSystem(Rank);
  if (basic.empty()) {
    Log("Уравнений не осталось: все неизвестные свободные.");
    return;
  }
  // Without zero rows no step has said the system is consistent, and the free unknowns are
  // named only in a consistent one.
  if (Rank == EqCount)
    Log("В каждой строке есть главный элемент, поэтому " +
        Unbroken("rang A = rang Ā = " + Numeral(Rank)) + ": система совместна.");
  Log((basic.size() == 1 ? "Базисное неизвестное (при главном элементе): "
                         : "Базисные неизвестные (при главных элементах): ") +
      LetterList(basic) + ".");
  Log((free.size() == 1 ? "Свободное неизвестное: " : "Свободные неизвестные: ") +
      LetterList(free) +
      (free.size() == 1 ? " — ему можно придавать любые значения."
                        : " — им можно придавать любые значения."));
  Log("Обратный ход: выражаем базисные неизвестные через свободные, начиная с последнего "
      "уравнения.");
}

void Solver::ExpressStep() {
  const int j = CurRow;
  const int p = CurCol;
  const int n = VarCount();
  if (j > 0) {
    State = StateCode::Express;
    CurRow = j - 1;
    CurCol = BasicCol[static_cast<std::size_t>(CurRow)];
  } else {
    State = StateCode::GeneralAnswer;
  }
  Select({0, j, n, j});
  // x(p) = (b − Σ a(i)·x(i)) ÷ a(p) over the columns right of the pivot, in the arithmetic of
  // back substitution: the constant takes the basic unknowns' constants, each free unknown's
  // coefficient starts from −a(f) and takes the basic unknowns' coefficients of that free one.
  const Arithmetic& arith = Arith();
  const std::string pivot = Cell(p, j);
  std::vector<int> substituted;
  Expression e;
  // The first pass subtracts zero, as back substitution does: it rounds or reduces b.
  RunningValue running = arith.SubtractProduct({Cell(n, j)}, pivot, "0", Digits);
  for (int i = p + 1; i < n; ++i) {
    if (!IsBasic(i)) continue;
    const std::string a = Cell(i, j);
    if (a != "0") substituted.push_back(i);
    running =
        arith.SubtractProduct(running, a, Expressed[static_cast<std::size_t>(i)].constant, Digits);
  }
  e.constant = arith.Solution(running, pivot, Digits);
  for (int f = 0; f < n; ++f) {
    if (IsBasic(f)) continue;
    std::string& slot = e.free[static_cast<std::size_t>(f)];
    // A free unknown left of the pivot has a zero in this row and in every row below.
    if (f < p) {
      slot = "0";
      continue;
    }
    RunningValue k = arith.SubtractProduct({"0"}, Cell(f, j), "1", Digits);
    for (int i = p + 1; i < n; ++i) {
      if (!IsBasic(i)) continue;
      k = arith.SubtractProduct(
          k, Cell(i, j), Expressed[static_cast<std::size_t>(i)].free[static_cast<std::size_t>(f)],
          Digits);
    }
    slot = arith.Solution(k, pivot, Digits);
  }
  Expressed[static_cast<std::size_t>(p)] = e;
  StepHeader();
  Log(" Из " + Numeral(j + 1) + "-го уравнения выражаем базисное неизвестное " + Letter(p) + ":");
  Log(EquationLine(j));
  if (!substituted.empty())
    Log(std::string(substituted.size() == 1 ? "Подставляем найденное выше выражение для "
                                            : "Подставляем найденные выше выражения для ") +
        LetterList(substituted) + ":");
  Log(ExpressionText(p));
}

std::string Solver::ExpressionText(int col) const {
  const Expression& e = Expressed[static_cast<std::size_t>(col)];
  // A constant of 0 is written only where no free unknown follows it: "x = −2·y", "x = 0".
  const bool constant = e.constant != "0";
  std::string terms;
  for (int f = 0; f < VarCount(); ++f)
    if (!IsBasic(f))
      terms += Term(e.free[static_cast<std::size_t>(f)], Letter(f), !constant && terms.empty(),
                    kProductTerms);
  return Letter(col) + " = " + (constant || terms.empty() ? e.constant + terms : terms);
}

void Solver::GeneralAnswerStep() {
  State = StateCode::Finished;
  board_.setNextEnabled(false);
  // The answer is the whole system's: no row of the grid stays highlighted.
  Select({-1, -1, -1, -1});
  const int n = VarCount();
  const Arithmetic& arith = Arith();
  std::vector<int> basic;
  std::vector<int> free;
  for (int i = 0; i < n; ++i) (IsBasic(i) ? basic : free).push_back(i);
  // The free unknowns at 1 and at 0: each basic unknown is its constant plus its coefficients.
  std::string particular;
  std::string basicSolution;
  std::string ones;
  std::string zeros;
  for (int i = 0; i < n; ++i) {
    std::string one = "1";
    std::string zero = "0";
    if (IsBasic(i)) {
      const Expression& e = Expressed[static_cast<std::size_t>(i)];
      RunningValue sum{e.constant};
      for (const int f : free)
        sum = arith.SubtractProduct(sum, e.free[static_cast<std::size_t>(f)], "-1", Digits);
      one = sum.text;
      zero = e.constant;
    } else {
      ones += (ones.empty() ? "" : ", ") + Letter(i) + " = 1";
      zeros += (zeros.empty() ? "" : ", ") + Letter(i) + " = 0";
    }
    particular += (particular.empty() ? "" : ", ") + Letter(i) + " = " + one;
    basicSolution += (basicSolution.empty() ? "" : ", ") + Letter(i) + " = " + zero;
  }
  StepHeader();
  const std::size_t first = board_.logLength();
  if (basic.empty()) {
    Log("Общее решение: " + LetterList(free) + " — любые числа.");
  } else {
    Log("Общее решение:");
    for (const int p : basic) Log(ExpressionText(p) + ",");
    Log("где " + LetterList(free) + (free.size() == 1 ? " — любое число." : " — любые числа."));
  }
  Log("Частное решение (при " + ones + "): " + particular + ".");
  Log("Базисное решение (при " + zeros + "): " + basicSolution + ".");
  // No letter n for the count of unknowns: the fifth unknown is called n.
  const std::string r = Numeral(Rank);
  Log("Ранг матрицы системы равен рангу расширенной матрицы и меньше числа неизвестных: " +
      Unbroken("rang A = rang Ā = " + r + " < " + Numeral(n)) +
      ", поэтому система совместна и имеет бесконечно много решений; свободных неизвестных: "
      "число неизвестных минус ранг, " +
      Unbroken(Numeral(n) + " − " + r + " = " + Numeral(n - Rank)) + ".");
  board_.keepInView(static_cast<int>(board_.logLength() - first));
  Ending();
}

void Solver::UniqueSolutionRanks() {
  Log("Ранг матрицы системы равен рангу расширенной матрицы и числу неизвестных: " +
      Unbroken("rang A = rang Ā = " + Numeral(VarCount())) +
      ", поэтому система совместна и имеет единственное решение" +
      (Rank < EqCount ? " (вычеркнутые уравнения " + Unbroken("0 = 0") + " этого не меняют)."
                      : std::string(".")));
  board_.keepInView(VarCount() + 2);
}

}  // namespace solver
