#pragma once

// The step-by-step solver: Start, Next and the steps, on the working grid of a Board. It keeps
// only its state variables between clicks; the matrix stays as text in the board's cells.
// Failures are exceptions carrying the message, thrown where they are met; nothing is caught or
// undone here, so a failed click keeps everything it wrote before the failure.

#include <cstdint>
#include <functional>
#include <string>

#include "solver/arithmetic.h"
#include "solver/board.h"
#include "solver/state.h"

namespace solver {

class Solver : private SolverState {
 public:
  explicit Solver(Board& board);

  // The text of the typed cell (col, row).
  using TypedCell = std::function<std::string(int col, int row)>;

  // The solver's part of Start: sizes the working grid to n + 1 columns, then n rows, and
  // copies the typed cells column by column, unchanged in approximate mode and as fraction text
  // in exact mode (the mode is read for every cell). A cell that does not convert ends the copy
  // there. Locking the input and running the first Next are the window's part.
  // When any system is examined (SetAnySystem), the grid has m rows, m read from the board, and
  // the solution keeps the setting and m until the next Start; in approximate mode Start also
  // fixes the tolerance τ from the typed matrix (solver/zero_tolerance.h).
  void Start(const TypedCell& typed);

  // One click on Next: the step number goes up by one and the step of State runs.
  void Next();

  // The row of the largest magnitude in column Col from row FirstRow down to the last row (n - 1,
  // or m - 1 when any system is examined); of equal magnitudes the uppermost. Reads the cells in
  // row order, so that of two unreadable cells the upper one is named; changes nothing.
  std::uint8_t GetMax(std::uint8_t Col, std::uint8_t FirstRow) const;

  // Approximate mode: divides every cell of the pivot row by the pivot, rounded to Digits.
  void DividePivotRow();

  // Back to the ready state: step 0, state PivotSearch, column 0, no rank, no pivot columns and
  // no expressions. PivotRow, Digits, Coef and SelRect keep their values.
  void Reset();

  void SetDigits(std::uint8_t digits) { Digits = digits; }

  // Whether the next Start examines any system: m equations in n unknowns, free columns passed
  // over, zero rows, the ranks and the general solution. Off by default: then every step is the
  // square elimination, which fails on a zero pivot.
  void SetAnySystem(bool on) { anySystem_ = on; }
  bool anySystem() const { return anySystem_; }

  // Whether the next Start works exact mode's fractions in lowest terms (solver::Mode), the
  // typed cells' fractions included. Off by default; approximate mode ignores it.
  void SetLowestTerms(bool on) { lowestTerms_ = on; }
  bool lowestTerms() const { return lowestTerms_; }

  // Takes over every variable of another moment of a solution: a step back, or a step worked out
  // on a copy of the board before it is shown.
  void Restore(const SolverState& state) { static_cast<SolverState&>(*this) = state; }

  const SolverState& state() const { return *this; }

 private:
  // The steps, one per state code.
  void PivotSearchStep();
  void RowExchangeStep();
  void DivisionStep();
  void CoefficientStep();
  void AnnouncementStep();
  void RowOperationStep();
  void NextColumnStep();
  void ResultStep();
  void ChainNext();
  void StepHeader();

  // Any system (general_solution.cpp).
  void FreeColumnStep();
  void LastRowStep();
  void ZeroRowsStep();
  void GeneralSystemStep();
  void ExpressStep();
  void GeneralAnswerStep();
  // The step that follows once the pass stands at (CurCol, CurRow); the rank when it has ended.
  StateCode NextInPass();
  // The closing line of a solution with a single answer: the ranks and n compared.
  void UniqueSolutionRanks();
  void Ending();  // the end line and the credits
  // Whether a value is zero where any system decides zero: exactly, or in approximate mode
  // within the tolerance τ.
  bool IsZero(const std::string& text) const;
  // A cell IsZero has taken for zero: unless its value is exactly zero, the log says so and the
  // grid shows 0, the value every later step works with.
  void TakeAsZero(int col, int row);
  // ‖A‖ for τ: the largest magnitude of the coefficients as Start has copied them.
  numbers::Extended TypedNorm() const;
  bool IsBasic(int col) const;
  // Row `row` of the working grid as an equation in the log's notation (result.cpp).
  std::string EquationLine(int row) const;
  // The system the grid's first `rows` rows make, written between two rules.
  void LogSystem(int rows);
  std::string ExpressionText(int col) const;  // "x = 4/3 − 2·y", from Expressed

  int VarCount() const { return board_.varCount(); }
  // The rows of the working grid: m when any system is examined, n otherwise.
  int EquationCount() const { return AnySystem ? EqCount : VarCount(); }
  // The arithmetic of the mode the board is in now.
  const Arithmetic& Arith() const {
    return ArithmeticFor(Mode{board_.approximate(), Digits, LowestTerms});
  }
  std::string Cell(int col, int row) const { return board_.cell(col, row); }
  void SetCell(int col, int row, const std::string& text) { board_.setCell(col, row, text); }
  void Select(const GridRect& rect);  // SelRect onto the working grid
  void Log(const std::string& line) { board_.addLine(line); }

  Board& board_;
  bool anySystem_ = false;    // the setting; Start hands it to the solution
  bool lowestTerms_ = false;  // the same
};

}  // namespace solver
