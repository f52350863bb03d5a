#pragma once

// A student's written solution checked: a chain of matrices, each the one before it after some
// row operations, as a notebook holds them.
//
// Reading. The text of a system file (lesson/system_file.h: the same limit of bytes, UTF-8, the
// same line ends, cells split at tabs or «;», each cell as if typed), holding 2 to
// kChainMaxMatrices matrices one after another with one or more blank lines between them. Each
// matrix has 1 to 10 rows; the first row sets the cells of every row of every matrix (3 to 11: 2
// to 10 coefficients and the right-hand side), and every matrix has as many rows as the first.
// Each cell is read as exact mode reads a typed cell: a fraction, the decimal comma giving an
// exact one (0,5 is 1/2). Every fault throws numbers::Error with a Russian message naming the
// line, and nothing is checked:
//   the system file's messages for the bytes (size, UTF-8, control characters);
//   "В файле нет ни одной матрицы: нужно от 2 до 50, между матрицами пустая строка"
//   "В файле одна матрица (строки 1–3), а нужно от 2 до 50, между матрицами пустая строка"
//   "Строка 40: 51-я матрица, а матриц может быть не больше 50"
//   "Строка 12: 11-я строка матрицы 2, а строк в матрице может быть не больше 10"
//   "Строка 1: в ней 2 ячейки, а нужно от 3 до 11 (от 2 до 10 коэффициентов и правая часть);
//       ячейки разделяются табуляцией или «;»"
//   "Строка 6: в ней 3 ячейки, а в строке 1 — 4: во всех строках всех матриц поровну ячеек;
//       ячейки разделяются табуляцией или «;»"
//   "Строка 9: в матрице 3 две строки, а в матрице 1 — три: все матрицы одного размера"
//       (the line where the short matrix ends, or the long one's first extra row)
//   "Строка 5, ячейка 2: «1,2,3» — не число"
//
// Checking, exactly (GMP rationals, never a rounded value). Transition k → k+1 is right when
// matrix k + 1 has the row space of matrix k, which for matrices of one size is what a chain of
// row operations can make. A right transition is named by the elementary operation that explains
// it: «R₁ ↔ R₂», «R₂ ← 2·R₂», «R₂ ← R₂ / 3», «R₂ ← R₂ − 3·R₁», or several rows changed by
// multiples of one row, «R₂ ← R₂ − 3·R₁, R₃ ← R₃ + 2·R₁», as an elimination step makes them.
// The first wrong transition ends the check of transitions: its row, and where one cell explains
// it, that cell («[столбец , строка]», as the log names elements) and the value that makes it
// right. Then the last matrix: its echelon form and the answer read from it against the first
// matrix's exact solution (or the ranks, where there is no single solution).

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lesson {

inline constexpr std::size_t kChainMaxMatrices = 50;

// A matrix of the chain, row by row; the last column is the right-hand side.
using ChainMatrix = std::vector<std::vector<mpq_class>>;

// The matrices of a chain file; throws numbers::Error as described above.
std::vector<ChainMatrix> ReadSolutionChain(std::string_view bytes);

// The report on a chain read by ReadSolutionChain, one Russian line each.
std::vector<std::string> CheckSolutionChain(const std::vector<ChainMatrix>& chain);

// Both: the report on the chain in bytes; throws numbers::Error for a file that does not read.
std::vector<std::string> CheckSolutionFile(std::string_view bytes);

// The last line of a report on a chain without a fault.
inline constexpr std::string_view kSolutionRight = "Решение верно.";

}  // namespace lesson
