// «Шаг назад» on the real window: at every click of every golden scenario, Alt+Left gives exactly
// what the click before left (the log's view included) and Next again exactly what the click gave;
// the item greys where there is nothing to undo, the keyboard waits on «Далее», and a screen
// reader hears where the solution went back to.

#include <QAccessible>
#include <QMenu>
#include <QScrollBar>
#include <string>

#include "tests/app/window_fixture.h"

namespace {

using testkit::ViewText;

class StepBackTest : public WindowTest {
 protected:
  // Alt+Left to whatever has the keyboard, as the user presses it.
  void pressStepBack() {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
  }
  // The whole view, the log's scroll position and where the keyboard is.
  std::string seen() {
    return ViewText(boardView()) +
           "scroll: " + std::to_string(form().Memo1->verticalScrollBar()->value()) + "\n" +
           "focus: " + focusName() + "\n";
  }
  std::string focusName() {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->accessibleName().toStdString() : "(none)";
  }
  std::string failuresSince(std::size_t seenBefore) {
    std::string text;
    for (std::size_t i = seenBefore; i < failures.size(); ++i)
      text += "failure: " + failures[i].text.toStdString() + "\n";
    return text;
  }
  QString notice() {
    auto* widget = form().findChild<QWidget*>(QStringLiteral("controls.notice"));
    if (!widget || !widget->isVisible()) return {};
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
  }
};

class StepBackGoldenTest : public StepBackTest,
                           public ::testing::WithParamInterface<testkit::Scenario> {};

// Next is pressed as a user presses it (Enter on the button that has the keyboard, a click when
// it has not); after a failure or at the end the keyboard is elsewhere, and Alt+Left works there
// too.
TEST_P(StepBackGoldenTest, BackAndForwardAtEveryClick) {
  const testkit::Scenario& scenario = GetParam();
  enterTexts(scenario.systems[0]);
  setDigits(scenario.digits);
  if (scenario.exact) setExactMode();
  int undone = 0;
  for (const char action : scenario.clicks) {
    if (action == 'S') {
      start();
      EXPECT_FALSE(form().StepBack->isEnabled());
    } else if (action == 'C') {
      click(form().Button3);
      EXPECT_FALSE(form().StepBack->isEnabled());
    } else if (action != 'N') {
      enterTexts(scenario.systems.at(static_cast<std::size_t>(action - '0')));
    } else if (form().Button1->isEnabled()) {
      form().Button1->setFocus();
      const std::string before = seen();
      std::size_t shown = failures.size();
      next();
      const std::string after = seen() + failuresSince(shown);
      SCOPED_TRACE("click " + std::to_string(form().history().clicks().size()));
      ASSERT_TRUE(form().StepBack->isEnabled());

      pressStepBack();
      EXPECT_EQ(seen(), before);
      EXPECT_EQ(focusName(), "Далее");
      shown = failures.size();
      next();
      EXPECT_EQ(seen() + failuresSince(shown), after);
      ++undone;
    }
  }
  EXPECT_GT(undone, 0);
}

INSTANTIATE_TEST_SUITE_P(Golden, StepBackGoldenTest,
                         ::testing::ValuesIn(testkit::GoldenScenarios()),
                         [](const auto& info) { return testkit::TestName(info.param); });

// The item is greyed until there is a click to undo: at the start, after Start alone, after
// Cancel and after a new Start; a greyed item's key changes nothing.
TEST_F(StepBackTest, GreyedWhereThereIsNothingToUndo) {
  TForm1& f = form();
  // The popup holds the other agreed items too; «Увеличить» first, «Шаг назад» next.
  ASSERT_GE(f.PopupMenu1->actions().size(), 2);
  EXPECT_EQ(f.PopupMenu1->actions().at(1), f.StepBack);
  EXPECT_EQ(f.PopupMenu1->actions().at(0), f.N1);
  EXPECT_EQ(f.StepBack->text(), "Шаг назад");
  EXPECT_EQ(f.StepBack->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Left));
  EXPECT_FALSE(f.StepBack->isEnabled());
  start();
  EXPECT_FALSE(f.StepBack->isEnabled());
  const std::string first = ViewText(boardView());
  // On «Далее» the greyed item's key must not move the keyboard as Left would: Enter on
  // «Отмена» would end the solution.
  ASSERT_EQ(focusName(), "Далее");
  pressStepBack();
  EXPECT_EQ(ViewText(boardView()), first);
  EXPECT_EQ(focusName(), "Далее");
  next();
  EXPECT_TRUE(f.StepBack->isEnabled());
  next(3);
  click(f.Button3);
  EXPECT_FALSE(f.StepBack->isEnabled());
  EXPECT_TRUE(f.history().clicks().empty());
  start();
  next();
  ASSERT_TRUE(f.StepBack->isEnabled());
  click(f.Button3);
  start();
  EXPECT_FALSE(f.StepBack->isEnabled());
  EXPECT_EQ(f.history().clicks().size(), 1U);
}

