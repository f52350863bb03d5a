/*
 * Checks a solution written as a chain of augmented matrices, in exact fractions throughout. The
 * text is cut into matrices at blank lines, and each neighbouring pair is compared by its reduced
 * row echelon forms, which are equal exactly when the row spaces are. For a right transition a
 * single operation that explains it is searched for; the first wrong one ends the walk and is
 * explained by a one-cell repair where one is found. The answer is then judged against the
 * solution of the first matrix, even after a wrong transition. The checking functions rely on what
 * the reader enforces: non-empty matrices of one size.
 */
#include "lesson/solution_check.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "lesson/handout.h"
#include "lesson/russian.h"
#include "lesson/system_file.h"
#include "numbers/error.h"
#include "numbers/fraction.h"
#include "solver/limits.h"
#include "solver/notation.h"
#include "solver/terms.h"

namespace lesson {

namespace {

using Row = std::vector<mpq_class>;

std::string lineLabel(std::size_t line) { return "Строка " + std::to_string(line) + ": "; }

// The tail shared by the two errors for a chain that is too short, with no matrix or with one.
const std::string kChainCount =
    RangeText(2, static_cast<int>(kChainMaxMatrices)) + ", между матрицами пустая строка";

mpq_class cellValue(const std::string& cell, std::size_t line, std::size_t column) {
  if (!numbers::IsTypedFraction(cell))
    throw numbers::Error("Строка " + std::to_string(line) + ", ячейка " + std::to_string(column) +
                         ": «" + cell + "» — не число");
  numbers::Integer num, den;
  numbers::ParseFraction(numbers::DecimalToFraction(cell), num, den);
  mpq_class value(num, den);
  // GMP compares fractions correctly only in canonical form: without this, 2/4 would not equal
  // 1/2, and the sign and denominator tests further down would fail too.
  value.canonicalize();
  return value;
}

std::string rowsOf(std::size_t count) { return GenitiveCountOf(count, "строки", "строк"); }

}  // namespace

std::vector<ChainMatrix> ReadSolutionChain(std::string_view bytes) {
  const std::string_view text = CheckedText(bytes);
  std::vector<ChainMatrix> chain;
  std::size_t firstLine = 0;  // of the first matrix
  std::size_t cells = 0;      // of every row, set by the first
  bool inMatrix = false;
  // A matrix shorter than the first is found where it ends.
  const auto finish = [&](std::size_t lastLine) {
    // Only a shorter matrix can turn up here, since a longer one is refused at its first surplus
    // row. The first matrix sets the size and is not compared.
    if (chain.size() > 1 && chain.back().size() < chain.front().size())
      throw numbers::Error(lineLabel(lastLine) + "матрица " + std::to_string(chain.size()) +
                           " из " + rowsOf(chain.back().size()) + ", а матрица 1 — из " +
                           rowsOf(chain.front().size()) + ": все матрицы одного размера");
  };
  std::size_t lastLine = 0;
  ForEachLine(text, [&](std::size_t line, std::string_view content) {
    lastLine = line;
    if (IsBlankLine(content)) {
      // The matrix ended on the line before this blank one. Further blank lines find inMatrix
      // false, so several in a row separate matrices just as one does.
      if (inMatrix) finish(line - 1);
      inMatrix = false;
      return;
    }
    if (!inMatrix) {
      if (chain.size() == kChainMaxMatrices)
        throw numbers::Error(lineLabel(line) + std::to_string(kChainMaxMatrices + 1) +
                             "-я матрица, а матриц может быть не больше " +
                             std::to_string(kChainMaxMatrices));
      if (chain.empty()) firstLine = line;
      chain.emplace_back();
      inMatrix = true;
    }
    ChainMatrix& matrix = chain.back();
    // Checked before the row is added: a matrix that already holds kMaxRows rows cannot take the
    // current line.
    if (matrix.size() == static_cast<std::size_t>(solver::kMaxRows))
      throw numbers::Error(lineLabel(line) + std::to_string(solver::kMaxRows + 1) +
                           "-я строка матрицы " + std::to_string(chain.size()) +
                           ", а строк в матрице может быть не больше " +
                           std::to_string(solver::kMaxRows));
    if (chain.size() > 1 && matrix.size() == chain.front().size())
      throw numbers::Error(lineLabel(line) + "матрица " + std::to_string(chain.size()) +
                           " длиннее матрицы 1 (в ней " +
                           CountOf(chain.front().size(), "строка", "строки", "строк") +
                           "): все матрицы одного размера");
    const std::vector<std::string> texts = CellsOfLine(content);
    // Zero cells means that this is the very first row, whose width then binds each later row of
    // the chain. The lower bound leaves at least kMinVariables coefficients and a right-hand side.
    if (cells == 0) {
      if (texts.size() < static_cast<std::size_t>(solver::kMinVariables + 1) ||
          texts.size() > static_cast<std::size_t>(solver::kMaxColumns))
        throw numbers::Error(
            lineLabel(line) + "в ней " + CountOf(texts.size(), "ячейка", "ячейки", "ячеек") +
            ", а нужно " + RangeText(solver::kMinVariables + 1, solver::kMaxColumns) + " (" +
            RangeText(solver::kMinVariables, solver::kMaxVariables) +
            " коэффициентов и правая часть); ячейки разделяются табуляцией или «;»");
      cells = texts.size();
    } else if (texts.size() != cells) {
      throw numbers::Error(lineLabel(line) + "в ней " +
                           CountOf(texts.size(), "ячейка", "ячейки", "ячеек") + ", а в строке " +
                           std::to_string(firstLine) + " — " + std::to_string(cells) +
                           ": во всех строках всех матриц поровну ячеек; ячейки разделяются "
                           "табуляцией или «;»");
    }
    Row row;
    row.reserve(cells);
    for (std::size_t c = 0; c < texts.size(); ++c) row.push_back(cellValue(texts[c], line, c + 1));
    matrix.push_back(std::move(row));
  });
  // A text that does not end in a blank line leaves its last matrix open, so its height is checked
  // here.
  if (inMatrix) finish(lastLine);
  if (chain.empty()) throw numbers::Error("В файле нет ни одной матрицы: нужно " + kChainCount);
  if (chain.size() == 1) {
    const std::size_t last = firstLine + chain.front().size() - 1;
    throw numbers::Error(
        "В файле одна матрица (" +
        (last == firstLine ? "строка " + std::to_string(firstLine)
                           : "строки " + std::to_string(firstLine) + "–" + std::to_string(last)) +
        "), а нужно " + kChainCount);
  }
  return chain;
}

namespace {

// The reduced row echelon form, exactly; pivots gets each non-zero row's leading column.
ChainMatrix reduced(ChainMatrix m, std::vector<std::size_t>* pivots = nullptr) {
  // Gauss-Jordan elimination on a copy. For the rows 1 2 5 and 3 4 11, the second becomes 0 -2 -4,
  // then 0 1 2, and the first becomes 1 0 1; the pivots are columns 0 and 1.
  const std::size_t rows = m.size();
  const std::size_t cols = rows == 0 ? 0 : m[0].size();
  std::size_t r = 0;
  if (pivots) pivots->clear();
  for (std::size_t c = 0; c < cols && r < rows; ++c) {
    // The first non-zero cell will do as pivot: with exact fractions there is no rounding that a
    // larger one would reduce.
    std::size_t p = r;
    while (p < rows && m[p][c] == 0) ++p;
    // No pivot in this column: r stays, so the same row is tried with the next column.
    if (p == rows) continue;
    std::swap(m[p], m[r]);
    // A copy, not a reference: the loop below turns m[r][c] itself into 1 and would divide the
    // cells after it by that.
    const mpq_class lead = m[r][c];
    for (mpq_class& x : m[r]) x /= lead;
    for (std::size_t i = 0; i < rows; ++i) {
      if (i == r || m[i][c] == 0) continue;
      // Copied for the same reason: the first pass of the loop below makes m[i][c] zero. The loop
      // can start at c because the pivot row has only zeros to the left of it.
      const mpq_class f = m[i][c];
      for (std::size_t k = c; k < cols; ++k) m[i][k] -= f * m[r][k];
    }
    if (pivots) pivots->push_back(c);
    ++r;
  }
  return m;
}

// The rank is the number of pivots of the reduced form.
std::size_t rankOf(const ChainMatrix& m) {
  std::vector<std::size_t> pivots;
  reduced(m, &pivots);
  return pivots.size();
}

bool isZero(const Row& row) {
  return std::all_of(row.begin(), row.end(), [](const mpq_class& x) { return x == 0; });
}

// What is left of x outside the row space whose reduced form is r.
Row residual(Row x, const ChainMatrix& r, const std::vector<std::size_t>& pivots) {
  // In the reduced form a pivot column holds 1 in its own row and 0 in the others, so one
  // subtraction does not disturb another. With rows 1 0 1 and 0 1 2, the row 2 3 9 leaves 0 0 1; a
  // row leaves all zeros exactly when it belongs to the space.
  for (std::size_t i = 0; i < pivots.size(); ++i) {
    const mpq_class f = x[pivots[i]];
    if (f == 0) continue;
    for (std::size_t k = 0; k < x.size(); ++k) x[k] -= f * r[i][k];
  }
  return x;
}

std::string number(const mpq_class& value) { return value.get_str(); }

// A factor inside a formula, as the handout writes one: brackets round a fraction or a negative
// number, the real minus sign.
std::string operand(const mpq_class& value) {
  const std::string text = solver::WithMinusSign(number(value));
  return value.get_den() == 1 && value >= 0 ? text : "(" + text + ")";
}

std::string scaled(std::size_t row, const mpq_class& c) {
  const std::string name = RowName(static_cast<int>(row));
  // A factor with numerator 1 or -1 reads better as a division: 1/3 is written as "/ 3" and -1/2
  // as "/ (−2)", while 3/2 stays a product. The factor must not be zero, as its reciprocal is
  // taken.
  if (c.get_num() == 1 || c.get_num() == -1) {
    const mpq_class divisor = 1 / c;
    return name + " \u2190 " + name + " / " + operand(divisor);
  }
  return name + " \u2190 " + operand(c) + "\u00b7" + name;
}

std::string added(std::size_t row, const mpq_class& c, std::size_t source) {
  const std::string name = RowName(static_cast<int>(row));
  // The sign goes into the operator and a factor of 1 is left out: -2 gives "− 2·" before the
  // source row, and 1 gives just "+".
  const mpq_class magnitude = abs(c);
  const std::string factor = magnitude == 1 ? "" : operand(magnitude) + "\u00b7";
  return name + " \u2190 " + name + (c < 0 ? " \u2212 " : " + ") + factor +
         RowName(static_cast<int>(source));
}

// A row operation (or one elimination step) applied to the earlier matrix, with its formula.
struct Candidate {
  ChainMatrix result;
  std::string formula;
};

// The operations that could have been meant between a and b: each exchange, each row scaled by
// a factor one of its cells suggests, and each row's multiples added to the others with the
// factor that fits most cells of each row.
std::vector<Candidate> candidates(const ChainMatrix& a, const ChainMatrix& b) {
  // The order of the three searches matters, because callers take the first candidate that fits:
  // exchanges, then scalings, then additions. Each candidate keeps the row space of a.
  std::vector<Candidate> found;
  const std::size_t rows = a.size();
  const std::size_t cols = a[0].size();
  for (std::size_t i = 0; i < rows; ++i)
    for (std::size_t j = i + 1; j < rows; ++j) {
      // Exchanging equal rows would change nothing.
      if (a[i] == a[j]) continue;
      ChainMatrix c = a;
      std::swap(c[i], c[j]);
      found.push_back(
          {std::move(c), RowName(static_cast<int>(i)) + " \u2194 " + RowName(static_cast<int>(j))});
    }
  for (std::size_t i = 0; i < rows; ++i) {
    std::vector<mpq_class> tried;
    for (std::size_t t = 0; t < cols; ++t) {
      if (a[i][t] == 0) continue;
      // Each non-zero cell proposes a factor, so one miswritten cell does not hide the right one.
      // From 2 4 6 to 1 2 4 the proposals are 1/2 and 2/3, and 1/2 gives 1 2 3, one cell away from
      // what was written.
      const mpq_class factor = b[i][t] / a[i][t];
      // A zero factor would destroy the row and is no row operation; a factor of 1 changes
      // nothing.
      if (factor == 0 || factor == 1 ||
          std::find(tried.begin(), tried.end(), factor) != tried.end())
        continue;
      tried.push_back(factor);
      ChainMatrix c = a;
      for (mpq_class& x : c[i]) x *= factor;
      found.push_back({std::move(c), scaled(i, factor)});
    }
  }
  for (std::size_t p = 0; p < rows; ++p) {
    if (isZero(a[p])) continue;
    // One candidate clears with row p in all the other rows at once, as an elimination step does.
    // Row p itself stays as it is, so the order of the rows does not matter.
    ChainMatrix c = a;
    std::string formula;
    for (std::size_t i = 0; i < rows; ++i) {
      if (i == p) continue;
      std::optional<mpq_class> best;
      // More misses than a row can have, so the first proposed factor is always taken.
      std::size_t bestMisses = cols + 1;
      for (std::size_t t = 0; t < cols; ++t) {
        if (a[p][t] == 0) continue;
        // With row p 1 2 5, row 3 4 11 and the written result 0 -2 -3, the proposals are -3, -3
        // and -14/5. The factor -3 misses only the last cell, where it gives -4, and wins; on a
        // tie the leftmost proposal stays.
        const mpq_class factor = (b[i][t] - a[i][t]) / a[p][t];
        std::size_t misses = 0;
        for (std::size_t k = 0; k < cols; ++k)
          if (a[i][k] + factor * a[p][k] != b[i][k]) ++misses;
        if (misses < bestMisses) {
          best = factor;
          bestMisses = misses;
        }
      }
      // A best factor of zero means that the row is explained best as left alone.
      if (!best || *best == 0) continue;
      for (std::size_t k = 0; k < cols; ++k) c[i][k] += *best * a[p][k];
      formula += (formula.empty() ? "" : ", ") + added(i, *best, p);
    }
    if (!formula.empty()) found.push_back({std::move(c), std::move(formula)});
  }
  return found;
}

struct Cell {
  std::size_t row = 0, col = 0;
};

// The cells where two matrices differ, up to limit + 1 of them.
std::vector<Cell> differences(const ChainMatrix& x, const ChainMatrix& y, std::size_t limit) {
  std::vector<Cell> cells;
  for (std::size_t r = 0; r < x.size(); ++r)
    for (std::size_t c = 0; c < x[r].size(); ++c)
      if (x[r][c] != y[r][c]) {
        cells.push_back({r, c});
        // One cell beyond the limit is enough to tell the caller that there are too many.
        if (cells.size() > limit) return cells;
      }
  return cells;
}

std::string cellName(const Cell& cell) {
  // The column goes first here, the other way round from the order of the fields in Cell.
  return solver::CellName(static_cast<int>(cell.col), static_cast<int>(cell.row));
}

std::string transitionName(std::size_t k) {
  // k is the zero-based index of the earlier matrix, so k = 0 names the transition from 1 to 2.
  return "Переход " + std::to_string(k + 1) + " \u2192 " + std::to_string(k + 2);
}

// The lines on a transition that keeps the row space.
std::string rightTransition(const ChainMatrix& a, const ChainMatrix& b, std::size_t k) {
  if (a == b) return transitionName(k) + ": матрица не изменилась.";
  for (const Candidate& candidate : candidates(a, b))
    if (candidate.result == b) return transitionName(k) + ": " + candidate.formula + ".";
  // The caller has already found the row spaces equal, so a transition that no single candidate
  // explains is still right.
  return transitionName(k) + ": верно (несколько преобразований строк сразу).";
}

// The lines on the first transition that does not keep the row space.
std::vector<std::string> wrongTransition(const ChainMatrix& a, const ChainMatrix& b,
                                         std::size_t k) {
  const std::string next = std::to_string(k + 2);
  const auto wrongAt = [&](std::size_t row) {
    return transitionName(k) + " неверен: ошибка в строке " + std::to_string(row + 1) + ".";
  };
  const auto should = [&](const Cell& cell, const mpq_class& value) {
    return "В ячейке " + cellName(cell) + " стоит " + number(b[cell.row][cell.col]) +
           ", а должно быть " + number(value);
  };
  // The first attempt looks for an operation whose result is one cell away from b. No candidate
  // can equal b, since candidates keep the row space of a and b does not; a limit of 1 is enough
  // to tell one difference from several.
  for (const Candidate& candidate : candidates(a, b)) {
    const std::vector<Cell> cells = differences(candidate.result, b, 1);
    if (cells.size() != 1) continue;
    const Cell cell = cells.front();
    return {wrongAt(cell.row), should(cell, candidate.result[cell.row][cell.col]) + ": тогда это " +
                                   candidate.formula + "."};
  }
  // No operation came that close, so the rows of b are tested one by one against the row space of
  // a.
  std::vector<std::size_t> pivots;
  const ChainMatrix space = reduced(a, &pivots);
  std::vector<std::size_t> outside;
  for (std::size_t r = 0; r < b.size(); ++r)
    if (!isZero(residual(b[r], space, pivots))) outside.push_back(r);
  if (outside.empty()) {
    // Every row of b is made of a's rows, but fewer of them are independent: name the first row
    // that the others already give.
    const std::size_t rank = rankOf(b);
    std::size_t row = 0;
    for (std::size_t r = 0; r < b.size(); ++r) {
      ChainMatrix others = b;
      others.erase(others.begin() + static_cast<std::ptrdiff_t>(r));
      // A row whose removal leaves the rank unchanged depends on the others. One exists here: b
      // spans less than a does, so its rank is below its number of rows.
      if (rankOf(others) == rank) {
        row = r;
        break;
      }
    }
    return {wrongAt(row), "Строка " + std::to_string(row + 1) + " матрицы " + next +
                              " выражается через остальные: ранг упал с " +
                              std::to_string(pivots.size()) + " до " + std::to_string(rank) +
                              ", а преобразования строк ранг не меняют."};
  }
  const std::size_t row = outside.front();
  const std::string notMade = "Строка " + std::to_string(row + 1) + " матрицы " + next +
                              " не получается из строк матрицы " + std::to_string(k + 1);
  if (outside.size() == 1) {
    // One cell of that row, changed by t, brings it into the row space when its residual is t
    // times the residual of the cell's unit row.
    const Row rest = residual(b[row], space, pivots);
    const std::size_t cols = b[row].size();
    for (std::size_t col = 0; col < cols; ++col) {
      Row unit(cols, 0);
      unit[col] = 1;
      const Row direction = residual(unit, space, pivots);
      std::size_t t = 0;
      while (t < cols && direction[t] == 0) ++t;
      // The unit row lies in the space itself, so changing this cell cannot bring the row any
      // closer.
      if (t == cols) continue;
      // With space rows 1 0 1 and 0 1 2 and the row 2 3 9, the rest is 0 0 1. Column 0 has the
      // direction 0 0 -1, so the step is 1 and the repaired row is 3 3 9. The remaining cells must
      // vanish with the same step; the leftmost column that passes all checks is reported.
      const mpq_class step = -rest[t] / direction[t];
      bool fits = true;
      for (std::size_t x = 0; x < cols && fits; ++x) fits = rest[x] + step * direction[x] == 0;
      if (!fits) continue;
      ChainMatrix fixed = b;
      fixed[row][col] += step;
      // The repaired row is now in the space, but it may depend on the other rows, so the whole
      // matrix is compared again.
      if (reduced(fixed) != space) continue;
      return {wrongAt(row), notMade + ".",
              should({row, col}, fixed[row][col]) + ": тогда матрица " + next +
                  " получается из матрицы " + std::to_string(k + 1) + " преобразованиями строк."};
    }
  }
  return {wrongAt(row), notMade + "; одной ячейкой это не исправить."};
}

// The unknown of column i by the program's own letter, as the log and the handout name it.
std::string variableName(std::size_t i) { return std::string(1, solver::VarLetters[i]); }

std::string values(const Row& x) {
  std::string text;
  for (std::size_t i = 0; i < x.size(); ++i)
    text += (i ? ", " : "") + variableName(i) + " = " + number(x[i]);
  return text;
}

// Where the last matrix leaves echelon form, as a line, or nothing when it does not.
std::optional<std::string> echelonFault(const ChainMatrix& m) {
  std::optional<std::size_t> previous;
  bool zeroAbove = false;
  for (std::size_t r = 0; r < m.size(); ++r) {
    std::size_t lead = 0;
    while (lead < m[r].size() && m[r][lead] == 0) ++lead;
    if (lead == m[r].size()) {
      zeroAbove = true;
      continue;
    }
    const std::string row = std::to_string(r + 1);
    if (zeroAbove)
      return "Последняя матрица не в ступенчатом виде: ненулевая строка " + row + " ниже нулевой.";
    // A zero row above would have returned already, so the previous leading column belongs to the
    // row directly above, whose one-based number is r.
    if (previous && lead <= *previous)
      return "Последняя матрица не в ступенчатом виде: строка " + row +
             " начинается не правее строки " + std::to_string(r) + ".";
    previous = lead;
  }
  return std::nullopt;
}

// The values an echelon matrix gives by back substitution, when it gives one solution of n
// unknowns.
std::optional<Row> backSubstituted(const ChainMatrix& m, std::size_t n) {
  // Fewer rows than unknowns cannot give a single solution.
  if (m.size() < n) return std::nullopt;
  for (std::size_t r = 0; r < m.size(); ++r) {
    std::size_t lead = 0;
    while (lead < m[r].size() && m[r][lead] == 0) ++lead;
    // The first n rows must lead on the diagonal and the others must be all zeros. This also keeps
    // the divisor m[r][r] below from being zero.
    if (r < n ? lead != r : lead != m[r].size()) return std::nullopt;
  }
  Row x(n, 0);
  // Counts from n - 1 down to 0 without the unsigned index wrapping. For the rows 1 2 5 and 0 -2
  // -4, the second unknown is -4 / -2 = 2 and the first is (5 - 2·2) / 1 = 1.
  for (std::size_t r = n; r-- > 0;) {
    mpq_class sum = m[r][n];
    for (std::size_t c = r + 1; c < n; ++c) sum -= m[r][c] * x[c];
    x[r] = sum / m[r][r];
  }
  return x;
}

// The lines on the last matrix and the answer; whether the solution is finished.
bool answerLines(const std::vector<ChainMatrix>& chain, std::vector<std::string>& lines) {
  const ChainMatrix& last = chain.back();
  const std::optional<std::string> fault = echelonFault(last);
  if (fault) {
    lines.push_back(*fault);
  } else {
    lines.push_back(reduced(last) == last ? "Последняя матрица — в приведённом ступенчатом виде."
                                          : "Последняя матрица — в ступенчатом виде.");
  }
  // Solvability is judged from the first matrix, the system as given, so an error later in the
  // chain does not alter this verdict.
  const ChainMatrix& first = chain.front();
  const std::size_t n = first[0].size() - 1;
  ChainMatrix coefficients = first;
  for (Row& row : coefficients) row.pop_back();
  const std::size_t rankA = rankOf(coefficients);
  const std::size_t rankAb = rankOf(first);
  const std::string rankText = solver::Unbroken("rang A = " + std::to_string(rankA));
  // A right-hand side that raises the rank makes the system inconsistent. With equal ranks there
  // is one solution when the rank equals n, and infinitely many when it is lower.
  if (rankA < rankAb) {
    lines.push_back("Система несовместна: " + rankText + ", " +
                    solver::Unbroken("rang Ā = " + std::to_string(rankAb)) + ".");
  } else if (rankA < n) {
    lines.push_back("Система имеет бесконечно много решений: " +
                    solver::Unbroken("rang A = rang Ā = " + std::to_string(rankA)) +
                    ", меньше числа неизвестных (" + std::to_string(n) + ").");
  } else {
    // Both ranks are n here, so the reduced form has the unit matrix in its first n rows and the
    // solution in its last column.
    const ChainMatrix solved = reduced(first);
    Row exact(n);
    for (std::size_t i = 0; i < n; ++i) exact[i] = solved[i][n];
    // Back substitution needs echelon form; the fault is already among the lines, so no answer is
    // read.
    if (fault) return false;
    const std::optional<Row> read = backSubstituted(last, n);
    if (!read) {
      lines.push_back("По последней матрице не выходит одного решения, а у системы оно одно: " +
                      values(exact) + ".");
      return false;
    }
    lines.push_back("Ответ по последней матрице: " + values(*read) + ".");
    if (*read == exact) {
      lines.push_back("Ответ верный.");
    } else {
      std::string wrong;
      // Only the unknowns that differ are listed, with their exact values.
      for (std::size_t i = 0; i < n; ++i)
        if ((*read)[i] != exact[i])
          wrong += (wrong.empty() ? "" : ", ") + variableName(i) + " = " + number(exact[i]);
      lines.push_back("Ответ неверный: должно быть " + wrong + ".");
      return false;
    }
  }
  // An inconsistent system, or one with many solutions, counts as finished once the last matrix is
  // in echelon form.
  return !fault;
}

}  // namespace

std::vector<std::string> CheckSolutionChain(const std::vector<ChainMatrix>& chain) {
  std::vector<std::string> lines;
  const ChainMatrix& first = chain.front();
  lines.push_back("В решении " + CountOf(chain.size(), "матрица", "матрицы", "матриц") +
                  " размером " + std::to_string(first.size()) + " \u00d7 " +
                  std::to_string(first[0].size()) + ".");
  bool faulty = false;
  // Written as k + 1 < size, so that nothing is subtracted from an unsigned size.
  for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
    const ChainMatrix& a = chain[k];
    const ChainMatrix& b = chain[k + 1];
    if (reduced(a) == reduced(b)) {
      lines.push_back(rightTransition(a, b, k));
      continue;
    }
    for (std::string& line : wrongTransition(a, b, k)) lines.push_back(std::move(line));
    // Said only when transitions remain: with four matrices, an error at k = 0 leaves two
    // unchecked, and one at k = 2 leaves none.
    if (k + 2 < chain.size()) lines.push_back("Дальше переходы не проверяются.");
    faulty = true;
    break;
  }
  // Runs after a wrong transition too, so the reader still learns about the answer; its result
  // matters only when no transition was wrong.
  const bool finished = answerLines(chain, lines);
  if (faulty)
    lines.push_back("В решении есть ошибка.");
  else if (finished)
    lines.push_back(std::string(kSolutionRight));
  else
    lines.push_back("Решение не доведено до конца.");
  return lines;
}

std::vector<std::string> CheckSolutionFile(std::string_view bytes) {
  // The reader's errors pass through to the caller, so lines come back only for a chain that was
  // read whole.
  return CheckSolutionChain(ReadSolutionChain(bytes));
}

}  // namespace lesson
