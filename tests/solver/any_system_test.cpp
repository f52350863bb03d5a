// Any system on the solver alone: m equations in n unknowns, free columns, zero rows, the ranks
// and the general solution, checked against an independent exact rank computation and by putting
// the answers the log gives back into the equations typed. With the setting off, the square
// elimination and its failures stay as they were.

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "testing/lesson_driver.h"
#include "testing/rational.h"

// Named: the unity build puts this file beside others with helpers of the same names.
namespace any_system {
namespace {

using Lines = std::vector<std::string>;
using testkit::LessonDriver;
using testkit::Rows;

const std::string kLetters = "xyzmnopqrs";
const std::string kMinus = " \u2212 ";

// A formula as the log keeps it on one line: its blanks no-break spaces.
std::string Unbroken(std::string text) {
  std::string kept;
  for (const char c : text) kept += c == ' ' ? std::string("\u00a0") : std::string(1, c);
  return kept;
}

mpq_class rational(const std::string& s) { return testkit::Rational(s); }

using Matrix = std::vector<std::vector<mpq_class>>;

Matrix matrixOf(const Rows& rows) {
  Matrix a;
  for (const auto& row : rows) {
    a.emplace_back();
    for (const std::string& cell : row) a.back().push_back(rational(cell));
  }
  return a;
}

// The rank of the first `cols` columns, by plain rational elimination.
int rankOf(Matrix a, std::size_t cols) {
  int rank = 0;
  for (std::size_t c = 0; c < cols && rank < static_cast<int>(a.size()); ++c) {
    const auto r0 = static_cast<std::size_t>(rank);
    std::size_t p = r0;
    while (p < a.size() && a[p][c] == 0) ++p;
    if (p == a.size()) continue;
    std::swap(a[p], a[r0]);
    for (std::size_t r = r0 + 1; r < a.size(); ++r) {
      const mpq_class k = a[r][c] / a[r0][c];
      for (std::size_t i = c; i < a[r].size(); ++i) a[r][i] -= k * a[r0][i];
    }
    ++rank;
  }
  return rank;
}

// "x = 4/3 − 2·y + m" as the log writes a basic unknown: the constant and the coefficient of
// each free letter.
struct Parsed {
  mpq_class constant;
  std::map<char, mpq_class> free;
};

Parsed parseExpression(std::string text) {
  Parsed parsed;
  // The sign of each term: " − " or " + " between terms, or a leading "−" after "= ".
  std::vector<std::pair<int, std::string>> terms;
  int sign = 1;
  std::string current;
  const auto flush = [&] {
    if (!current.empty()) terms.emplace_back(sign, current);
    current.clear();
  };
  std::size_t i = 0;
  if (text.starts_with("\u2212")) {
    sign = -1;
    i = std::string("\u2212").size();
  }
  while (i < text.size()) {
    if (text.compare(i, kMinus.size(), kMinus) == 0) {
      flush();
      sign = -1;
      i += kMinus.size();
    } else if (text.compare(i, 3, " + ") == 0) {
      flush();
      sign = 1;
      i += 3;
    } else {
      current += text[i++];
    }
  }
  flush();
  const std::string dot = "\u00b7";
  for (const auto& [s, term] : terms) {
    const char last = term.back();
    if (kLetters.find(last) == std::string::npos) {
      parsed.constant += s * rational(term);
    } else if (term.size() == 1) {
      parsed.free[last] += s;
    } else {
      EXPECT_TRUE(term.ends_with(dot + last)) << term;
      parsed.free[last] += s * rational(term.substr(0, term.size() - 1 - dot.size()));
    }
  }
  return parsed;
}

// "x = 1, y = -2/3, z = 0" into the values by letter.
std::map<char, mpq_class> parseValues(const std::string& text) {
  std::map<char, mpq_class> values;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(", ", at), text.size());
    const std::string item = text.substr(at, end - at);
    values[item[0]] = rational(item.substr(4));
    at = end + 2;
  }
  return values;
}

