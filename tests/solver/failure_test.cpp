// Failing steps on the solver alone: the message, where the click stops, what stays changed and
// what the next click runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/lesson_driver.h"

namespace {

using Lines = std::vector<std::string>;
using solver::StateCode;

const std::string kNoExchange1 =
    " Т.к. главный элемент находится в 1-й строке, то строку не изменяем.";

class Failure : public ::testing::Test {
 protected:
  void next(int times = 1) {
    for (int i = 0; i < times; ++i) session.next();
  }
  const Lines& log() const { return session.lesson.board().log.lines(); }
  const Lines& failures() const { return session.failures; }
  Lines row(int r) const { return session.board().row(r); }
  const solver::SolverState& state() const { return session.lesson.state(); }

  testkit::LessonDriver session;
};

TEST_F(Failure, SingularColumnInExactModeFailsAtTheCoefficients) {
  session.type({{"0", "1", "1"}, {"0", "2", "2"}});
  session.setExact(true);
  session.start();
  EXPECT_EQ(log().at(3), "элемент [1 , 1] = 0");
  next();
  EXPECT_EQ(log().at(6), kNoExchange1);
  const Lines before = log();
  next();  // the coefficients: the zero pivot
  EXPECT_EQ(failures(), Lines{"Division by zero."});
  EXPECT_EQ(log(), before);
  EXPECT_EQ(state().State, StateCode::Announcement);
  EXPECT_EQ(state().StepNo, 3);
  for (const std::string& slot : state().Coef) EXPECT_EQ(slot, "");
  EXPECT_EQ(session.board().label(1), std::nullopt);

  // The announcement, then the row operations read the emptied slot.
  next();
  EXPECT_EQ(failures().at(1), "'' is not a valid integer value.");
  EXPECT_EQ(Lines(log().begin() + static_cast<std::ptrdiff_t>(before.size()), log().end()),
            (Lines{"", "= 4 =",
                   "Умножаем строку с главным элементом на коэффициент и прибавляем эту "
                   "строку к остальным строкам."}));
  EXPECT_EQ(state().State, StateCode::NextColumn);
  EXPECT_TRUE(session.board().nextEnabled);
}

TEST_F(Failure, SingularColumnInApproximateModeFailsAtTheDivision) {
  session.type({{"0", "1", "1"}, {"0", "2", "2"}});
  session.start();
  next();  // no exchange
  next();  // the division: 0 / 0
  EXPECT_EQ(failures(), Lines{"Invalid floating point operation."});
  EXPECT_EQ(row(0), (Lines{"0", "1", "1"}));
  EXPECT_EQ(state().State, StateCode::Coefficients);
  next();  // the coefficients meet the same zero pivot
  EXPECT_EQ(failures().at(1), "Invalid floating point operation.");
  EXPECT_EQ(state().State, StateCode::Announcement);
  EXPECT_EQ(log().back(), kNoExchange1);
}

TEST_F(Failure, AZeroLastDiagonalCellEndsTheResultStep) {
  struct Case {
    const char* name;
    bool exact;
    std::string rightHandSide;  // of the second equation
    std::string message;
  };
  const Case cases[] = {
      {"exact", true, "6", "Division by zero."},
      {"approximate 0/0", false, "6", "Invalid floating point operation."},
      {"approximate x/0", false, "7", "Floating point division by zero."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session.failures.clear();
    session.cancel();
    session.type({{"1", "2", "3"}, {"2", "4", c.rightHandSide}});
    session.setExact(c.exact);
    session.start();
    next(c.exact ? 4 : 5);
    EXPECT_EQ(failures(), Lines{c.message});
    EXPECT_EQ(state().State, StateCode::Finished);
    EXPECT_FALSE(session.board().nextEnabled);
    const auto title =
        std::find(log().begin(), log().end(),
                  "Теперь из полученной расширенной матрицы составляем систему уравнений:");
    ASSERT_NE(title, log().end());
    EXPECT_EQ(log().end() - title, 5);  // two equations between the hyphen lines, then nothing
    EXPECT_EQ(log().back(), "------------------");
    for (const std::string& slot : state().Coef) EXPECT_EQ(slot, "0");
  }
}

TEST_F(Failure, AnUnreadableCellMetByThePivotSearch) {
  // A first solution leaves the pivot row of its last search at row 2.
  session.type({{"1", "1", "3"}, {"2", "-1", "1"}});
  session.start();
  EXPECT_EQ(log().at(3), "элемент [1 , 2] = 2");
  session.cancel();

  // Two unreadable cells: the message names the upper one.
  session.type({{"3.5", "1", "3"}, {"abc", "-1", "1"}});
  session.start();
  EXPECT_EQ(failures(), Lines{"'3.5' is not a valid floating point value."});
  EXPECT_EQ(log(), Lines{});
  EXPECT_EQ(state().State, StateCode::RowExchange);
  EXPECT_TRUE(session.board().nextEnabled);
  EXPECT_FALSE(session.ready());
  // The highlight the earlier solution left is not replaced.
  EXPECT_EQ(session.board().selection, (solver::GridRect{0, 0, 0, 10}));

  // The next click must not exchange with the row found by the earlier solution.
  next();
  EXPECT_EQ(log(), (Lines{"", "= 2 =", kNoExchange1}));
  EXPECT_EQ(row(0), (Lines{"3.5", "1", "3"}));
  EXPECT_EQ(row(1), (Lines{"abc", "-1", "1"}));
}

TEST_F(Failure, AnUnreadableCellMetByTheDivisionLeavesTheLowerColumnsDivided) {
  session.type({{"4", "2", "x1"}, {"1", "1", "1"}});
  session.start();
  next(2);
  EXPECT_EQ(failures(), Lines{"'x1' is not a valid floating point value."});
  EXPECT_EQ(row(0), (Lines{"1", "0,5", "x1"}));
  EXPECT_EQ(state().State, StateCode::Coefficients);
  EXPECT_EQ(log().back(), kNoExchange1);
}

TEST_F(Failure, AResultBeyondTheDoubleRangeOverflows) {
  session.type({{"1E-300", "1E300", "1"}, {"1E-301", "1", "1"}});
  session.start();
  next(2);
  EXPECT_EQ(failures(), Lines{"Floating point overflow."});
  EXPECT_EQ(row(0), (Lines{"1", "1E300", "1"}));
}

TEST_F(Failure, AnUnreadableCellLeftInTheFinalSystemFailsItsTerm) {
  struct Case {
    std::string typed;
    std::string message;
  };
  const Case cases[] = {
      {"abc", "'abc' is not a valid floating point value."},
      {"", "'' is not a valid floating point value."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    session.failures.clear();
    session.cancel();
    session.type({{"2", "1", "3"}, {"1", c.typed, "4"}});
    session.start();
    next(4);  // the row operations stop at the unreadable cell
    EXPECT_EQ(failures(), Lines{c.message});
    next();  // on to the result
    next();  // the result
    EXPECT_EQ(failures().at(1), c.message);
    EXPECT_EQ(log().back(), "x + 0,5y = 1,5");
    EXPECT_FALSE(session.board().nextEnabled);
  }
}

// Start in exact mode stops inside the copy: the grid is filled column by column up to the
// failing cell, and nothing else has happened.
TEST_F(Failure, ExactStartOnAnUnconvertibleCellStopsInsideTheCopy) {
  session.setExact(true);
  testkit::Rows rows = testkit::SampleSystem();
  rows[2][1] = "abc";
  session.type(rows);
  session.start();
  EXPECT_EQ(failures(), Lines{"'abc' is not a valid integer value."});
  EXPECT_TRUE(session.ready());
  EXPECT_FALSE(session.board().nextEnabled);
  EXPECT_EQ(log(), Lines{});
  EXPECT_EQ(row(0), (Lines{"179/5", "21/10", "", "", ""}));
  EXPECT_EQ(session.board().cell(1, 1), "-15/2");
  EXPECT_EQ(session.board().cell(1, 2), "");
  EXPECT_EQ(state().StepNo, 0);
  EXPECT_EQ(state().State, StateCode::PivotSearch);
}

}  // namespace
