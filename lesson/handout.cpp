#include "lesson/handout.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "lesson/handout_css.h"
#include "lesson/russian.h"
#include "solver/arithmetic.h"
#include "solver/limits.h"
#include "solver/notation.h"
#include "solver/terms.h"

namespace lesson {

namespace {

std::string subscript(int number) {
  static constexpr const char* kDigits[] = {"\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
                                            "\u2085", "\u2086", "\u2087", "\u2088", "\u2089"};
  std::string text;
  for (const char digit : std::to_string(number)) text += kDigits[digit - '0'];
  return text;
}

std::string variableName(int col) { return "x" + subscript(col + 1); }

// The log and the cells keep the hyphen the user types, but a formula set for reading gets the
// real minus sign.
std::string withRealMinus(const std::string& text) { return solver::WithMinusSign(text); }

// A number inside a formula: a negative number or a fraction gets brackets, so that
// "R₂ + (−3/4)·R₁" cannot be read another way.
std::string operand(const std::string& text) {
  const std::string shown = withRealMinus(text);
  if (text.find_first_of("-/") == std::string::npos) return shown;
  return "(" + shown + ")";
}

// An equation over x₁…xₙ from the row's texts.
std::string equation(const std::vector<std::string>& cells) {
  return EquationText(cells, variableName);
}

// The number of unknowns: the cells of an equation but its right-hand side. As many as equations
// but where a lesson examines a system of any size.
int unknowns(const HandoutInput& input) {
  return input.system.empty() ? 0 : static_cast<int>(input.system.front().size()) - 1;
}

bool isCoefficient(const std::string& text) { return !text.empty() && text != "0"; }

// One click of the solution, as both forms write it.
struct Step {
  int number = 0;
  std::vector<std::string> lines;  // the click's log lines without its header
  std::vector<std::string> operations;
  std::vector<std::string> failures;
  std::vector<std::vector<std::string>> grid;  // row by row, within the grid's size
  std::vector<std::vector<bool>> highlighted;
  std::vector<std::string> coefficients;  // per row; "" where the row has none
  std::string highlightNote;              // the highlighted cells in words, "" for none
};

std::string rangeText(const std::string& first, const std::string& last) {
  return first == last ? first : first + "–" + last;
}

std::string columnName(int col, int n) { return col < n ? variableName(col) : std::string("b"); }

std::string highlightNote(const solver::GridRect& rect, int cols, int rows, int n) {
  const int left = std::max(rect.Left, 0);
  const int top = std::max(rect.Top, 0);
  const int right = std::min(rect.Right, cols - 1);
  const int bottom = std::min(rect.Bottom, rows - 1);
  if (left > right || top > bottom) return {};
  const std::string columns = rangeText(columnName(left, n), columnName(right, n));
  const std::string rowsText = rangeText(RowName(top), RowName(bottom));
  if (left == 0 && right == cols - 1)
    return (top == bottom ? "Выделена строка " : "Выделены строки ") + rowsText + ".";
  return std::string(left == right ? "Выделен столбец " : "Выделены столбцы ") + columns +
         (top == bottom ? ", строка " : ", строки ") + rowsText + ".";
}

// A row operation as a teacher writes it: R₁ ↔ R₃, R₁ ← R₁ / 35,8, R₂ ← R₂ + (−0,75)·R₁.
std::string formula(const RowOperation& operation) {
  const std::string target = RowName(operation.target);
  switch (operation.kind) {
    case RowOperation::Kind::Exchange: return target + " \u2194 " + RowName(operation.source);
    case RowOperation::Kind::Division:
      return target + " \u2190 " + target + " / " + operand(operation.factor);
    case RowOperation::Kind::AddMultiple:
      return target + " \u2190 " + target + " + " + operand(operation.factor) + "\u00b7" +
             RowName(operation.source);
  }
  return {};
}

Step makeStep(const Snapshot& click, int n) {
  Step step;
  const StepRecord& record = click.record;
  step.number = record.number;
  step.lines = record.lines;
  for (const RowOperation& operation : record.operations)
    step.operations.push_back(formula(operation));
  step.failures = record.failures;
  const int cols = std::clamp(click.grid.cols, 0, solver::kMaxColumns);
  const int rows = std::clamp(click.grid.rows, 0, solver::kMaxRows);
  const solver::GridRect& sel = click.grid.selection;
  for (int r = 0; r < rows; ++r) {
    std::vector<std::string> cells;
    std::vector<bool> marks;
    for (int c = 0; c < cols; ++c) {
      cells.push_back(click.grid.cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]);
      marks.push_back(c >= sel.Left && c <= sel.Right && r >= sel.Top && r <= sel.Bottom);
    }
    step.grid.push_back(cells);
    step.highlighted.push_back(marks);
    // The coefficients stand beside their rows in the step that found them; the window shows
    // only three of them, the handout every one.
    const std::string& k = click.after.Coef[static_cast<std::size_t>(r)];
    step.coefficients.push_back(
        record.kind == solver::StateCode::Coefficients && isCoefficient(k) ? k : std::string());
  }
  step.highlightNote = highlightNote(sel, cols, rows, n);
  return step;
}

struct Handout {
  std::vector<std::string> system;  // the typed equations
  std::string mode;
  std::string letters;  // how the log names x₁…xₙ
  std::vector<Step> steps;
  // Once the last step has run without a failure: the system the elimination left, the title of
  // what follows it and the answer, line by line: the values, the general solution, or the
  // verdict of a system without a solution.
  std::vector<std::string> result;
  std::string answerTitle;
  std::vector<std::string> values;
};

// Whether the unknown of column col has a pivot: the solver's list of pivot columns.
bool isBasic(const solver::SolverState& state, int col) {
  for (int k = 0; k < state.Rank; ++k)
    if (state.BasicCol[static_cast<std::size_t>(k)] == col) return true;
  return false;
}

// A basic unknown through the free ones, as the general solution in the log writes it
// ("x₁ = 4/3 − 2·x₂"), in the handout's names.
std::string generalLine(const solver::SolverState& state, int col, int n) {
  const solver::Expression& e = state.Expressed[static_cast<std::size_t>(col)];
  const bool constant = e.constant != "0";
  std::string terms;
  for (int f = 0; f < n; ++f)
    if (!isBasic(state, f))
      terms += solver::Term(e.free[static_cast<std::size_t>(f)], variableName(f),
                            !constant && terms.empty(), solver::kProductTerms);
  return variableName(col) + " = " +
         (constant || terms.empty() ? withRealMinus(e.constant) + terms : terms);
}

// The end of a solution of any kind of system, from what the solver kept: the first `rows` rows
// of the grid as equations, then the answer.
void writeResult(Handout& h, const Snapshot& last, int n, bool approximate) {
  const solver::SolverState& s = last.after;
  const std::vector<std::vector<std::string>>& grid = h.steps.back().grid;
  const auto equations = [&](int rows) {
    for (int r = 0; r < rows && r < static_cast<int>(grid.size()); ++r)
      h.result.push_back(equation(grid[static_cast<std::size_t>(r)]));
  };
  const std::string rank = std::to_string(s.Rank);
  switch (last.record.kind) {
    case solver::StateCode::ZeroRows: {
      // No solution: the pivot rows and the rows 0 = b, b not zero, that decided it.
      equations(s.Rank);
      const solver::Arithmetic& arith = solver::ArithmeticFor(approximate);
      for (std::size_t r = static_cast<std::size_t>(s.Rank); r < grid.size(); ++r)
        if (arith.Magnitude(grid[r].back()) != numbers::Extended{})
          h.result.push_back(equation(grid[r]));
      h.answerTitle = "Вывод:";
      h.values.push_back("rang A = " + rank + " ≠ rang Ā = " + std::to_string(s.Rank + 1) +
                         ": система несовместна, решений нет.");
      break;
    }
    case solver::StateCode::GeneralAnswer: {
      equations(s.Rank);
      if (h.result.empty()) h.result.push_back("0 = 0");  // every equation crossed out
      h.answerTitle = "Общее решение:";
      std::string free;
      int freeCount = 0;
      for (int c = 0; c < n; ++c) {
        if (isBasic(s, c)) {
          h.values.push_back(generalLine(s, c, n) + ",");
        } else {
          free += (free.empty() ? "" : ", ") + variableName(c);
          ++freeCount;
        }
      }
      h.values.push_back("где " + free + (freeCount == 1 ? " — любое число." : " — любые числа."));
      break;
    }
    case solver::StateCode::Result:
    case solver::StateCode::LastRow: {
      // The one solution: the system back substitution worked from, and the values.
      equations(n);
      h.answerTitle = "Решение:";
      for (int c = 0; c < n && c < solver::kMaxVariables; ++c)
        h.values.push_back(variableName(c) + " = " +
                           withRealMinus(s.Coef[static_cast<std::size_t>(c)]));
      break;
    }
    default: break;
  }
}

Handout makeHandout(const HandoutInput& input) {
  Handout h;
  const int n = unknowns(input);
  for (const auto& row : input.system)
    if (!row.empty()) h.system.push_back(equation(row));
  h.mode = input.mode.approximate
               ? "Вычисления приближённые: десятичные дроби, округление до " +
                     GenitiveCountOf(input.mode.digits, "знака", "знаков") + " после запятой."
               : std::string("Вычисления точные: обыкновенные дроби.");
  std::string names;
  std::string letters;
  for (int c = 0; c < n && c < solver::kMaxVariables; ++c) {
    names += (c ? ", " : "") + variableName(c);
    letters += std::string(c ? ", " : "") + solver::VarLetters[c];
  }
  h.letters = "В описании решения переменные " + names + " названы буквами " + letters + ".";
  for (const Snapshot& click : input.clicks) h.steps.push_back(makeStep(click, n));
  // The result, once the last click has ended the solution without a failure.
  if (!input.clicks.empty()) {
    const Snapshot& last = input.clicks.back();
    if (last.after.State == solver::StateCode::Finished && last.record.failures.empty())
      writeResult(h, last, n, input.mode.approximate);
  }
  return h;
}

bool hasCoefficients(const Step& step) {
  return std::any_of(step.coefficients.begin(), step.coefficients.end(),
                     [](const std::string& k) { return !k.empty(); });
}

std::string failureLine(const std::string& message) { return "Ошибка: " + message; }

void htmlLine(std::string& out, const std::string& tag, const std::string& text,
              const std::string& attributes = {}) {
  out += HtmlElement(tag, text, attributes);
}

// A long fraction that must wrap wraps after its slash first, numerator above denominator.
std::string breakableFraction(const std::string& escaped) {
  const std::size_t slash = escaped.find('/');
  if (slash == std::string::npos) return escaped;
  return escaped.substr(0, slash + 1) + "<wbr>" + escaped.substr(slash + 1);
}

void htmlTable(std::string& out, const Step& step, int n) {
  const bool withK = hasCoefficients(step);
  const int cols = step.grid.empty() ? 0 : static_cast<int>(step.grid[0].size());
  const std::string id = "note" + std::to_string(step.number);
  const std::string size = std::to_string(std::max(cols - 1, 0));
  const std::string caption = "Матрица после шага " + std::to_string(step.number);
  out += "<div class=\"matrix\" role=\"region\" tabindex=\"0\" aria-label=\"" +
         HtmlEscaped(caption) + "\">\n";
  out += "<table class=\"n" + size + "\"";
  if (!step.highlightNote.empty()) out += " aria-describedby=\"" + id + "\"";
  out += ">\n";
  htmlLine(out, "caption", caption);
  out += "<colgroup><col class=\"name\"></colgroup>\n";
  out += "<thead><tr><td></td>";
  for (int c = 0; c < cols; ++c)
    out += "<th scope=\"col\">" + HtmlEscaped(columnName(c, n)) + "</th>";
  if (withK) out += "<th scope=\"col\">k</th>";
  out += "</tr></thead>\n<tbody>\n";
  for (std::size_t r = 0; r < step.grid.size(); ++r) {
    out += "<tr><th scope=\"row\">" + HtmlEscaped(RowName(static_cast<int>(r))) + "</th>";
    for (std::size_t c = 0; c < step.grid[r].size(); ++c) {
      const std::string text = breakableFraction(HtmlEscaped(step.grid[r][c]));
      out += step.highlighted[r][c] ? "<td class=\"highlighted\"><mark>" + text + "</mark></td>"
                                    : "<td>" + text + "</td>";
    }
    if (withK) out += "<td class=\"k\">" + HtmlEscaped(step.coefficients[r]) + "</td>";
    out += "</tr>\n";
  }
  out += "</tbody>\n</table>\n</div>\n";
  if (!step.highlightNote.empty())
    htmlLine(out, "p", step.highlightNote, " class=\"note\" id=\"" + id + "\"");
}

std::string padLeft(const std::string& text, std::size_t columns) {
  const std::size_t w = solver::DisplayWidth(text);
  return std::string(columns > w ? columns - w : 0, ' ') + text;
}

void textTable(std::string& out, const Step& step, int n) {
  const bool withK = hasCoefficients(step);
  const int cols = step.grid.empty() ? 0 : static_cast<int>(step.grid[0].size());
  // Row by row the texts of each column: the heading first, the row names in column 0. A
  // highlighted cell stands in brackets, the others get blanks in their place, so the numbers
  // stay aligned on their last digit.
  std::vector<std::vector<std::string>> table;
  std::vector<std::string> heading{""};
  for (int c = 0; c < cols; ++c) heading.push_back(" " + columnName(c, n) + " ");
  if (withK) heading.push_back(" k ");
  table.push_back(heading);
  for (std::size_t r = 0; r < step.grid.size(); ++r) {
    std::vector<std::string> line{RowName(static_cast<int>(r))};
    for (std::size_t c = 0; c < step.grid[r].size(); ++c)
      line.push_back(step.highlighted[r][c] ? "[" + step.grid[r][c] + "]"
                                            : " " + step.grid[r][c] + " ");
    if (withK) line.push_back(" " + step.coefficients[r] + " ");
    table.push_back(line);
  }
  std::vector<std::size_t> widths(table[0].size(), 0);
  for (const auto& line : table)
    for (std::size_t c = 0; c < line.size(); ++c)
      widths[c] = std::max(widths[c], solver::DisplayWidth(line[c]));
  out += "Матрица после шага " + std::to_string(step.number) +
         (step.highlightNote.empty() ? ":\n" : " (в скобках [ ] выделенные клетки):\n");
  for (const auto& line : table) {
    std::string text = "  ";
    for (std::size_t c = 0; c < line.size(); ++c)
      text += (c ? " " : "") + padLeft(line[c], widths[c]);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out += text + "\n";
  }
  if (!step.highlightNote.empty()) out += step.highlightNote + "\n";
}

}  // namespace