// The line after `title` up to its end, with the title and the final full stop taken off.
std::string after(const Lines& log, const std::string& title) {
  for (const std::string& line : log)
    if (line.starts_with(title)) {
      std::string rest = line.substr(line.find("): ") + 3);
      if (rest.ends_with(".")) rest.pop_back();
      return rest;
    }
  return {};
}

// Whether the values satisfy every equation typed: exactly, or within tolerance.
::testing::AssertionResult satisfies(const Rows& rows, const std::map<char, mpq_class>& x,
                                     double tolerance) {
  const Matrix a = matrixOf(rows);
  const std::size_t n = a[0].size() - 1;
  for (std::size_t j = 0; j < a.size(); ++j) {
    mpq_class sum;
    for (std::size_t i = 0; i < n; ++i) {
      const auto value = x.find(kLetters[i]);
      if (value == x.end()) return ::testing::AssertionFailure() << "no value of " << kLetters[i];
      sum += a[j][i] * value->second;
    }
    const double residual = std::fabs(mpq_class(sum - a[j][n]).get_d());
    if (tolerance == 0 ? sum != a[j][n] : residual > tolerance)
      return ::testing::AssertionFailure() << "equation " << j + 1 << " off by " << residual;
  }
  return ::testing::AssertionSuccess();
}

class AnySystem : public ::testing::Test {
 protected:
  // Switches the setting on, types m rows of n + 1 cells and runs the solution to its end.
  void solve(const Rows& rows, bool exact, bool any = true) {
    session.cancel();
    session.failures.clear();
    session.lesson.setAnySystem(any);
    session.type(rows);
    session.setExact(exact);
    session.start();
    for (int click = 0; click < 200 && session.board().nextEnabled; ++click) session.next();
  }
  const Lines& log() const { return session.lesson.board().log.lines(); }
  bool logged(const std::string& line) const {
    return std::find(log().begin(), log().end(), line) != log().end();
  }

  LessonDriver session;
};

enum class Verdict { kUnique, kInfinite, kNone };

struct Case {
  const char* name;
  Rows rows;
  Verdict verdict;
};

const Case kCases[] = {
    {"3x4, rank 3: y free",
     {{"1", "2", "1", "1", "3"}, {"2", "4", "3", "1", "8"}, {"1", "2", "2", "2", "6"}},
     Verdict::kInfinite},
    {"4x3, rank 3: one row 0 = 0, still a single solution",
     {{"1", "1", "1", "6"}, {"1", "-1", "0", "-1"}, {"0", "1", "-1", "-1"}, {"2", "0", "1", "5"}},
     Verdict::kUnique},
    {"4x3 inconsistent",
     {{"1", "1", "1", "6"}, {"1", "-1", "0", "-1"}, {"0", "1", "-1", "-1"}, {"2", "0", "1", "6"}},
     Verdict::kNone},
    {"4x2, two rows 0 = b",
     {{"1", "1", "2"}, {"1", "-1", "0"}, {"2", "1", "3"}, {"3", "1", "5"}},
     Verdict::kNone},
    {"3x3 singular, consistent: the last pivot is zero",
     {{"1", "2", "3", "6"}, {"2", "4", "6", "12"}, {"1", "1", "1", "3"}},
     Verdict::kInfinite},
    {"3x3 singular, inconsistent",
     {{"1", "2", "3", "6"}, {"2", "4", "6", "13"}, {"1", "1", "1", "3"}},
     Verdict::kNone},
    {"1x2", {{"2", "3", "4"}}, Verdict::kInfinite},
    {"the first column zero: x free",
     {{"0", "1", "1", "2"}, {"0", "2", "-1", "1"}, {"0", "1", "2", "3"}},
     Verdict::kInfinite},
    {"zeros typed as 0,0 and -0 make a free column too",
     {{"0,0", "1", "1", "2"}, {"-0", "2", "-1", "1"}},
     Verdict::kInfinite},
    {"2x5, two free, one of them between the pivots",
     {{"1", "-1", "2", "1", "0", "1"}, {"2", "-2", "5", "3", "1", "4"}},
     Verdict::kInfinite},
    {"everything zero: every unknown free", {{"0", "0", "0"}, {"0", "0", "0"}}, Verdict::kInfinite},
    {"zero coefficients, b not zero", {{"0", "0", "0"}, {"0", "0", "7"}}, Verdict::kNone},
    {"10x2: eight rows 0 = 0",
     {{"1", "1", "2"},
      {"1", "-1", "0"},
      {"2", "0", "2"},
      {"3", "1", "4"},
      {"3", "-1", "2"},
      {"3", "-3", "0"},
      {"3", "3", "6"},
      {"1", "3", "4"},
      {"-2", "4", "2"},
      {"0", "-2", "-2"}},
     Verdict::kUnique},
    {"square and regular",
     {{"2", "1", "-1", "8"}, {"-3", "-1", "2", "-11"}, {"-2", "1", "2", "-3"}},
     Verdict::kUnique},
};

