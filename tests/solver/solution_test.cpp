// Whole solutions on the solver alone: Start and Next as the window's buttons run them, the log
// and the working grid read back, the values checked against an independent exact elimination.

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <algorithm>
#include <string>
#include <vector>

#include "solver/memory_board.h"
#include "testing/lesson_driver.h"
#include "testing/rational.h"

namespace {

using Lines = std::vector<std::string>;
using solver::StateCode;
using testkit::Rows;

// The log lines of the step whose header reads "= step =", up to the next header.
Lines stepLines(const Lines& log, int step) {
  const auto header = std::find(log.begin(), log.end(), "= " + std::to_string(step) + " =");
  Lines lines;
  if (header == log.end()) return lines;
  for (auto i = header + 1; i != log.end() && !i->starts_with("= "); ++i) lines.push_back(*i);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

int lastStep(const Lines& log) {
  int last = 0;
  for (const std::string& line : log)
    if (line.starts_with("= ") && line.ends_with(" =")) last = std::stoi(line.substr(2));
  return last;
}

std::string joined(const Lines& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  return text;
}

mpq_class rational(const std::string& s) { return testkit::Rational(s); }

// The true solution by plain rational Gauss-Jordan elimination, independent of the program.
std::vector<mpq_class> trueSolution(const Rows& rows) {
  const std::size_t n = rows.size();
  std::vector<std::vector<mpq_class>> a(n, std::vector<mpq_class>(n + 1));
  for (std::size_t r = 0; r < n; ++r)
    for (std::size_t c = 0; c <= n; ++c) a[r][c] = rational(rows[r][c]);
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t p = c;
    while (a[p][c] == 0) ++p;
    std::swap(a[p], a[c]);
    for (std::size_t r = 0; r < n; ++r) {
      if (r == c || a[r][c] == 0) continue;
      const mpq_class k = a[r][c] / a[c][c];
      for (std::size_t i = c; i <= n; ++i) a[r][i] -= k * a[c][i];
    }
  }
  std::vector<mpq_class> x(n);
  for (std::size_t i = 0; i < n; ++i) x[i] = a[i][n] / a[i][i];
  return x;
}

// "x = 3/4" .. the values the closing report lists, by variable index.
Lines reportedValues(const Lines& log, int n) {
  const auto start = std::find(log.begin(), log.end(), "Из системы находим:");
  Lines values(static_cast<std::size_t>(n));
  if (start == log.end()) return values;
  const std::string letters = "xyzmnopqrs";
  for (int k = 0; k < n && start + 1 + k != log.end(); ++k) {
    const std::string& line = *(start + 1 + k);
    const int i = n - 1 - k;  // the last variable comes first
    if (line.starts_with(std::string(1, letters[static_cast<std::size_t>(i)]) + " = "))
      values[static_cast<std::size_t>(i)] = line.substr(4);
  }
  return values;
}

Lines closing() {
  return {"",
          "         КОНЕЦ РЕШЕНИЯ!",
          "#########################",
          "#         Автор программы       #",
          "#   Команда Gauss Stepper   #",
          "#" + std::string(54, ' ') + "#",
          "#   Сайт: репозиторий кода   #",
          "#      Почта: трекер задач      #",
          "#########################"};
}

class Solution : public ::testing::Test {
 protected:
  void next(int times = 1) {
    for (int i = 0; i < times; ++i) session.next();
  }
  const Lines& log() const { return session.lesson.board().log.lines(); }
  Lines row(int r) const { return session.board().row(r); }
  const solver::SolverState& state() const { return session.lesson.state(); }
  std::string failureTexts() const { return joined(session.failures); }

