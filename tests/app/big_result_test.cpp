// The enlarged result window: opened from the result group's popup, inspected and closed from a
// timer while it runs modally.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QScrollBar>
#include <QTimer>
#include <functional>

#include "tests/app/window_fixture.h"

namespace {

// Opens the enlarged result window through the popup item of the result group and compares what it
// shows with the working grid of the main window. The trigger call does not return until the
// dialog has closed, so a test hands its checks on the open dialog to openWhile as a callback,
// which a timer runs inside the dialog's own event loop. Whatever follows openWhile sees the
// dialog closed and can only check what remained: its result code and the main window's cells.
class BigResultTest : public WindowTest {
 protected:
  // Opens the dialog by the popup item and runs `inside` while it is shown; closes it unless
  // `inside` already did. Returns the dialog's result.
  int openWhile(const std::function<void(TBigResult&)>& inside) {
    // Set by the timer's callback and checked after the trigger, so a dialog that never opened
    // cannot let a test pass with its checks skipped.
    bool ran = false;
    QTimer::singleShot(0, [&] {
      ran = true;
      // A dialog counts as active while its owner is: wait until it really has the focus.
      EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &bigResult(); }));
      EXPECT_TRUE(bigResult().isVisible());
      EXPECT_TRUE(bigResult().isModal());
      inside(bigResult());
      // Rejecting a dialog that `inside` has already closed would replace its result, for example
      // Accepted after Enter on OK.
      if (bigResult().isVisible()) bigResult().reject();
    });
    form().N1->trigger();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(bigResult().isVisible());
    return bigResult().result();
  }

  // Reads as many cells as the dialog's grid has columns, so comparing with a main window row also
  // catches a wrong column count.
  QStringList enlargedRow(int r) {
    QStringList cells;
    for (int c = 0; c < bigResult().StringGrid2->colCount(); ++c)
      cells << bigResult().StringGrid2->cell(c, r);
    return cells;
  }
};

TEST_F(BigResultTest, DesignedLook) {
  openWhile([](TBigResult& d) {
    EXPECT_EQ(d.windowTitle(), "Текущий результат действий");
    EXPECT_EQ(d.size(), QSize(593, 169));
    // Centred: 259 on the left, 75 of button and 259 on the right make the width of 593.
    EXPECT_EQ(d.OKBtn->geometry(), QRect(259, 140, 75, 25));
    EXPECT_EQ(d.OKBtn->text(), "OK");
    EXPECT_TRUE(d.OKBtn->isDefault());
    EXPECT_TRUE(d.OKBtn->hasFocus());
    EXPECT_EQ(d.StringGrid2->geometry(), QRect(8, 8, 577, 121));
    EXPECT_TRUE(d.StringGrid2->isEnabled());
    EXPECT_EQ(d.StringGrid2->defaultColWidth(), 150);
    EXPECT_EQ(d.palette().color(QPalette::Window), QColor(192, 220, 192));
  });
}

TEST_F(BigResultTest, BeforeTheFirstStartItShowsTheEmptyWorkingGrid) {
  openWhile([&](TBigResult& d) {
    EXPECT_EQ(d.StringGrid2->colCount(), 5);
    EXPECT_EQ(d.StringGrid2->rowCount(), 4);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(enlargedRow(r), QStringList(5, QString()));
  });
}

TEST_F(BigResultTest, ItCopiesTheWorkingGridAfterStepsAndAfterCancel) {
  start();
  next(2);
  // Copies of the texts, taken before the dialog opens, so the same values serve again after
  // Cancel.
  const QStringList expected[] = {row(0), row(1), row(2), row(3)};
  // One known value, so that two equally empty grids cannot pass for a correct copy.
  EXPECT_EQ(expected[0][1], "0,05866");
  openWhile([&](TBigResult&) {
    for (int r = 0; r < 4; ++r) EXPECT_EQ(enlargedRow(r), expected[r]);
  });
  click(form().Button3);
  openWhile([&](TBigResult&) {
    for (int r = 0; r < 4; ++r) EXPECT_EQ(enlargedRow(r), expected[r]);
  });
}