// Repeated, it goes back click by click to the first step; the last step back greys the item.
// From the end of the solution the keyboard is in the log, and Alt+Left works there as well
// (the log does not edit with it), bringing the keyboard back to «Далее».
TEST_F(StepBackTest, FromTheLogBackToTheFirstStep) {
  TForm1& f = form();
  start();
  std::vector<std::string> views{seen()};  // after each click but the last, on «Далее»
  next();
  while (f.Button1->isEnabled()) {
    views.push_back(seen());
    next();
  }
  ASSERT_EQ(views.size(), 15U);
  ASSERT_EQ(QApplication::focusWidget(), f.Memo1);
  const QStringList whole = log();
  for (std::size_t k = views.size(); k-- > 0;) {
    pressStepBack();
    EXPECT_EQ(seen(), views[k]) << "back to click " << k + 1;
  }
  EXPECT_EQ(f.StepBack->isEnabled(), false);
  EXPECT_EQ(f.solverState().StepNo, 1);
  // Forward again, all the way: the same log, line by line.
  while (f.Button1->isEnabled()) next();
  EXPECT_EQ(log(), whole);
}

// The popup's item does the same as the key, opened from the keyboard: Shift+F10, the arrow down
// past «Увеличить», Enter.
TEST_F(StepBackTest, ThePopupItemStepsBack) {
  TForm1& f = form();
  start();
  f.Button1->setFocus();
  const std::string before = seen();
  next();
  QTest::keyClick(f.Button1, Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.PopupMenu1->isVisible(); }));
  EXPECT_EQ(f.PopupMenu1->activeAction(), f.N1);
  QTest::keyClick(f.PopupMenu1, Qt::Key_Down);
  EXPECT_EQ(f.PopupMenu1->activeAction(), f.StepBack);
  QTest::keyClick(f.PopupMenu1, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f.PopupMenu1->isVisible(); }));
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  EXPECT_EQ(seen(), before);
  EXPECT_TRUE(notice().startsWith("Шаг назад: снова показан шаг 1.\n= 1 =\n"))
      << notice().toStdString();
}

// A screen reader hears which step the solution is back at and that step's lines, as the log
// now ends with them.
TEST_F(StepBackTest, TheReaderHearsWhereItWentBack) {
  TForm1& f = form();
  start();
  next(5);  // step 6: the pivot of column 2
  f.Button1->setFocus();
  pressStepBack();
  QStringList lines = log();
  const qsizetype header = lines.lastIndexOf(QStringLiteral("= 5 ="));
  ASSERT_GE(header, 0);
  lines = lines.mid(header);
  while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
  EXPECT_EQ(notice(), "Шаг назад: снова показан шаг 5.\n" + lines.join('\n'));
  // Back to step 4 from the step that chained three.
  pressStepBack();
  EXPECT_TRUE(notice().startsWith("Шаг назад: снова показан шаг 4.\n= 4 =\n"));
  EXPECT_TRUE(notice().endsWith(log().last()));
}

}  // namespace