// Each system in both modes: the verdict and the ranks the log states are those of an
// independent computation, and every answer the log gives satisfies the equations typed.
TEST_F(AnySystem, EveryKindOfSystemGetsItsVerdictAndAnAnswerThatHolds) {
  for (const Case& c : kCases) {
    for (const bool exact : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (exact ? ", exact" : ", approximate"));
      solve(c.rows, exact);
      ASSERT_EQ(session.failures, Lines{});
      EXPECT_FALSE(session.board().nextEnabled);
      EXPECT_EQ(session.lesson.state().State, solver::StateCode::Finished);
      EXPECT_EQ(session.board().rowCount, static_cast<int>(c.rows.size()));
      const std::size_t n = c.rows[0].size() - 1;
      const int r = rankOf(matrixOf(c.rows), n);
      const int rAugmented = rankOf(matrixOf(c.rows), n + 1);
      const std::string R = std::to_string(r);
      const std::string N = std::to_string(n);
      const double tolerance = exact ? 0 : 1e-3;
      switch (c.verdict) {
        case Verdict::kNone: {
          ASSERT_EQ(rAugmented, r + 1) << "the table's verdict";
          EXPECT_TRUE(logged("Здесь " +
                             Unbroken("rang A = " + R + " ≠ rang Ā = " + std::to_string(r + 1)) +
                             ", поэтому система несовместна: решений нет."));
          EXPECT_FALSE(logged("Общее решение:"));
          EXPECT_FALSE(logged("Из системы находим:"));
          break;
        }
        case Verdict::kUnique: {
          ASSERT_EQ(rAugmented, r);
          ASSERT_EQ(r, static_cast<int>(n)) << "the table's verdict";
          const auto found = std::find(log().begin(), log().end(), "Из системы находим:");
          ASSERT_NE(found, log().end());
          std::map<char, mpq_class> x;
          for (std::size_t k = 1; k <= n; ++k) x[(found + k)->at(0)] = rational(found[k].substr(4));
          EXPECT_TRUE(satisfies(c.rows, x, tolerance));
          EXPECT_EQ(*(found + static_cast<std::ptrdiff_t>(n) + 1),
                    "Ранг матрицы системы равен рангу расширенной матрицы и числу неизвестных: " +
                        Unbroken("rang A = rang Ā = " + N) +
                        ", поэтому система совместна и имеет единственное решение" +
                        (c.rows.size() > n
                             ? " (вычеркнутые уравнения " + Unbroken("0 = 0") + " этого не меняют)."
                             : std::string(".")));
          break;
        }
        case Verdict::kInfinite: {
          ASSERT_EQ(rAugmented, r);
          ASSERT_LT(r, static_cast<int>(n)) << "the table's verdict";
          EXPECT_TRUE(logged(
              "Ранг матрицы системы равен рангу расширенной матрицы и меньше числа неизвестных: " +
              Unbroken("rang A = rang Ā = " + R + " < " + N) +
              ", поэтому система совместна и имеет бесконечно много решений; свободных "
              "неизвестных: число неизвестных минус ранг, " +
              Unbroken(N + " − " + R + " = " + std::to_string(static_cast<int>(n) - r)) + "."));
          const auto particular = parseValues(after(log(), "Частное решение (при "));
          const auto basic = parseValues(after(log(), "Базисное решение (при "));
          EXPECT_TRUE(satisfies(c.rows, particular, tolerance)) << "the particular solution";
          EXPECT_TRUE(satisfies(c.rows, basic, tolerance)) << "the basic solution";
          // The general solution: put in for the basic unknowns, every equation holds whatever
          // the free ones are.
          const auto from = std::find(log().begin(), log().end(), "Общее решение:");
          std::map<char, Parsed> general;
          std::string freeLetters;
          for (std::size_t i = 0; i < n; ++i) freeLetters += kLetters[i];
          if (from != log().end()) {
            for (auto line = from + 1; line != log().end() && !line->starts_with("где "); ++line) {
              ASSERT_TRUE(line->ends_with(",")) << *line;
              general[line->at(0)] = parseExpression(line->substr(4, line->size() - 5));
              freeLetters.erase(freeLetters.find(line->at(0)), 1);
            }
          }
          EXPECT_EQ(static_cast<int>(general.size()), r);
          for (const char f : freeLetters) {
            EXPECT_EQ(particular.at(f), 1) << f;
            EXPECT_EQ(basic.at(f), 0) << f;
          }
          const Matrix a = matrixOf(c.rows);
          for (std::size_t j = 0; j < a.size(); ++j) {
            SCOPED_TRACE("equation " + std::to_string(j + 1));
            mpq_class constant;
            std::map<char, mpq_class> coefficient;
            for (std::size_t i = 0; i < n; ++i) {
              const char letter = kLetters[i];
              if (const auto g = general.find(letter); g != general.end()) {
                constant += a[j][i] * g->second.constant;
                for (const auto& [f, k] : g->second.free) coefficient[f] += a[j][i] * k;
              } else {
                coefficient[letter] += a[j][i];
              }
            }
            EXPECT_LE(std::fabs(mpq_class(constant - a[j][n]).get_d()), tolerance);
            if (exact) {
              EXPECT_EQ(constant, a[j][n]);
            }
            for (const auto& [f, k] : coefficient) {
              EXPECT_NE(freeLetters.find(f), std::string::npos) << f << " is not free";
              EXPECT_LE(std::fabs(k.get_d()), tolerance) << "coefficient of " << f;
            }
          }
          break;
        }
      }
    }
  }
}

