// The spin arrows: a click on the upper or lower half steps once and runs the handler; at a
// limit nothing happens; setting the position in code never runs the handler.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <stdexcept>
#include <vector>

#include "controls/updown.h"
#include "tests/controls/test_support.h"

namespace {

using Arrow = controls::UpDown::Arrow;

// Each test starts at position 4 in the range 2 to 10, and the expected click lists are counted
// from there. A test that changes the position or range in code must recompute its list.
class UpDownTest : public ::testing::Test {
 protected:
  UpDownTest() {
    window.resize(100, 60);
    spin = new controls::UpDown(&window);
    spin->setGeometry(10, 10, 17, 25);
    spin->setRange(2, 10);
    spin->setPosition(4);
    // Recording the position from inside the handler shows that the spin has already moved when
    // the handler runs, not just that it moves in the end.
    spin->onClick = [this](Arrow arrow) { clicks.push_back({arrow, spin->position()}); };
    // Shown and activated last, since the focus tests need an active window for focusWidget() to
    // return the spin or its field.
    controls_test::showActive(&window);
  }

  void clickArrow(Arrow arrow) {
    // At the fixture's height of 25 this gives y = 6 for Up and y = 18 for Down, each well clear
    // of the middle at 12.
    const int y = arrow == Arrow::Up ? spin->height() / 4 : spin->height() * 3 / 4;
    QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, QPoint(spin->width() / 2, y));
  }

  struct Click {
    Arrow arrow;
    int position;  // what the handler reads
    // Lets whole click lists be compared at once, so order, arrow and position are all checked.
    friend bool operator==(const Click&, const Click&) = default;
  };

  QWidget window;
  // Owned by the window as its parent, so the fixture never deletes it.
  controls::UpDown* spin;
  std::vector<Click> clicks;
};

TEST_F(UpDownTest, UpperHalfStepsUpLowerHalfDown) {
  clickArrow(Arrow::Up);
  EXPECT_EQ(spin->position(), 5);
  clickArrow(Arrow::Down);
  clickArrow(Arrow::Down);
  EXPECT_EQ(spin->position(), 3);
  EXPECT_EQ(clicks, (std::vector<Click>{{Arrow::Up, 5}, {Arrow::Down, 4}, {Arrow::Down, 3}}));
}

TEST_F(UpDownTest, ArrowAtItsLimitChangesNothingAndRunsNoHandler) {
  spin->setPosition(10);
  clickArrow(Arrow::Up);
  EXPECT_EQ(spin->position(), 10);
  spin->setPosition(2);
  clickArrow(Arrow::Down);
  EXPECT_EQ(spin->position(), 2);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UpDownTest, ClicksStopAtTheLimit) {
  // Six clicks take the spin from 4 to 10; the other six land on the limit and must leave no
  // record.
  for (int i = 0; i < 12; ++i) clickArrow(Arrow::Up);
  EXPECT_EQ(spin->position(), 10);
  EXPECT_EQ(clicks.size(), 6u);  // 5, 6, 7, 8, 9, 10
}

TEST_F(UpDownTest, SetPositionRunsNoHandlerAndKeepsToTheRange) {
  spin->setPosition(7);
  EXPECT_EQ(spin->position(), 7);
  spin->setPosition(42);
  EXPECT_EQ(spin->position(), 10);
  spin->setPosition(-3);
  EXPECT_EQ(spin->position(), 2);
  // The position is 2 here, so narrowing the range must also pull it up to the new minimum, 5,
  // again without the handler.
  spin->setRange(5, 8);
  EXPECT_EQ(spin->position(), 5);
  EXPECT_EQ(spin->minimum(), 5);
  EXPECT_EQ(spin->maximum(), 8);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UpDownTest, DoubleClickStepsTwice) {
  // Qt delivers the second press as a double-click event, so the spin has to step on that too: 4
  // to 5 to 6.
  controls_test::doubleClick(spin, QPoint(8, 6));
  EXPECT_EQ(spin->position(), 6);
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(UpDownTest, HeldArrowRepeats) {
  // y = 20 is in the lower half. The press itself steps from 4 to 3 before any waiting; reaching 2
  // then depends on the repeat alone.
  QTest::mousePress(spin, Qt::LeftButton, Qt::NoModifier, QPoint(8, 20));
  EXPECT_EQ(spin->position(), 3);
  EXPECT_TRUE(QTest::qWaitFor([&] { return spin->position() == 2; }, 3000));
  QTest::qWait(300);  // held on at the limit: nothing more
  QTest::mouseRelease(spin, Qt::LeftButton, Qt::NoModifier, QPoint(8, 20));
  EXPECT_EQ(spin->position(), 2);
  EXPECT_EQ(clicks, (std::vector<Click>{{Arrow::Down, 3}, {Arrow::Down, 2}}));
  spin->setPosition(5);
  clickArrow(Arrow::Up);
  // A repeat still running after the release would move the spin past 6 during this wait.
  QTest::qWait(600);  // released at once: no repeat
  EXPECT_EQ(spin->position(), 6);
}

TEST_F(UpDownTest, UpAndDownKeysStepWhenFocused) {
  spin->setFocus();
  // Stops the test here, because the key clicks below would otherwise go to a null or wrong
  // widget.
  ASSERT_EQ(QApplication::focusWidget(), spin);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(spin->position(), 5);
  EXPECT_EQ(clicks, (std::vector<Click>{{Arrow::Up, 5}, {Arrow::Up, 6}, {Arrow::Down, 5}}));
}

// The field beside the arrows takes Up and Down for the spin: each step with its handler, none at
// a limit, none while the spin is disabled; other keys stay the field's.
TEST_F(UpDownTest, UpAndDownOnItsFieldStepAsOnTheArrows) {
  auto* field = new QLineEdit(QStringLiteral("4"), &window);
  field->setReadOnly(true);
  field->setGeometry(40, 10, 25, 24);
  field->show();
  spin->setField(field);
  field->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), field);
  QTest::keyClick(field, Qt::Key_Up);
  // Arrow keys on the numeric keypad carry this modifier and must step like the plain ones.
  QTest::keyClick(field, Qt::Key_Down, Qt::KeypadModifier);
  QTest::keyClick(field, Qt::Key_Down);
  EXPECT_EQ(clicks, (std::vector<Click>{{Arrow::Up, 5}, {Arrow::Down, 4}, {Arrow::Down, 3}}));
  clicks.clear();
  // From 3 only the first key can step, to 2; the other two meet the limit and add no click.
  for (int i = 0; i < 3; ++i) QTest::keyClick(field, Qt::Key_Down);
  EXPECT_EQ(clicks, (std::vector<Click>{{Arrow::Down, 2}}));
  clicks.clear();
  spin->setEnabled(false);
  QTest::keyClick(field, Qt::Key_Up);
  EXPECT_EQ(spin->position(), 2);
  EXPECT_TRUE(clicks.empty());
  // The cursor stands at the end of the text, so Shift+Home selects all of it. The selection
  // proves that the key got through to the field.
  QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(field->selectedText(), "4");
  EXPECT_EQ(QApplication::focusWidget(), field);
}

