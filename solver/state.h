#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "controls/string_grid.h"

// What the solver keeps between two clicks; everything else lives as text in the working grid.
struct SolverState {
  std::int32_t StepNo = 0;  // shown in the step header; +1 on every entry into Next
  std::int32_t State = 0;   // code of the step the next Next runs: 1, 2, 25, 3, 4, 5, 6, 7, 8
  std::int32_t CurCol = 0;  // column being eliminated
  std::int32_t CurRow = 0;  // row receiving its pivot; always equal to CurCol
  std::uint8_t PivotRow = 0;
  std::uint8_t Digits = 0;  // decimals kept in approximate mode, 1..8
  // One slot per row: the elimination coefficient of that row, later the value of the variable
  // of that index. Exact texts can run to hundreds of digits, so a slot keeps its whole text.
  std::array<std::string, 10> Coef;
  controls::GridRect SelRect;
};