std::string EquationText(const std::vector<std::string>& cells,
                         const std::function<std::string(int column)>& variable) {
  const std::size_t n = cells.size() - 1;
  std::string line;
  for (std::size_t c = 0; c < n; ++c) {
    // An empty cell is shown as one rather than vanishing from the equation.
    const std::string text = cells[c].empty() ? "(пусто)" : cells[c];
    line += solver::Term(text, variable(static_cast<int>(c)), line.empty(), solver::kFormulaTerms);
  }
  if (line.empty()) line = "0";
  const std::string& right = cells[n];
  return line + " = " + (right.empty() ? std::string("(пусто)") : withRealMinus(right));
}

std::string HtmlElement(const std::string& tag, const std::string& text,
                        const std::string& attributes) {
  return "<" + tag + attributes + ">" + HtmlEscaped(text) + "</" + tag + ">\n";
}

std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string HandoutHtml(const HandoutInput& input) {
  const Handout h = makeHandout(input);
  const int n = unknowns(input);
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  htmlLine(out, "title", input.title);
  // The page's look, lesson/handout.css, which holds no comment of its own: it goes into every
  // handout as it is. Printed: A4, a step kept on one page where it fits, and a table never wider
  // than the page: a text may wrap anywhere, so no cell needs more than its least width, and the
  // columns share the rest of the page by their contents. The least width holds a fraction of nine
  // characters on one line, and eleven columns of it fit A4 at the size of ten variables. On a
  // phone's screen the same least widths make a table wider than the screen: the table scrolls
  // sideways inside its own box, which a keyboard can reach and a screen reader names, and the
  // rest of the page wraps to the screen.
  out += "<style>\n" + std::string(kHandoutStyle) + "</style>\n</head>\n<body>\n";
  htmlLine(out, "h1", input.title);
  out += "<section class=\"system\" aria-labelledby=\"system\">\n";
  htmlLine(out, "h2", "Система уравнений", " id=\"system\"");
  for (const std::string& line : h.system) htmlLine(out, "p", line, " class=\"equation\"");
  htmlLine(out, "p", h.mode);
  htmlLine(out, "p", h.letters);
  htmlLine(out, "p",
           "В таблицах R₁, R₂, … — строки матрицы, b — столбец свободных членов, k — "
           "коэффициенты строк; выделенные клетки обведены двойной рамкой и набраны жирным.",
           " class=\"note\"");
  out += "</section>\n";
  for (const Step& step : h.steps) {
    const std::string id = "step" + std::to_string(step.number);
    out += "<section class=\"step\" aria-labelledby=\"" + id + "\">\n";
    htmlLine(out, "h2", "Шаг " + std::to_string(step.number), " id=\"" + id + "\"");
    if (!step.lines.empty()) {
      std::string log;
      for (const std::string& line : step.lines) log += (log.empty() ? "" : "\n") + line;
      htmlLine(out, "pre", log, " class=\"log\"");
    }
    if (!step.operations.empty()) {
      htmlLine(out, "p", "Действия со строками:", " class=\"note\"");
      out += "<ul class=\"operations\">\n";
      for (const std::string& operation : step.operations) htmlLine(out, "li", operation);
      out += "</ul>\n";
    }
    for (const std::string& failure : step.failures)
      htmlLine(out, "p", failureLine(failure), " class=\"error\"");
    htmlTable(out, step, n);
    out += "</section>\n";
  }
  if (!h.values.empty()) {
    out += "<section class=\"result\" aria-labelledby=\"result\">\n";
    htmlLine(out, "h2", "Результат", " id=\"result\"");
    htmlLine(out, "p", "Система после прямого хода:", " class=\"note\"");
    for (const std::string& line : h.result) htmlLine(out, "p", line, " class=\"equation\"");
    htmlLine(out, "p", h.answerTitle, " class=\"note\"");
    for (const std::string& line : h.values) htmlLine(out, "p", line, " class=\"equation\"");
    out += "</section>\n";
  }
  out += "</body>\n</html>\n";
  return out;
}

