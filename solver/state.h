#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "solver/board.h"
#include "solver/limits.h"

namespace solver {

// The code of the step the next Next runs. Every step but NextColumn sets its successor first,
// before any work that can fail, so a failed step is never run again; NextColumn sets it last.
// Any other value (0 before the first Cancel, 8 after the last step) runs nothing.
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
};

// What the solver keeps between two clicks; everything else lives as text in the working grid.
struct SolverState {
  std::int32_t StepNo = 0;  // shown in the step header; +1 on every entry into Next
  StateCode State{};
  std::int32_t CurCol = 0;  // column being eliminated
  std::int32_t CurRow = 0;  // row receiving its pivot; always equal to CurCol
  std::uint8_t PivotRow = 0;
  std::uint8_t Digits = 0;  // decimals kept in approximate mode, 1..8
  // One slot per row: the elimination coefficient of that row, later the value of the variable
  // of that index. Exact texts can run to hundreds of digits, so a slot keeps its whole text.
  std::array<std::string, kMaxRows> Coef;
  GridRect SelRect;  // the last rectangle handed to the working grid's selection
};

}  // namespace solver
