#pragma once

// The sizes every part of the program agrees on: the window's spins, the grids, the solver's
// slots, the files, the variants and the handout.

namespace solver {

// Variables of a system: the range of the window's spin.
inline constexpr int kMinVariables = 2;
inline constexpr int kMaxVariables = 10;
// The largest working grid: a row per equation, a column per variable and the right-hand side.
// A system of any shape may have a single equation: the range of the window's count of equations.
inline constexpr int kMinRows = 1;
inline constexpr int kMaxRows = kMaxVariables;
inline constexpr int kMaxColumns = kMaxVariables + 1;
// Decimals kept in approximate mode: the range of the digits spin.
inline constexpr int kMinDigits = 1;
inline constexpr int kMaxDigits = 8;
// The coefficient labels beside the working grid's rows 1, 2 and 3, counted from 0: row 0 is the
// first pivot row and needs none, and the coefficients of lower rows have no label.
inline constexpr int kCoefficientLabels = 3;

}  // namespace solver