std::string HandoutText(const HandoutInput& input) {
  const Handout h = makeHandout(input);
  const int n = unknowns(input);
  std::string out = input.title + "\n\nСистема уравнений:\n";
  for (const std::string& line : h.system) out += "  " + line + "\n";
  out += h.mode + "\n" + h.letters + "\n";
  for (const Step& step : h.steps) {
    const std::string title = "Шаг " + std::to_string(step.number);
    out += "\n" + title + "\n" + std::string(solver::DisplayWidth(title), '-') + "\n";
    for (const std::string& line : step.lines) out += line + "\n";
    if (!step.operations.empty()) {
      out += "Действия со строками:\n";
      for (const std::string& operation : step.operations) out += "  " + operation + "\n";
    }
    for (const std::string& failure : step.failures) out += failureLine(failure) + "\n";
    textTable(out, step, n);
  }
  if (!h.values.empty()) {
    out += "\nРезультат\n---------\nСистема после прямого хода:\n";
    for (const std::string& line : h.result) out += "  " + line + "\n";
    out += h.answerTitle + "\n";
    for (const std::string& line : h.values) out += "  " + line + "\n";
  }
  return out;
}

std::optional<HandoutFormat> HandoutFormatOf(std::string_view path) {
  std::string lower(path.substr(path.size() > 5 ? path.size() - 5 : 0));
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (lower.ends_with(".html") || lower.ends_with(".htm")) return HandoutFormat::Html;
  if (lower.ends_with(".txt")) return HandoutFormat::Text;
  return std::nullopt;
}

std::string RowName(int row) { return "R" + subscript(row + 1); }

}  // namespace lesson