// A 3x4 system in exact mode, the whole log: the free column, the pass to the last row, the
// basic unknowns expressed one by one and the three solutions.
TEST_F(AnySystem, ThreeEquationsInFourUnknownsInExactMode) {
  solve({{"1", "2", "1", "1", "3"}, {"2", "4", "3", "1", "8"}, {"1", "2", "2", "2", "6"}}, true);
  const Lines expected{
      "",
      "= 1 =",
      " В 1-м столбце находим главный (максимальный) элемент:",
      "элемент [1 , 2] = 2",
      "",
      "= 2 =",
      " Меняем строки 1 и 2 местами.",
      "",
      "= 3 =",
      "Находим коэффициенты, чтобы получить нули в 1-м столбце:",
      "k[2] = -1/2",
      "k[3] = -1/2",
      "",
      "= 4 =",
      "Умножаем строку с главным элементом на коэффициент и прибавляем эту строку к остальным "
      "строкам.",
      "",
      "= 5 =",
      " Все элементы 2-го столбца в строках 2–3 равны нулю: главного элемента нет.",
      "Значит, y не базисное неизвестное: если система окажется совместной, y будет свободным.",
      "Делить не на что, столбец пропускаем: переходим к следующему столбцу (3-му), текущей "
      "остаётся строка 2.",
      "",
      "= 6 =",
      " В 3-м столбце находим главный (максимальный) элемент:",
      "элемент [3 , 2] = -1/2",
      "",
      "= 7 =",
      " Т.к. главный элемент находится в 2-й строке, то строку не изменяем.",
      "",
      "= 8 =",
      "Находим коэффициенты, чтобы получить нули в 3-м столбце:",
      "k[3] = 1",
      "",
      "= 9 =",
      "Умножаем строку с главным элементом на коэффициент и прибавляем эту строку к остальным "
      "строкам.",
      "",
      "= 10 =",
      "Теперь из полученной расширенной матрицы составляем систему уравнений:",
      "------------------",
      "2x + 4y + 3z + m = 8",
      " — 1/2z + 1/2m = -1",
      "2m = 1",
      "------------------",
      "В каждой строке есть главный элемент, поэтому "
      "rang\u00a0A\u00a0=\u00a0rang\u00a0Ā\u00a0=\u00a03: система совместна.",
      "Базисные неизвестные (при главных элементах): x, z, m.",
      "Свободное неизвестное: y — ему можно придавать любые значения.",
      "Обратный ход: выражаем базисные неизвестные через свободные, начиная с последнего "
      "уравнения.",
      "",
      "= 11 =",
      " Из 3-го уравнения выражаем базисное неизвестное m:",
      "2m = 1",
      "m = 1/2",
      "",
      "= 12 =",
      " Из 2-го уравнения выражаем базисное неизвестное z:",
      " — 1/2z + 1/2m = -1",
      "Подставляем найденное выше выражение для m:",
      "z = 5/2",
      "",
      "= 13 =",
      " Из 1-го уравнения выражаем базисное неизвестное x:",
      "2x + 4y + 3z + m = 8",
      "Подставляем найденные выше выражения для z, m:",
      "x = −2·y",
      "",
      "= 14 =",
      "Общее решение:",
      "x = −2·y,",
      "z = 5/2,",
      "m = 1/2,",
      "где y — любое число.",
      "Частное решение (при y = 1): x = -2, y = 1, z = 5/2, m = 1/2.",
      "Базисное решение (при y = 0): x = 0, y = 0, z = 5/2, m = 1/2.",
      "Ранг матрицы системы равен рангу расширенной матрицы и меньше числа неизвестных: "
      "rang\u00a0A\u00a0=\u00a0rang\u00a0Ā\u00a0=\u00a03\u00a0<\u00a04, поэтому система "
      "совместна и имеет бесконечно много решений; свободных неизвестных: число неизвестных "
      "минус ранг, 4\u00a0−\u00a03\u00a0=\u00a01.",
      "",
      "         КОНЕЦ РЕШЕНИЯ!",
  };
  ASSERT_GE(log().size(), expected.size());
  EXPECT_EQ(Lines(log().begin(), log().begin() + static_cast<std::ptrdiff_t>(expected.size())),
            expected);
  EXPECT_EQ(log().size(), expected.size() + 7);  // the credits
  EXPECT_EQ(session.failures, Lines{});
  const solver::SolverState& s = session.lesson.state();
  EXPECT_EQ(s.Rank, 3);
  EXPECT_EQ((std::vector<int>(s.BasicCol.begin(), s.BasicCol.begin() + 3)),
            (std::vector<int>{0, 2, 3}));
}

