// Failing steps: the message, where the click stops, what stays changed, what the next click runs.

#include "solver/terms.h"
#include "tests/app/window_fixture.h"

namespace {

// Feeds the window systems that some step cannot finish and checks the message, the log, the cells
// and the solver state left behind. A failed step still moves State on, so the next click runs the
// following step on whatever the failed one left, and a second failure often comes from the first.
// The number of clicks matters: approximate mode has a division of the pivot row that exact mode
// lacks, so it needs one click more to reach the same place. The last test calls TermToStr
// directly, without a window.
const QString kNoExchange1 = " Т.к. главный элемент находится в 1-й строке, то строку не изменяем.";

}  // namespace

TEST_F(WindowTest, SingularColumnInExactModeFailsAtTheCoefficients) {
  // The first column holds only zeros, so the largest value found in it is 0 and stays in row 1: a
  // zero pivot without an exchange.
  enterSystem({{"0", "1", "1"}, {"0", "2", "2"}});
  setExactMode();
  start();
  EXPECT_EQ(log().value(3), "элемент [1 , 1] = 0");
  next();
  EXPECT_EQ(log().value(6), kNoExchange1);
  const QStringList before = log();
  next();  // state 3: the zero pivot
  EXPECT_EQ(failureTexts(), QStringList{"Division by zero."});
  // The failing step writes nothing to the log, not even its heading.
  EXPECT_EQ(log(), before);
  EXPECT_EQ(form().solverState().State, 4);
  EXPECT_EQ(form().solverState().StepNo, 3);
  // The slots are already empty when the division fails; the row operations of the next click
  // stumble over that empty text.
  for (const std::string& slot : form().solverState().Coef) EXPECT_EQ(slot, "");
  EXPECT_FALSE(form().Label7->isVisible());

  // State 4 announces, then state 5 reads the emptied slot.
  next();
  EXPECT_EQ(failureTexts().value(1), "'' is not a valid integer value.");
  // Only the lines added by this click: state 4 writes its announcement, and state 5 fails in the
  // same click before adding a line.
  EXPECT_EQ(log().mid(before.size()),
            (QStringList{"", "= 4 =",
                         "Умножаем строку с главным элементом на коэффициент и прибавляем эту "
                         "строку к остальным строкам."}));
  EXPECT_EQ(form().solverState().State, 6);
  EXPECT_TRUE(form().Button1->isEnabled());
}

TEST_F(WindowTest, SingularColumnInApproximateModeFailsAtTheDivision) {
  enterSystem({{"0", "1", "1"}, {"0", "2", "2"}});
  start();
  next();  // no exchange
  next();  // the division: 0 / 0
  // Columns are divided from left to right, so 0 / 0 in the first one stops the step before 1 / 0
  // could give the other message.
  EXPECT_EQ(failureTexts(), QStringList{"Invalid floating point operation."});
  EXPECT_EQ(row(0), (QStringList{"0", "1", "1"}));
  EXPECT_EQ(form().solverState().State, 3);
  next();  // the coefficient step meets the same zero pivot
  EXPECT_EQ(failureTexts().value(1), "Invalid floating point operation.");
  EXPECT_EQ(form().solverState().State, 4);
  EXPECT_EQ(log().last(), kNoExchange1);
}