  testkit::LessonDriver session;
};

TEST_F(Solution, SampleInExactModeEndsWithTheTrueSolution) {
  session.setExact(true);
  session.start();
  EXPECT_EQ(stepLines(log(), 1), (Lines{" В 1-м столбце находим главный (максимальный) элемент:",
                                        "элемент [1 , 1] = 179/5"}));
  next();
  EXPECT_EQ(stepLines(log(), 2),
            Lines{" Т.к. главный элемент находится в 1-й строке, то строку не изменяем."});
  next();
  EXPECT_EQ(stepLines(log(), 3), (Lines{"Находим коэффициенты, чтобы получить нули в 1-м столбце:",
                                        "k[2] = -271/358", "k[3] = -117/358", "k[4] = -63/358"}));
  EXPECT_EQ(session.board().label(1), "-271/358");
  next(10);
  EXPECT_EQ(lastStep(log()), 13);
  // Four clicks a column: the same pivot rows and exchanges as in approximate mode.
  EXPECT_TRUE(stepLines(log(), 5).at(1).starts_with("элемент [2 , 4] = "))
      << stepLines(log(), 5).at(1);
  EXPECT_EQ(stepLines(log(), 6), Lines{" Меняем строки 2 и 4 местами."});
  EXPECT_EQ(stepLines(log(), 10), Lines{" Меняем строки 3 и 4 местами."});
  EXPECT_FALSE(session.board().nextEnabled);
  EXPECT_EQ(failureTexts(), "");
  const std::vector<mpq_class> expected = trueSolution(testkit::SampleSystem());
  const Lines values = reportedValues(log(), 4);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_FALSE(values[i].empty());
    EXPECT_EQ(rational(values[i]), expected[i]) << values[i];
  }
  EXPECT_EQ(Lines(log().end() - 9, log().end()), closing());
}