// An inconsistent system in approximate mode, from the end of the pass: the rows without
// coefficients named, and the ranks compared by the theorem.
TEST_F(AnySystem, AnInconsistentSystemEndsAtTheZeroRows) {
  session.setDigits(3);
  solve({{"1", "2", "3", "6"}, {"2", "4", "6", "13"}, {"1", "1", "1", "3"}}, false);
  const auto from = std::find(log().begin(), log().end(), "= 11 =");
  ASSERT_NE(from, log().end());
  EXPECT_EQ(
      Lines(from, log().end() - 7),
      (Lines{
          "= 11 =",
          " Элемент 3-го столбца в строке 3, последней, равен нулю: главного элемента нет.",
          // Not free: the system is not known to be consistent yet, and it is not.
          "Значит, z не базисное неизвестное: если система окажется совместной, z будет "
          "свободным.",
          "Делить не на что, столбец пропускаем; это был последний столбец.",
          "",
          "= 12 =",
          "Прямой ход завершён. В строке 3 все коэффициенты при неизвестных равны нулю:",
          "Строка 3: 0\u00a0=\u00a0-0,5 — неверно ни при каких значениях неизвестных.",
          "Ранг матрицы системы rang\u00a0A\u00a0=\u00a02 (столько в ней ненулевых строк); в "
          "расширенной матрице ненулевая и строка 0\u00a0=\u00a0b, где b\u00a0≠\u00a00 (все такие "
          "строки пропорциональны), поэтому rang\u00a0Ā\u00a0=\u00a03.",
          "По теореме Кронекера — Капелли система линейных уравнений совместна тогда и только "
          "тогда, когда ранг её матрицы равен рангу расширенной матрицы.",
          "Здесь rang\u00a0A\u00a0=\u00a02\u00a0≠\u00a0rang\u00a0Ā\u00a0=\u00a03, поэтому система "
          "несовместна: решений нет.",
          "",
          "         КОНЕЦ РЕШЕНИЯ!",
      }));
  // The free column is passed over: no division by its zero, and its row stays highlighted as
  // the zero row.
  EXPECT_EQ(session.failures, Lines{});
  EXPECT_EQ(session.board().selection, (solver::GridRect{0, 2, 3, 2}));
  EXPECT_EQ(session.board().row(2), (Lines{"0", "0", "0", "-0,5"}));
}

