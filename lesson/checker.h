#pragma once

// Self-check: before a step whose result a student can work out, a question about it, and the
// checking of the typed answer. The answer a question expects is what the step itself will show:
// the step is run on a copy of the board (a MemoryBoard with the working grid's cells, n and the
// mode, and a solver restored to the current state), and its result read off the step's record.
// The shown board is never touched.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "solver/board.h"
#include "solver/mode.h"
#include "solver/state.h"

namespace lesson {

struct Question {
  std::string text;      // what the student is asked
  std::string expected;  // the answer as the step will show it: a row number or a number text
  std::string why;       // one line: what the step does to find it, with this step's numbers
  // How an answer is read: a row number is a whole number, read as exact mode reads a typed
  // cell; a value is read as the mode of the solution reads its cells.
  bool rowNumber = false;
  solver::Mode mode;  // the solution's: in approximate mode, the decimals the step rounds to
};

struct Verdict {
  bool right = false;
  std::string text;  // "Верно", or what was expected and why, one line each
};

// The verdict on a typed answer that is not empty. "−" (U+2212) counts as "-", "." as ",", and
// blanks around the answer are dropped. Exact mode: right when the answer equals the expected
// fraction (2/4 = 1/2 = 0,5). Approximate mode: right when the answer, a decimal or a fraction
// (1/3), rounded as a step rounds its results to the solution's digits, gives the text the step
// shows. A text that does not
// read as a number is a wrong answer, and says so. Never throws for any text.
Verdict CheckAnswer(const Question& question, std::string_view answer);

// Whether an answer skips its question: nothing typed but blanks.
bool SkipsQuestion(std::string_view answer);

// One solution's questions and score.
class Checker {
 public:
  // The question before the step that the next Next runs from state on board, or none when that
  // step has no result to work out: the pivot search (which row becomes the pivot row), the
  // coefficients (that of the first row below the pivot), the row operations (the new value of
  // one cell that changes, a cell not asked before in this solution where there is one) and the
  // result (the first value found by back substitution). None too where the step fails on the
  // copy: that failure is the step's, and the step shows it itself when it runs.
  std::optional<Question> ask(const solver::Board& board, const solver::SolverState& state);

  // Checks and counts an answer; none for an answer that skips the question.
  std::optional<Verdict> answer(const Question& question, std::string_view answer);

  // "Проверь себя: верных ответов R из A.": only answered questions count.
  std::string scoreLine() const;

 private:
  std::vector<std::pair<int, int>> askedCells_;  // (col, row) of the row operations' questions
  int right_ = 0;
  int answered_ = 0;
};

// The log's line that opens a solution in self-check mode.
inline constexpr char kSelfCheckLine[] = "Режим «Проверь себя»: перед шагами — вопросы.";

}  // namespace lesson