TEST_F(Solution, TenDecimalEquationsInExactModeEndWithTheTrueSolution) {
  struct Case {
    const char* name;
    Rows rows;
    std::size_t longerThan;  // every value and the longest coefficient are longer
  };
  const Case cases[] = {
      {"two decimals", testkit::DecimalSystem(10, 20261215), 0},
      // Slots keep their whole text, however long: coefficients and values beyond 99 characters.
      {"six decimals", testkit::DecimalSystem(10, 7, 6), 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session.cancel();
    session.type(c.rows);
    session.setExact(true);
    session.start();
    next(36);  // 4 clicks for each of 9 columns, then the result
    EXPECT_EQ(lastStep(log()), 37);
    EXPECT_FALSE(session.board().nextEnabled);
    ASSERT_EQ(failureTexts(), "");
    std::size_t longestCoefficient = 0;
    for (const std::string& line : log())
      if (line.starts_with("k["))
        longestCoefficient = std::max(longestCoefficient, line.size() - line.find(" = ") - 3);
    EXPECT_GT(longestCoefficient, c.longerThan);
    const std::vector<mpq_class> expected = trueSolution(c.rows);
    const Lines values = reportedValues(log(), 10);
    for (std::size_t i = 0; i < 10; ++i) {
      SCOPED_TRACE(i);
      EXPECT_GT(values[i].size(), c.longerThan);
      EXPECT_EQ(rational(values[i]), expected[i]);
    }
  }
}

TEST_F(Solution, StepCountsFollowTheSizeAndThePivotTexts) {
  struct Case {
    const char* name;
    Rows rows;
    bool exact;
    int steps;
    bool divided;    // step 3 divides the pivot row, whose pivot then reads "1"
    Lines solution;  // as the report lists them, last variable first
  };
  const Case cases[] = {
      {"n = 2 approximate", {{"2", "1", "3"}, {"1", "3", "4"}}, false, 6, true, {"y = 1", "x = 1"}},
      {"n = 2 exact", {{"2", "1", "3"}, {"1", "3", "4"}}, true, 5, false, {"y = 1", "x = 1"}},
      {"pivot text 1: no division",
       {{"1", "1", "3"}, {"1", "-1", "1"}},
       false,
       5,
       false,
       {"y = 1", "x = 2"}},
      {"pivot text 1,0: divided all the same",
       {{"1,0", "1", "3"}, {"1", "-1", "1"}},
       false,
       6,
       true,
       {"y = 1", "x = 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session.cancel();
    session.type(c.rows);
    session.setExact(c.exact);
    session.start();
    next(c.steps - 1);
    EXPECT_EQ(lastStep(log()), c.steps);
    EXPECT_FALSE(session.board().nextEnabled);
    const auto at = std::find(log().begin(), log().end(), "Из системы находим:");
    ASSERT_NE(at, log().end());
    EXPECT_EQ(Lines(at + 1, at + 1 + static_cast<std::ptrdiff_t>(c.solution.size())), c.solution);
    const Lines division{"Разделили 1-ю строку на главный элемент"};
    EXPECT_EQ(stepLines(log(), 3) == division, c.divided);
    if (c.divided) {
      EXPECT_EQ(session.board().cell(0, 0), "1");
    }
  }
  EXPECT_EQ(failureTexts(), "");
}

TEST_F(Solution, TenVariablesNameTheirLettersFromXToS) {
  Rows rows(10, std::vector<std::string>(11, "0"));
  for (int r = 0; r < 10; ++r) {
    rows[r][r] = std::to_string(r + 2);
    rows[r][10] = std::to_string(2 * (r + 2));  // every variable is 2
  }
  session.type(rows);
  session.start();
  EXPECT_EQ(session.board().selection, (solver::GridRect{0, 0, 0, 10}));
  next(3);  // no exchange, the division, then the coefficients of column 1
  EXPECT_EQ(stepLines(log(), 4),
            Lines{"Находим коэффициенты, чтобы получить нули в 1-м столбце:"});  // no "k["
  EXPECT_EQ(session.board().label(1), std::nullopt);
  next(5 * 9 - 3);
  EXPECT_EQ(lastStep(log()), 46);
  const auto at = std::find(log().begin(), log().end(), "Из системы находим:");
  ASSERT_NE(at, log().end());
  EXPECT_EQ(*(at + 1), "s = 2");
  EXPECT_EQ(*(at + 10), "x = 2");
  EXPECT_EQ(*(at - 2), "11s = 22");
  EXPECT_EQ(failureTexts(), "");
}

TEST_F(Solution, EqualMagnitudesKeepTheUpperRowAndANegativePivotIsDividedAway) {
  // Column 2 holds 2 in row 2 and -2 in row 3 after the first column: equal magnitudes.
  session.type({{"1", "1", "1", "6"}, {"0", "2", "1", "7"}, {"0", "-2", "2", "-1"}});
  session.start();
  next(3);  // column 1: no exchange, division skipped (pivot text "1"), coefficients, row ops
  EXPECT_EQ(lastStep(log()), 4);
  next();
  EXPECT_EQ(stepLines(log(), 5).at(1), "элемент [2 , 2] = 2");
  next();
  EXPECT_EQ(stepLines(log(), 6),
            Lines{" Т.к. главный элемент находится в 2-й строке, то строку не изменяем."});

  session.cancel();
  session.type({{"-4", "2", "8", "-2"}, {"1", "1", "1", "3"}, {"2", "0", "1", "3"}});
  session.start();
  EXPECT_EQ(stepLines(log(), 1).at(1), "элемент [1 , 1] = -4");
  next(2);
  EXPECT_EQ(row(0), (Lines{"1", "-0,5", "-2", "0,5"}));
  EXPECT_EQ(failureTexts(), "");
}

// Cancel in the middle of a solution, then Start: column 1 and step 1 again.
TEST_F(Solution, CancelThenStartBeginsAgainAtStepOne) {
  session.start();
  next(5);
  ASSERT_EQ(state().CurCol, 1);
  session.cancel();
  EXPECT_EQ(state().StepNo, 0);
  EXPECT_EQ(state().State, StateCode::PivotSearch);
  EXPECT_EQ(state().CurCol, 0);
  session.start();
  EXPECT_EQ(Lines(log().begin(), log().begin() + 4),
            (Lines{"", "= 1 =", " В 1-м столбце находим главный (максимальный) элемент:",
                   "элемент [1 , 1] = 35,8"}));
}

// Should Next run once the solution is finished, it only counts the step.
TEST_F(Solution, NextAfterTheLastStepOnlyCountsTheStep) {
  session.type({{"2", "1", "3"}, {"1", "3", "4"}});
  session.start();
  next(5);
  ASSERT_EQ(state().State, StateCode::Finished);
  const Lines before = log();
  // The board as the lesson leaves it, in a board of the solver's own.
  solver::MemoryBoard board;
  board.n = session.board().n;
  board.log = log();
  for (int c = 0; c <= board.n; ++c)
    for (int r = 0; r < board.n; ++r) board.setCell(c, r, session.board().cell(c, r));
  solver::Solver solver(board);
  solver.Restore(state());
  solver.Next();
  EXPECT_EQ(solver.state().StepNo, 7);
  EXPECT_EQ(solver.state().State, StateCode::Finished);
  EXPECT_EQ(board.log, before);
}

}  // namespace