TEST_F(BigResultTest, TenVariablesScrollToTheLastCell) {
  std::vector<std::vector<QString>> rows(10, std::vector<QString>(11, "1"));
  // Larger than the ones around it, so each column has its largest value on the diagonal.
  for (int r = 0; r < 10; ++r) rows[r][r] = "20";
  rows[9][10] = "last";
  enterSystem(rows);
  start();
  openWhile([&](TBigResult& d) {
    controls::StringGrid* grid = d.StringGrid2;
    EXPECT_EQ(grid->colCount(), 11);
    EXPECT_EQ(grid->rowCount(), 10);
    EXPECT_EQ(grid->cell(10, 9), "last");
    EXPECT_GT(grid->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(grid->verticalScrollBar()->maximum(), 0);
    // visualRect depends on the scroll position, so both bars go to their ends before the last
    // cell is measured.
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    // The model's index takes the row first, while cell() takes the column first: this is cell(10,
    // 9).
    const QRect last = grid->visualRect(grid->model()->index(9, 10));
    EXPECT_TRUE(grid->viewport()->rect().contains(last));
  });
}

TEST_F(BigResultTest, TypedTextStaysInTheDialogAndIsGoneNextTime) {
  start();
  const QString original = cell(0, 0);
  openWhile([&](TBigResult& d) {
    controls::StringGrid* grid = d.StringGrid2;
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClicks(grid, "999");
    // Typing has opened an editor that holds the focus, so Return goes there and commits the text
    // instead of pressing the default OK button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid->cell(0, 0), "999");
    EXPECT_TRUE(d.isVisible());
  });
  EXPECT_EQ(cell(0, 0), original);
  openWhile([&](TBigResult& d) { EXPECT_EQ(d.StringGrid2->cell(0, 0), original); });
}

// A teacher takes the result into a spreadsheet: the selected cells as tab-separated rows.
TEST_F(BigResultTest, CtrlCCopiesTheSelectedCells) {
  setExactMode();
  start();
  next(2);  // row 1 divided by its pivot
  // Two rows of three cells: tabs within a row, one line break between the rows and none after the
  // last.
  const QString expected = QStringList{cell(0, 0), cell(1, 0), cell(2, 0)}.join('\t') + '\n' +
                           QStringList{cell(0, 1), cell(1, 1), cell(2, 1)}.join('\t');
  openWhile([&](TBigResult& d) {
    controls::StringGrid* grid = d.StringGrid2;
    auto centre = [&](int col, int row) {
      return grid->visualRect(grid->model()->index(row, col)).center();
    };
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre(0, 0));
    // Shift extends the selection from the first click: columns 0 to 2 of rows 0 and 1, six cells.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, centre(2, 1));
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QKeySequence::Copy));
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
    // Delete empties the dialog's own cells only, as typing there does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(grid->cell(1, 1), "");
    EXPECT_TRUE(d.isVisible());
  });
  // The same cell was emptied in the dialog, so text here shows that the working grid kept its
  // own.
  EXPECT_NE(cell(1, 1), "");
}

TEST_F(BigResultTest, EnterOnTheGridEditsAndEnterOnOkCloses) {
  const int result = openWhile([&](TBigResult& d) {
    controls::StringGrid* grid = d.StringGrid2;
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(1, 1));
    QTest::keyClick(grid, Qt::Key_Return);  // opens the cell editor
    EXPECT_TRUE(d.isVisible());
    QWidget* editor = QApplication::focusWidget();
    // A failed ASSERT leaves only this lambda; openWhile then still closes the dialog.
    ASSERT_NE(editor, grid);
    QTest::keyClicks(editor, "7");
    QTest::keyClick(editor, Qt::Key_Return);  // closes it
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(grid->cell(1, 1), "7");
    d.OKBtn->setFocus();
    QTest::keyClick(d.OKBtn, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
  });
  // Accepted can come only from the OK button, since openWhile rejects a dialog that is still
  // open.
  EXPECT_EQ(result, QDialog::Accepted);
}

TEST_F(BigResultTest, ARightClickOverTheDisabledWorkingGridOpensIt) {
  start();
  bool opened = false;
  QTimer::singleShot(0, [&] {
    QMenu* menu = form().PopupMenu1;
    ASSERT_TRUE(menu->isVisible());
    // Queued before the click below, because that click opens the modal dialog and returns only
    // once it closes; this callback runs in between and closes it.
    QTimer::singleShot(0, [&] {
      opened = bigResult().isVisible();
      EXPECT_EQ(bigResult().StringGrid2->cell(0, 0), "35,8");
      // The main window takes no input meanwhile.
      EXPECT_TRUE(bigResult().isModal());
      EXPECT_FALSE(QApplication::activeModalWidget() == nullptr);
      bigResult().accept();
    });
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                      menu->actionGeometry(form().N1).center());
  });
  QWidget* target = form().StringGrid2->viewport();
  const QPoint pos(20, 20);
  QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
  QApplication::sendEvent(target, &event);
  // Lets timers and events still in the queue run before `opened` is read.
  QTest::qWait(50);
  EXPECT_TRUE(opened);
}

}  // namespace
