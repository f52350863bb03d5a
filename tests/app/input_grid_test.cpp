// The input grid as a user fills it: text left in an open cell editor is never lost, and the
// spreadsheet keys (paste, Delete, copy) go through the window's key filter where they type.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTimer>

#include "tests/app/window_fixture.h"

namespace {

using Arrow = controls::UpDown::Arrow;

class InputGridTest : public WindowTest {
 protected:
  controls::StringGrid* grid() { return form().StringGrid1; }

  void clickCell(int col, int row) {
    const QRect cell = grid()->visualRect(grid()->model()->index(row, col));
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  }

  QLineEdit* openEditor() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

  QStringList inputRow(int r) {
    QStringList cells;
    for (int c = 0; c < grid()->colCount(); ++c) cells << grid()->cell(c, r);
    return cells;
  }
};

// The spin arrows take no focus: without the commit the editor stayed open while its cell went
// away with the shrinking grid, and came back with the old text.
TEST_F(InputGridTest, TextLeftInTheEditorSurvivesTheVariableSpin) {
  TForm1& f = form();
  clickCell(4, 3);
  QTest::keyClicks(grid(), "77");
  ASSERT_NE(openEditor(), nullptr);
  clickArrow(f.UpDown1, Arrow::Down);
  clickArrow(f.UpDown1, Arrow::Up);
  EXPECT_EQ(grid()->colCount(), 5);
  EXPECT_EQ(grid()->cell(4, 3), "77");

  // Growing commits too, and the text keeps the key filter's comma: it was typed.
  clickCell(0, 0);
  QTest::keyClicks(grid(), "1.5");
  clickArrow(f.UpDown1, Arrow::Up);
  EXPECT_EQ(grid()->colCount(), 6);
  EXPECT_EQ(grid()->cell(0, 0), "1,5");
  EXPECT_EQ(openEditor(), nullptr);
}

// A screen reader presses Start without moving the focus out of the cell editor.
TEST_F(InputGridTest, StartReadsTheTextStillInTheEditor) {
  clickCell(4, 0);
  QTest::keyClicks(grid(), "2.5");
  ASSERT_NE(openEditor(), nullptr);
  QAccessibleInterface* start = QAccessible::queryAccessibleInterface(form().Button2);
  ASSERT_NE(start, nullptr);
  start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form().Button2->isEnabled(); }, 2000));
  EXPECT_EQ(grid()->cell(4, 0), "2,5");
  EXPECT_EQ(cell(4, 0), "2,5");
}

// A system copied from a spreadsheet or a handout: the decimal points become commas and the minus
// signs and dashes hyphens, as if typed.
TEST_F(InputGridTest, PastingASpreadsheetBlockGoesThroughTheKeyFilter) {
  QApplication::clipboard()->setText(QStringLiteral("2.5\t\u22121\t0.75\r\n1\t3.125\t\u20134\r\n"));
  form().Button3->setFocus();
  clickCell(0, 2);
  QTest::keySequence(QApplication::focusWidget(), QKeySequence(QKeySequence::Paste));
  EXPECT_EQ(inputRow(1), (QStringList{"27,1", "-7,5", "11,7", "-23,5", "12,8"}));
  EXPECT_EQ(inputRow(2), (QStringList{"2,5", "-1", "0,75", "7,1", "1,7"}));
  EXPECT_EQ(inputRow(3), (QStringList{"1", "3,125", "-4", "3,4", "20,8"}));

  // Delete empties the selection; Start then meets the empty cells.
  clickCell(3, 3);
  QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                    grid()->visualRect(grid()->model()->index(3, 4)).center());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_EQ(inputRow(3), (QStringList{"1", "3,125", "-4", "", ""}));

  // Copy gives the rows back as the spreadsheet had them, with the window's commas.
  clickCell(0, 2);
  QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                    grid()->visualRect(grid()->model()->index(3, 2)).center());
  QTest::keySequence(QApplication::focusWidget(), QKeySequence(QKeySequence::Copy));
  EXPECT_EQ(QApplication::clipboard()->text(), "2,5\t-1\t0,75\n1\t3,125\t-4");
}

// Set the number of variables after the paste: the part that did not fit shows up.
TEST_F(InputGridTest, ASystemPastedIntoTooSmallAGridAppearsWhenTheGridGrows) {
  TForm1& f = form();
  setVariables(2);
  QApplication::clipboard()->setText(QStringLiteral("2\t1\t-1\t8\n-3\t-1\t2\t-11\n-2\t1\t2\t-3\n"));
  clickCell(0, 0);
  QTest::keySequence(QApplication::focusWidget(), QKeySequence(QKeySequence::Paste));
  EXPECT_EQ(inputRow(0), (QStringList{"2", "1", "-1"}));
  setVariables(3);
  EXPECT_EQ(inputRow(0), (QStringList{"2", "1", "-1", "8"}));
  EXPECT_EQ(inputRow(1), (QStringList{"-3", "-1", "2", "-11"}));
  EXPECT_EQ(inputRow(2), (QStringList{"-2", "1", "2", "-3"}));
  setExactMode();
  start();
  next(30);
  EXPECT_TRUE(failures.empty());
  for (const char* value : {"x = 2", "y = 3", "z = -1"})
    EXPECT_TRUE(log().contains(value)) << value;
  EXPECT_FALSE(f.Button1->isEnabled());
}

}  // namespace