TEST_F(UpDownTest, DisabledSpinTakesNoClick) {
  spin->setEnabled(false);
  clickArrow(Arrow::Up);
  clickArrow(Arrow::Down);
  EXPECT_EQ(spin->position(), 4);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UpDownTest, FailingHandlerIsReportedAndThePositionStays) {
  controls_test::FailureLog log;
  // Replaces the recording handler, so this test looks at the log instead of the clicks.
  spin->onClick = [](Arrow) { throw std::runtime_error("Floating point overflow"); };
  clickArrow(Arrow::Up);
  // The step from 4 to 5 comes before the handler and is not undone when the handler throws.
  EXPECT_EQ(spin->position(), 5);
  ASSERT_EQ(log.failures().size(), 1u);
  // The report adds the final full stop; the exception's own text has none.
  EXPECT_EQ(log.failures()[0].text, "Floating point overflow.");
}

// A screen reader sets a value or presses increase/decrease: the spin steps arrow by arrow, each
// step with its handler, as from the keyboard; it stays within its range and a disabled spin
// takes nothing.
TEST_F(UpDownTest, ScreenReaderStepsItAsTheUserWould) {
  QAccessibleInterface* spinInterface = QAccessible::queryAccessibleInterface(spin);
  ASSERT_NE(spinInterface, nullptr);
  EXPECT_EQ(spinInterface->role(), QAccessible::SpinBox);
  QAccessibleValueInterface* value = spinInterface->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue(), 4);
  EXPECT_EQ(value->minimumValue(), 2);
  EXPECT_EQ(value->maximumValue(), 10);

  value->setCurrentValue(6);
  EXPECT_EQ(clicks, (std::vector<Click>{{Arrow::Up, 5}, {Arrow::Up, 6}}));
  clicks.clear();
  // The target lies below the minimum, so the spin walks down from 6 and stops at 2, giving four
  // clicks and not eleven.
  value->setCurrentValue(-5);
  EXPECT_EQ(value->currentValue(), 2);
  EXPECT_EQ(clicks, (std::vector<Click>{
                        {Arrow::Down, 5}, {Arrow::Down, 4}, {Arrow::Down, 3}, {Arrow::Down, 2}}));
  clicks.clear();
  QAccessibleActionInterface* actions = spinInterface->actionInterface();
  ASSERT_NE(actions, nullptr);
  actions->doAction(QAccessibleActionInterface::decreaseAction());  // at the limit: nothing
  actions->doAction(QAccessibleActionInterface::increaseAction());
  EXPECT_EQ(clicks, (std::vector<Click>{{Arrow::Up, 3}}));

  clicks.clear();
  spin->setEnabled(false);
  // Both ways in, setting a value and pressing increase, must be refused while disabled, so the
  // position stays at the 3 reached above.
  value->setCurrentValue(8);
  actions->doAction(QAccessibleActionInterface::increaseAction());
  EXPECT_EQ(spin->position(), 3);
  EXPECT_TRUE(clicks.empty());
}

// The number of pixels clearly darker than the button face: the arrow glyph.
int darkPixels(const QImage& image, QRect area) {
  int count = 0;
  // QRect's bottom() and right() are the last row and column inside the area, hence the inclusive
  // comparisons.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += qGray(image.pixel(x, y)) < 100;
  return count;
}

TEST_F(UpDownTest, DrawsAnArrowInEachHalfGreyedWhenDisabled) {
  const QImage enabled = spin->grab().toImage();
  // The halves cover rows 0 to 11 and 13 to 24 of the 25, leaving out the middle row. The
  // rectangles match image pixels only while the grab has one pixel per widget unit.
  const QRect upper(0, 0, 17, 12);
  const QRect lower(0, 13, 17, 12);
  EXPECT_GT(darkPixels(enabled, upper), 3);
  EXPECT_GT(darkPixels(enabled, lower), 3);
  spin->setEnabled(false);
  const QImage disabled = spin->grab().toImage();
  // Greyed means that no pixel stays below the darkness threshold, so the same count that found
  // the glyph must now be zero.
  EXPECT_EQ(darkPixels(disabled, upper), 0);
  EXPECT_EQ(darkPixels(disabled, lower), 0);
}

}  // namespace
