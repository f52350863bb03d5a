/*
 * Copies equations between rows of cell texts and the board's typed cells, indexed column first,
 * then row.
 */
#include "lesson/typed_system.h"

#include <iterator>

#include "lesson/sample_system.h"

namespace lesson {

SystemRows TypedRows(const solver::MemoryBoard& board) {
  SystemRows rows(static_cast<std::size_t>(board.equationCount()));
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c <= board.n; ++c)
      rows[r].push_back(board.typed[static_cast<std::size_t>(c)][r]);
  return rows;
}

void TypeRows(solver::MemoryBoard& board, const SystemRows& rows) {
  // Needs at least one row, since front() of an empty vector is undefined; 5 cells give n = 4.
  board.n = static_cast<int>(rows.front().size()) - 1;
  board.m = static_cast<int>(rows.size());
  // Only the new system's cells are written; texts of a larger earlier one stay beyond n and m.
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) board.typed.at(c).at(r) = rows[r][c];
}

void TypeSampleSystem(solver::MemoryBoard& board) {
  SystemRows rows;
  for (const auto& row : kSampleSystem) rows.emplace_back(std::begin(row), std::end(row));
  TypeRows(board, rows);
}

}  // namespace lesson
