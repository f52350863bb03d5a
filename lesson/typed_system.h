#pragma once

// The typed system of a front end without an input grid of its own (the terminal, the web page):
// kept in the typed cells of the session's MemoryBoard, with n and m beside them.

#include "lesson/system_file.h"
#include "solver/memory_board.h"

namespace lesson {

// The board's equations, each of n + 1 texts, the right-hand side last.
SystemRows TypedRows(const solver::MemoryBoard& board);

// rows become the typed system: n from the rows' length, m from their number. The rows are read
// and checked before (a system file, a variant).
void TypeRows(solver::MemoryBoard& board, const SystemRows& rows);

// The system a lesson opens with (lesson/sample_system.h), typed.
void TypeSampleSystem(solver::MemoryBoard& board);

}  // namespace lesson
