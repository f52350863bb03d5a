// Self-check: the questions, worked out by the step itself on a copy of the board, and the
// checking of typed answers by the reading and rounding rules of the cells.

#include "lesson/checker.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "lesson/recording_board.h"
#include "numbers/decimal.h"
#include "numbers/fraction.h"
#include "solver/memory_board.h"
#include "solver/notation.h"
#include "solver/solver.h"
#include "solver/terms.h"

namespace lesson {

namespace {

std::string Number(int value) { return std::to_string(value); }

std::string CellName(int col, int row) { return "элемент " + solver::CellName(col, row); }

std::string Bracketed(const std::string& text) { return "(" + text + ")"; }

// The step that the next Next runs, run on a copy of the board and of the solver: what the
// window would show afterwards, without the window.
struct WorkedStep {
  solver::MemoryBoard before;
  StepRecord record;
  solver::SolverState state;  // the solver's after the step
};

WorkedStep WorkOut(const solver::Board& board, const solver::SolverState& state) {
  WorkedStep worked;
  solver::MemoryBoard& copy = worked.before;
  copy.n = board.varCount();
  copy.isApproximate = board.approximate();
  // Every kind of system has m equations; otherwise m is n.
  copy.m = state.AnySystem ? state.EqCount : copy.n;
  copy.colCount = copy.n + 1;
  copy.rowCount = copy.m;
  for (int c = 0; c <= copy.n; ++c)
    for (int r = 0; r < copy.m; ++r) copy.setCell(c, r, board.cell(c, r));
  solver::MemoryBoard after = copy;
  RecordingBoard recorder(after);
  recorder.record(worked.record, {});
  solver::Solver solver(recorder);
  solver.Restore(state);
  solver.Next();  // a failure here is the step's own, with its own message
  worked.state = solver.state();
  return worked;
}

// "-" for the real minus sign, "," for ".", and no blanks around.
std::string Normalized(std::string_view answer) {
  const std::string text = solver::CellTextOfTyped(solver::WithHyphenMinus(answer));
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The value of a text as exact mode reads a cell, or none when it does not read: as Start reads
// a typed cell (so 0,5 is 1/2), or else as a step reads a working cell, whose integers may
// outgrow what can be typed into the input grid.
std::optional<std::pair<numbers::Integer, numbers::Integer>> ExactValue(const std::string& text) {
  std::string fraction;
  if (numbers::IsTypedFraction(text))
    fraction = numbers::DecimalToFraction(text);
  else if (numbers::IsFractionText(text))
    fraction = text;
  else
    return std::nullopt;
  std::pair<numbers::Integer, numbers::Integer> value;
  numbers::ParseFraction(fraction, value.first, value.second);
  if (value.second == 0) return std::nullopt;  // 1/0 is no number
  return value;
}

// The text the answer would be shown as, rounded as a step rounds its results; none when it does
// not read as approximate mode reads a cell.
std::optional<std::string> ApproximateText(const std::string& text, std::uint8_t digits) {
  const std::optional<numbers::Extended> value = numbers::TryReadDecimal(text);
  if (!value) return std::nullopt;
  // Beyond the double range no answer can round to a shown value, and storing it would fail.
  static const numbers::Extended kLargest = std::numeric_limits<double>::max();
  if (numbers::Abs(*value) > kLargest) return std::string();
  return numbers::RoundResult(*value, digits).text;
}

// The text a fraction typed as an answer (1/3, -2/6) would be shown as: its value divided out in
// the cells' arithmetic and rounded as a step rounds its results; none for a text that is no
// fraction.
std::optional<std::string> ApproximateFractionText(const std::string& text, std::uint8_t digits) {
  if (text.find('/') == std::string::npos) return std::nullopt;
  const auto value = ExactValue(text);
  if (!value) return std::nullopt;
  const std::optional<numbers::Extended> p = numbers::TryReadDecimal(value->first.get_str());
  const std::optional<numbers::Extended> q = numbers::TryReadDecimal(value->second.get_str());
  if (!p || !q) return std::string();  // beyond every value a step shows
  const numbers::Extended quotient = *p / *q;
  static const numbers::Extended kLargest = std::numeric_limits<double>::max();
  if (numbers::Abs(quotient) > kLargest) return std::string();
  return numbers::RoundResult(quotient, digits).text;
}

Verdict Wrong(const Question& question, const std::string& reason) {
  return {false, reason + " Правильный ответ: " + question.expected + ".\n" + question.why};
}

}  // namespace

bool SkipsQuestion(std::string_view answer) { return Normalized(answer).empty(); }

Verdict CheckAnswer(const Question& question, std::string_view answer) {
  const std::string text = Normalized(answer);
  const std::string notANumber = "Неверно: «" + std::string(answer) + "» — не число.";
  bool right = false;
  if (question.rowNumber || !question.mode.approximate) {
    const auto value = ExactValue(text);
    const auto expected = ExactValue(question.expected);
    if (!value || !expected) return Wrong(question, notANumber);
    // Equal fractions: p/q = r/s exactly when p·s = r·q, whatever the signs.
    right = value->first * expected->second == expected->first * value->second;
  } else {
    const auto digits = static_cast<std::uint8_t>(question.mode.digits);
    std::optional<std::string> shown = ApproximateText(text, digits);
    // A fraction is an answer like any number: right when it rounds to the value shown.
    if (!shown) shown = ApproximateFractionText(text, digits);
    if (!shown) return Wrong(question, notANumber);
    right = *shown == question.expected;
  }
  if (right) return {true, "Верно"};
  return Wrong(question, "Неверно.");
}

std::optional<Question> Checker::ask(const solver::Board& board, const solver::SolverState& state) {
  const solver::StateCode code = state.State;
  if (code != solver::StateCode::PivotSearch && code != solver::StateCode::Coefficients &&
      code != solver::StateCode::Announcement && code != solver::StateCode::Result)
    return std::nullopt;
  WorkedStep worked;
  try {
    worked = WorkOut(board, state);
  } catch (const std::exception&) {
    // The one failure caught outside the front end's top level: the step failed on the copy, so
    // there is no result to ask about. The step itself then fails once, with its own message,
    // when the click runs it on the real board.
    return std::nullopt;
  }
  const solver::MemoryBoard& before = worked.before;
  const int n = before.n;
  const int m = before.m;
  const int col = state.CurCol;
  const int row = state.CurRow;
  // A column whose candidates are all zero has no pivot: the step names its unknown free and
  // moves on, which is nothing to work out.
  if (code == solver::StateCode::PivotSearch && worked.state.CurCol != col) return std::nullopt;
  Question question;
  question.mode = {before.isApproximate, state.Digits};
  const std::string column = Number(col + 1);
  switch (code) {
    case solver::StateCode::PivotSearch: {
      const int pivot = worked.state.PivotRow;
      const std::string rows = Number(row + 1) + "–" + Number(m);
      question.rowNumber = true;
      question.text = "В " + column + "-м столбце ищем главный (максимальный по модулю) элемент " +
                      "среди строк " + rows + ". В какой строке он находится?";
      question.expected = Number(pivot + 1);
      question.why = "Наибольший по модулю элемент " + column + "-го столбца среди строк " + rows +
                     " находится в " + question.expected + "-й строке: " + CellName(col, pivot) +
                     " = " + before.cell(col, pivot) + ".";
      break;
    }
    case solver::StateCode::Coefficients: {
      const int below = row + 1;
      const std::string k = "k[" + Number(below + 1) + "]";
      question.text = "Чему равен коэффициент " + k + " для " + Number(below + 1) +
                      "-й строки, чтобы получить ноль в " + column + "-м столбце?";
      question.expected = worked.state.Coef[static_cast<std::size_t>(below)];
      question.why =
          "Коэффициент — это элемент, делённый на главный элемент, с обратным знаком: " + k +
          " = -" + Bracketed(before.cell(col, below)) + " / " + Bracketed(before.cell(col, row)) +
          ".";
      break;
    }
    case solver::StateCode::Announcement: {
      // The cells the row operations change, right of the column they clear first: the zeros
      // they leave in it are the same every time. Row by row, as a student reads the grid.
      std::vector<CellChange> rowsBelow;
      for (const CellChange& change : worked.record.changed)
        if (change.row > row && change.before != change.after) rowsBelow.push_back(change);
      std::sort(rowsBelow.begin(), rowsBelow.end(), [](const CellChange& a, const CellChange& b) {
        return std::pair(a.row, a.col) < std::pair(b.row, b.col);
      });
      std::vector<std::pair<int, int>> changed;
      for (const int first : {col + 1, col}) {
        for (const CellChange& change : rowsBelow)
          if (change.col >= first) changed.emplace_back(change.col, change.row);
        if (!changed.empty()) break;
      }
      if (changed.empty()) return std::nullopt;
      // A different cell each time: the first not asked before, from a place that moves on with
      // every question.
      const std::size_t start = askedCells_.size() % changed.size();
      std::size_t pick = start;
      for (std::size_t i = 0; i < changed.size(); ++i) {
        const std::size_t at = (start + i) % changed.size();
        if (std::find(askedCells_.begin(), askedCells_.end(), changed[at]) == askedCells_.end()) {
          pick = at;
          break;
        }
      }
      const auto [c, r] = changed[pick];
      askedCells_.push_back(changed[pick]);
      const std::string name = CellName(c, r);
      question.text =
          "Строку с главным элементом умножаем на коэффициент и прибавляем к "
          "остальным строкам. Каким станет " +
          name + "?";
      for (const CellChange& change : worked.record.changed)
        if (change.col == c && change.row == r) question.expected = change.after;
      question.why = "Новый " + name + " = " + name + " + k[" + Number(r + 1) + "] × " +
                     CellName(c, row) + " = " + Bracketed(before.cell(c, r)) + " + " +
                     Bracketed(state.Coef[static_cast<std::size_t>(r)]) + " × " +
                     Bracketed(before.cell(c, row)) + ".";
      break;
    }
    default: {  // the result
      const std::string letter(1, solver::VarLetters[n - 1]);
      question.text = "Обратный ход: из последнего уравнения находим " + letter + ". Чему равно " +
                      letter + "?";
      question.expected = worked.state.Coef[static_cast<std::size_t>(n - 1)];
      question.why = letter + " = правая часть последнего уравнения, делённая на коэффициент при " +
                     letter + ": " + Bracketed(before.cell(n, n - 1)) + " / " +
                     Bracketed(before.cell(n - 1, n - 1)) + ".";
      break;
    }
  }
  return question;
}

std::optional<Verdict> Checker::answer(const Question& question, std::string_view answer) {
  if (SkipsQuestion(answer)) return std::nullopt;
  Verdict verdict = CheckAnswer(question, answer);
  ++answered_;
  if (verdict.right) ++right_;
  return verdict;
}

std::string Checker::scoreLine() const {
  return "Проверь себя: верных ответов " + Number(right_) + " из " + Number(answered_) + ".";
}

}  // namespace lesson