// A cell that does not read fails with its message, as every step does; the solution ends there.
TEST_F(AnySystem, AnUnreadableCellFailsWithItsMessageAndTheSolutionEnds) {
  // Two free columns read only the coefficients: the right-hand side is first read by the zero
  // rows.
  solve({{"0", "0", "abc"}, {"0", "0", "0"}}, false);
  EXPECT_EQ(session.failures, Lines{"'abc' is not a valid floating point value."});
  EXPECT_EQ(log().back(), "Делить не на что, столбец пропускаем; это был последний столбец.");
  EXPECT_EQ(session.lesson.state().State, solver::StateCode::Finished);
  EXPECT_FALSE(session.board().nextEnabled);

  // The only row's pivot is read by the first click; the steps after it meet the cell again.
  solve({{"abc", "3", "4"}}, false);
  ASSERT_FALSE(session.failures.empty());
  EXPECT_EQ(session.failures.front(), "'abc' is not a valid floating point value.");
  EXPECT_EQ(session.lesson.state().State, solver::StateCode::Finished);
  EXPECT_FALSE(session.board().nextEnabled);
  EXPECT_FALSE(logged("Общее решение:"));
}

// With the setting on, a square system with one solution takes the clicks and writes the texts
// of the square elimination, and one line more: the ranks.
TEST_F(AnySystem, ASquareRegularSystemIsTheSquareEliminationAndTheRanks) {
  const Rows systems[] = {
      testkit::SampleSystem(),
      {{"2", "1", "3"}, {"1", "3", "4"}},
      {{"1", "1", "1", "6"}, {"0", "2", "1", "7"}, {"0", "-2", "2", "-1"}},
      testkit::DecimalSystem(10, 20261215),
  };
  for (const Rows& rows : systems) {
    for (const bool exact : {true, false}) {
      SCOPED_TRACE(std::to_string(rows.size()) + (exact ? " exact" : " approximate"));
      LessonDriver off;
      off.type(rows);
      off.setExact(exact);
      off.start();
      while (off.board().nextEnabled) off.next();
      ASSERT_EQ(off.failures, Lines{});

      solve(rows, exact);
      ASSERT_EQ(session.failures, Lines{});
      Lines expected = off.lesson.board().log.lines();
      expected.insert(expected.end() - 9,
                      "Ранг матрицы системы равен рангу расширенной матрицы и числу неизвестных: " +
                          Unbroken("rang A = rang Ā = " + std::to_string(rows.size())) +
                          ", поэтому система совместна и имеет единственное решение.");
      EXPECT_EQ(log(), expected);
      EXPECT_EQ(session.board().row(0), off.board().row(0));
      EXPECT_EQ(session.board().row(static_cast<int>(rows.size()) - 1),
                off.board().row(static_cast<int>(rows.size()) - 1));
      EXPECT_EQ(session.lesson.state().StepNo, off.lesson.state().StepNo);
      EXPECT_EQ(session.lesson.state().Coef, off.lesson.state().Coef);
      EXPECT_EQ(session.lesson.history().clicks().size(), off.lesson.history().clicks().size());
    }
  }
}