TEST_F(WindowTest, AZeroLastDiagonalCellEndsTheResultStep) {
  struct Case {
    const char* name;
    bool exact;
    QString rightHandSide;  // of the second equation
    QString message;
  };
  // The pivot is the 2 of the second equation, so the rows change places. With 6 that row divides
  // to 1, 2, 3 and the other becomes 0, 0, 0, which ends in 0 / 0; with 7 it divides to 1, 2, 3,5
  // and leaves 0, 0, -0,5, a nonzero number over zero.
  const Case cases[] = {
      {"exact", true, "6", "Division by zero."},
      {"approximate 0/0", false, "6", "Invalid floating point operation."},
      {"approximate x/0", false, "7", "Floating point division by zero."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    failures.clear();
    // The cases share one window, so the solution of the previous case is cancelled before the
    // next system is typed.
    click(form().Button3);
    enterSystem({{"1", "2", "3"}, {"2", "4", c.rightHandSide}});
    // A checked box means approximate mode; the click comes only when the current mode differs
    // from the one the case wants.
    if (c.exact != !form().CheckBox1->isChecked()) click(form().CheckBox1);
    start();
    next(c.exact ? 4 : 5);
    EXPECT_EQ(failureTexts(), QStringList{c.message});
    EXPECT_EQ(form().solverState().State, 8);
    EXPECT_FALSE(form().Button1->isEnabled());
    const int title =
        log().indexOf("Теперь из полученной расширенной матрицы составляем систему уравнений:");
    ASSERT_GT(title, 0);
    // The title, a hyphen line, two equations and a hyphen line: five lines counted from the
    // title's index.
    EXPECT_EQ(log().size(), title + 5);  // two equations between the hyphen lines, then nothing
    EXPECT_EQ(log().last(), "------------------");
    for (const std::string& slot : form().solverState().Coef) EXPECT_EQ(slot, "0");
  }
}

TEST_F(WindowTest, AnUnreadableCellMetByThePivotSearch) {
  TForm1& f = form();
  // A first solution leaves the pivot row of its last search at row 2.
  enterSystem({{"1", "1", "3"}, {"2", "-1", "1"}});
  start();
  EXPECT_EQ(log().value(3), "элемент [1 , 2] = 2");
  click(f.Button3);

  // Two unreadable cells: the message names the upper one.
  f.StringGrid1->setCell(0, 0, "3.5");
  f.StringGrid1->setCell(0, 1, "abc");
  start();
  EXPECT_EQ(failureTexts(), QStringList{"'3.5' is not a valid floating point value."});
  EXPECT_EQ(f.Memo1->toPlainText(), "");
  EXPECT_EQ(f.solverState().State, 2);
  EXPECT_TRUE(f.Button1->isEnabled());
  EXPECT_FALSE(f.Button2->isEnabled());
  // The highlight the earlier solution left is not replaced.
  EXPECT_EQ(f.StringGrid2->selectionRect(), (controls::GridRect{0, 0, 0, 10}));

  // The next click must not exchange with the row found by the earlier solution.
  next();
  // With no pivot found, the step takes the branch without an exchange, and both rows stay in
  // place.
  EXPECT_EQ(log(), (QStringList{"", "= 2 =", kNoExchange1}));
  EXPECT_EQ(row(0), (QStringList{"3.5", "1", "3"}));
  EXPECT_EQ(row(1), (QStringList{"abc", "-1", "1"}));
}

TEST_F(WindowTest, AnUnreadableCellMetByTheDivisionLeavesTheLowerColumnsDivided) {
  enterSystem({{"4", "2", "x1"}, {"1", "1", "1"}});
  start();
  next(2);
  EXPECT_EQ(failureTexts(), QStringList{"'x1' is not a valid floating point value."});
  // 4 / 4 and 2 / 4 are already written when the third cell fails; the step does not restore them.
  EXPECT_EQ(row(0), (QStringList{"1", "0,5", "x1"}));
  EXPECT_EQ(form().solverState().State, 3);
  EXPECT_EQ(log().last(), kNoExchange1);
}

TEST_F(WindowTest, AResultBeyondTheDoubleRangeOverflows) {
  enterSystem({{"1E-300", "1E300", "1"}, {"1E-301", "1", "1"}});
  start();
  next(2);
  EXPECT_EQ(failureTexts(), QStringList{"Floating point overflow."});
  // 1E300 / 1E-300 would be 1E600, beyond the largest double of about 1,8E308; the first cell was
  // divided before that.
  EXPECT_EQ(row(0), (QStringList{"1", "1E300", "1"}));
}

TEST_F(WindowTest, AnUnreadableCellLeftInTheFinalSystemFailsItsTerm) {
  struct Case {
    QString typed;
    QString message;
  };
  const Case cases[] = {
      {"abc", "'abc' is not a valid floating point value."},
      {"", "'' is not a valid floating point value."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    failures.clear();
    click(form().Button3);
    enterSystem({{"2", "1", "3"}, {"1", c.typed, "4"}});
    start();
    // After a failed row operation, state 6 takes a click of its own, so the result comes on the
    // sixth click after Start, not the fifth.
    next(4);  // the row operations stop at the unreadable cell
    EXPECT_EQ(failureTexts(), QStringList{c.message});
    next();  // state 6: on to the result
    next();  // state 7
    EXPECT_EQ(failureTexts().value(1), c.message);
    // The first equation is complete, 2, 1, 3 divided by 2; the second fails at its y term and
    // adds no line.
    EXPECT_EQ(log().last(), "x + 0,5y = 1,5");
    EXPECT_FALSE(form().Button1->isEnabled());
  }
}

TEST(TermToStr, WritesTermsAndRejectsTextsThatAreNoNumbers) {
  struct Case {
    const char* text;
    int column;
    bool approximate;
    const char* term;  // nullptr: fails with message
    const char* message;
  };
  // The column picks the letter, a coefficient of 1 or -1 is left out, and zero gives no term at
  // all. Only a leading minus becomes the dash, so "+3" and "3/-4" keep their signs inside the
  // term. The messages lack the final full stop that the window's messages have.
  const Case cases[] = {
      {"2", 0, true, " + 2x", nullptr},
      {"-1", 1, true, " \u2014 y", nullptr},
      {"0", 2, true, "", nullptr},
      {"1", 3, true, " + m", nullptr},
      {"-1,5", 0, true, " \u2014 1,5x", nullptr},
      {"10", 9, true, " + 10s", nullptr},
      {"+3", 1, true, " + +3y", nullptr},
      {"-1/2", 0, false, " \u2014 1/2x", nullptr},
      {"3/-4", 2, false, " + 3/-4z", nullptr},
      {"-3/4", 0, false, " \u2014 3/4x", nullptr},
      {"", 0, true, nullptr, "'' is not a valid floating point value"},
      {"abc", 0, true, nullptr, "'abc' is not a valid floating point value"},
      {"", 0, false, nullptr, "'' is not a valid integer value"},
      {"abc", 0, false, nullptr, "'abc' is not a valid integer value"},
      {"1,5", 0, false, nullptr, "'1,5' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.term) {
      EXPECT_EQ(TermToStr(c.text, c.column, c.approximate), c.term);
    } else {
      try {
        TermToStr(c.text, c.column, c.approximate);
        ADD_FAILURE() << "no failure";
      } catch (const std::exception& e) {
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(e.what(), c.message);
      }
    }
  }
}
