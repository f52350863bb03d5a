// The input grid as a user fills it: text left in an open cell editor is never lost, and the
// spreadsheet keys (paste, Delete, copy) go through the window's key filter where they type.

#include <QAccessible>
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

}  // namespace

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
