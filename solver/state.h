#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "solver/board.h"
#include "solver/limits.h"

namespace solver {

// The code of the step the next Next runs. Every step but NextColumn sets its successor first,
// before any work that can fail, so a failed step is never run again; NextColumn sets it last.
// A step whose successor depends on what it reads sets the successor of a failure first and the
// one it has decided on after the reading. Any other value (0 before the first Cancel, 8 after
// the last step) runs nothing. Codes 9 to 13 are reached only when any system is examined.
enum class StateCode : std::int32_t {
  PivotSearch = 1,    // find the pivot of the current column and highlight the candidates
  RowExchange = 2,    // bring the pivot row up, or say that it is there already
  Division = 25,      // approximate mode: divide the pivot row by its pivot
  Coefficients = 3,   // the elimination coefficients, in the labels and the log
  Announcement = 4,   // announce the row operations and highlight the pivot row; chains on
  RowOperations = 5,  // clear the column below the pivot; chains on
  NextColumn = 6,     // move on to the next column, or to the result after the last but one
  Result = 7,         // the system, back substitution, the values and the closing lines
  Finished = 8,       // nothing left to do
  // Any system: m equations, rank and general solution.
  LastRow = 9,         // the last row: its pivot, or a free column, then the pass goes on or ends
  ZeroRows = 10,       // the rows whose coefficients are all zero: 0 = 0 crossed out, 0 = b fails
  GeneralSystem = 11,  // rank below n: the system, the basic and the free unknowns
  Express = 12,        // one basic unknown through the free ones, from the bottom row up
  GeneralAnswer = 13,  // the general, a particular and the basic solution, and the ranks
};

// A basic unknown expressed through the free ones: the constant and, for each free column, its
// coefficient, written as the cells are written. Slots of basic columns stay empty.
struct Expression {
  std::string constant;
  std::array<std::string, kMaxVariables> free;
};

// What the solver keeps between two clicks; everything else lives as text in the working grid.
struct SolverState {
  std::int32_t StepNo = 0;  // shown in the step header; +1 on every entry into Next
  StateCode State{};
  std::int32_t CurCol = 0;  // column being eliminated
  // Row receiving its pivot: equal to CurCol unless a free column has been passed over. After the
  // pass, the row whose basic unknown is expressed next.
  std::int32_t CurRow = 0;
  std::uint8_t PivotRow = 0;
  std::uint8_t Digits = 0;  // decimals kept in approximate mode, 1..8
  // One slot per row: the elimination coefficient of that row, later the value of the variable
  // of that index. Exact texts can run to hundreds of digits, so a slot keeps its whole text.
  std::array<std::string, kMaxRows> Coef;
  GridRect SelRect;  // the last rectangle handed to the working grid's selection

  // Any system: what Start took of the setting and the count of equations, and what the pass
  // found. With AnySystem false none of these is read and m is n.
  bool AnySystem = false;
  std::int32_t EqCount = 0;  // m, 1..10
  std::int32_t Rank = 0;     // the number of pivots, once the pass has ended
  // The pivot column of each pivot row 0..Rank-1: the basic unknowns; every other column is free.
  std::array<std::int32_t, kMaxRows> BasicCol{};
  // By column: the expression of each basic unknown expressed so far.
  std::array<Expression, kMaxVariables> Expressed;
  // In approximate mode, τ as the log shows it (solver/zero_tolerance.h): a value of at most τ
  // in magnitude is taken for zero. Fixed by Start from the typed matrix; empty in exact mode,
  // where only zero is zero.
  std::string Tolerance;
  // What Start took of the setting of lowest terms (solver::Mode): exact mode's fractions fully
  // reduced, the sign in the numerator.
  bool LowestTerms = false;
};

}  // namespace solver