// With the setting off, a singular system fails as the square elimination always has, whatever
// count of equations the board holds; with it on, the same system is solved.
TEST_F(AnySystem, WithTheSettingOffASingularSystemStillFails) {
  const Rows singular{{"1", "2", "3", "6"}, {"2", "4", "6", "12"}, {"1", "1", "1", "3"}};
  struct Mode {
    bool exact;
    Lines failures;
  };
  for (const Mode& mode :
       {Mode{true, {"Division by zero."}}, Mode{false, {"Invalid floating point operation."}}}) {
    SCOPED_TRACE(mode.exact ? "exact" : "approximate");
    LessonDriver reference;
    reference.type(singular);
    reference.setExact(mode.exact);
    reference.start();
    while (reference.board().nextEnabled) reference.next();

    solve(singular, mode.exact, false);
    EXPECT_EQ(session.failures, mode.failures);
    EXPECT_EQ(log(), reference.lesson.board().log.lines());
    EXPECT_EQ(session.board().rowCount, 3);
    EXPECT_FALSE(logged("Общее решение:"));

    solve(singular, mode.exact, true);
    EXPECT_EQ(session.failures, Lines{});
    EXPECT_TRUE(logged("Общее решение:"));
  }
}

// The setting is taken at Start: it cannot be switched while a solution runs, which goes on as
// it began.
TEST_F(AnySystem, TheSettingIsTakenAtStart) {
  session.type({{"1", "2", "3", "6"}, {"2", "4", "6", "12"}, {"1", "1", "1", "3"}});
  session.setExact(true);
  session.lesson.setAnySystem(true);
  session.start();
  // Refused while the solution runs, which goes on as it began.
  session.handle([&] { session.lesson.setAnySystem(false); });
  EXPECT_EQ(session.failures,
            Lines{"Менять вид системы нельзя во время решения: сначала нажмите «Отмена»."});
  while (session.board().nextEnabled) session.next();
  EXPECT_EQ(session.failures.size(), 1U);
  EXPECT_TRUE(logged("Общее решение:"));
}

// Back click by click through a general solution and forward again: the same views, the free
// columns, the ranks and the expressions kept between clicks included.
TEST_F(AnySystem, StepBackAndForwardThroughAGeneralSolution) {
  for (const bool exact : {true, false}) {
    SCOPED_TRACE(exact ? "exact" : "approximate");
    solve({{"0", "1", "-1", "2", "1", "3"},
           {"0", "2", "-2", "5", "0", "4"},
           {"0", "1", "-1", "3", "-1", "1"},
           {"0", "3", "-3", "7", "2", "10"}},
          exact);
    ASSERT_EQ(session.failures, Lines{});
    ASSERT_TRUE(logged("Общее решение:"));
    const Lines end = log();
    std::vector<std::string> views;
    while (session.lesson.history().canStepBack()) {
      views.push_back(testkit::ViewText(session.view()));
      session.stepBack();
    }
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
      session.next();
      EXPECT_EQ(testkit::ViewText(session.view()), *view);
    }
    EXPECT_EQ(log(), end);
  }
}

}  // namespace
}  // namespace any_system
