// Where the keyboard goes after each button: Enter or Space walks through a whole solution,
// lands where a key destroys nothing when the solution is done, and never throws one away.

#include <QScrollBar>

#include "tests/app/window_fixture.h"

namespace {

// The text with one character taken out where it first differs from `before`: what it was
// before one key typed into it.
QString withoutTheTypedKey(QString text, const QString& before) {
  qsizetype at = 0;
  while (at < text.size() && at < before.size() && text[at] == before[at]) ++at;
  return text.remove(at, 1);
}

class KeyWalk : public WindowTest, public ::testing::WithParamInterface<Qt::Key> {};

// Enter walks the solution; after its end, one Enter too many lands in the log and must not push
// the answer out of view with blank lines.

TEST_P(KeyWalk, ThroughAWholeSolutionAndNoFurther) {
  TForm1& f = form();
  const Qt::Key key = GetParam();
  f.Button2->setFocus();
  QTest::keyClick(QApplication::focusWidget(), key);
  EXPECT_EQ(f.solverState().StepNo, 1);
  EXPECT_EQ(QApplication::focusWidget(), f.Button1);
  for (int step = 2; step <= 16; ++step) {
    QTest::keyClick(QApplication::focusWidget(), key);
    ASSERT_EQ(f.solverState().StepNo, step);
  }
  EXPECT_FALSE(f.Button1->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), f.Memo1);

  // One key too many: Enter changes nothing; a blank goes into the log like any typing, and the
  // solution stays as it is.
  const QString solved = logText();
  const int view = f.Memo1->verticalScrollBar()->value();
  QTest::keyClick(QApplication::focusWidget(), key);
  EXPECT_EQ(f.solverState().State, solver::StateCode::Finished);
  EXPECT_FALSE(f.Button2->isEnabled());
  if (key == Qt::Key_Return) {
    EXPECT_EQ(logText(), solved);
    EXPECT_EQ(f.Memo1->verticalScrollBar()->value(), view);
    // Once the user has moved the caret, Enter is an ordinary line break again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QString broken = solved;
    broken.insert(solved.indexOf("= 16 =") + 6, '\n');
    EXPECT_EQ(logText(), broken);
  } else {
    EXPECT_NE(logText(), solved);
    EXPECT_EQ(withoutTheTypedKey(logText(), solved), solved);
  }
  EXPECT_TRUE(log().contains("13,3629m = -11,19913"));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyWalk, ::testing::Values(Qt::Key_Return, Qt::Key_Space),
                         [](const auto& info) {
                           return std::string(info.param == Qt::Key_Return ? "Enter" : "Space");
                         });

TEST_F(WindowTest, CancelHandsTheKeyboardToStart) {
  TForm1& f = form();
  start();
  next(2);
  click(f.Button3);
  EXPECT_EQ(QApplication::focusWidget(), f.Button2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(f.solverState().StepNo, 1);
  EXPECT_EQ(QApplication::focusWidget(), f.Button1);
  // Also from the keyboard, and after a finished solution.
  next(15);
  EXPECT_EQ(QApplication::focusWidget(), f.Memo1);
  f.Button3->setFocus();
  QTest::keyClick(f.Button3, Qt::Key_Space);
  EXPECT_TRUE(log().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), f.Button2);
}

// A step that fails leaves Next enabled: the keyboard stays on it, and the next Enter runs the
// following step.
TEST_F(WindowTest, AFailedStepKeepsTheKeyboardOnNext) {
  TForm1& f = form();
  enterSystem({{"0", "1", "1"}, {"0", "2", "2"}});
  f.Button2->setFocus();
  QTest::keyClick(f.Button2, Qt::Key_Return);                    // step 1
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // no exchange
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the division: 0 / 0
  ASSERT_EQ(failureTexts(), QStringList{"Invalid floating point operation."});
  EXPECT_TRUE(f.Button1->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), f.Button1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(f.solverState().StepNo, 4);
}

// Exact mode stops Start on a cell it cannot read, before anything is locked: the keyboard stays
// on Start for the next try.
TEST_F(WindowTest, AStartThatCannotReadTheInputKeepsTheKeyboard) {
  TForm1& f = form();
  setExactMode();
  f.StringGrid1->setCell(1, 2, "abc");
  f.Button2->setFocus();
  QTest::keyClick(f.Button2, Qt::Key_Return);
  ASSERT_EQ(failureTexts(), QStringList{"'abc' is not a valid integer value."});
  EXPECT_EQ(QApplication::focusWidget(), f.Button2);
}

}  // namespace
