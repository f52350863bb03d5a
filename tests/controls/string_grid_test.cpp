// The string grid: texts kept by (column, row) whatever the size, the selection rectangle drawn
// also while disabled, and typing through the key hook into the cell editor.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "controls/fonts.h"
#include "controls/string_grid.h"
#include "tests/controls/test_support.h"

namespace {

using controls::GridRect;

// The input grid as the main window has it: 5 columns x 4 rows of 40 x 18 cells.
class GridTest : public ::testing::Test {
 protected:
  GridTest() {
    window.resize(260, 140);
    window.setFont(controls::uiFont(13));
    grid = new controls::StringGrid(&window);
    grid->setGeometry(8, 8, 233, 121);
    grid->setColCount(5);
    grid->setRowCount(4);
    grid->setDefaultColWidth(40);
    grid->setDefaultRowHeight(18);
    grid->setEditable(true);
  }

  QPoint cellCentre(int col, int row) const {
    return grid->visualRect(grid->model()->index(row, col)).center();
  }

  void clickCell(int col, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, cellCentre(col, row));
  }

  QLineEdit* editor() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

  // Enter closes the editor through a queued call; wait until the text has arrived.
  bool cellBecomes(int col, int row, const QString& text) {
    return QTest::qWaitFor([&] { return grid->cell(col, row) == text; }, 2000);
  }

  QWidget window;
  controls::StringGrid* grid;
};

TEST_F(GridTest, NeverWrittenCellReadsEmpty) {
  EXPECT_EQ(grid->cell(0, 0), "");
  EXPECT_EQ(grid->cell(4, 3), "");
  EXPECT_EQ(grid->cell(9, 9), "");
  EXPECT_EQ(grid->cell(200, 7), "");
}

TEST_F(GridTest, KeepsTextsAcrossShrinkingAndGrowing) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 5; ++c) grid->setCell(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
  grid->setColCount(3);
  grid->setRowCount(2);
  EXPECT_EQ(grid->colCount(), 3);
  EXPECT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(grid->model()->columnCount(), 3);
  EXPECT_EQ(grid->model()->rowCount(), 2);
  EXPECT_EQ(grid->cell(4, 3), "4,3");  // outside the size, still kept
  grid->setCell(2, 3, QStringLiteral("hidden"));

  grid->setColCount(6);
  grid->setRowCount(5);
  EXPECT_EQ(grid->model()->columnCount(), 6);
  EXPECT_EQ(grid->model()->rowCount(), 5);
  EXPECT_EQ(grid->model()->index(3, 4).data().toString(), "4,3");  // shown again
  EXPECT_EQ(grid->cell(0, 0), "0,0");
  EXPECT_EQ(grid->cell(2, 3), "hidden");
  EXPECT_EQ(grid->cell(5, 0), "");
  EXPECT_EQ(grid->cell(0, 4), "");
}

TEST_F(GridTest, CellsHaveTheDefaultSizesAndNoHeaders) {
  EXPECT_EQ(grid->defaultColWidth(), 40);
  EXPECT_EQ(grid->defaultRowHeight(), 18);
  // Each cell is followed by its one-pixel grid line.
  EXPECT_EQ(grid->columnWidth(0), 41);
  EXPECT_EQ(grid->rowHeight(3), 19);
  EXPECT_EQ(grid->visualRect(grid->model()->index(0, 1)).width(), 40);
  EXPECT_TRUE(grid->horizontalHeader()->isHidden());
  EXPECT_TRUE(grid->verticalHeader()->isHidden());
  EXPECT_TRUE(grid->showGrid());
  grid->setColCount(8);
  EXPECT_EQ(grid->columnWidth(7), 41);
  EXPECT_EQ(grid->textElideMode(), Qt::ElideNone);
  EXPECT_FALSE(grid->wordWrap());
}

TEST_F(GridTest, ScrollBarsAppearWhenTheCellsDoNotFit) {
  window.show();
  EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
  grid->setColCount(11);
  grid->setRowCount(10);
  QApplication::processEvents();
  EXPECT_TRUE(QTest::qWaitFor([&] { return grid->horizontalScrollBar()->isVisible(); }, 2000));
  EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
}

// Every typed key passes through the hook, the one that opens the editor too, and becomes what
// the hook leaves of it: replaced, dropped, or dropped and reported when the hook fails.
TEST_F(GridTest, TheKeyHookDecidesWhatEachTypedKeyBecomes) {
  enum class Hook { PointToComma, DigitsOnly, FailsOnBang };
  struct Row {
    const char* name;
    Hook hook;
    QString before;  // the cell's text before the editor opens
    QString typed;
    QString cell;     // after Enter
    QString failure;  // the message shown, if any
  };
  const Row rows[] = {
      {"a point becomes a comma", Hook::PointToComma, "", "-3.5", "-3,5", ""},
      {"the key that opens the editor too", Hook::PointToComma, "35,8", ".25", ",25", ""},
      {"a key replaced by nothing is dropped", Hook::DigitsOnly, "", "x1y2", "12", ""},
      {"a failing hook is reported and its key dropped", Hook::FailsOnBang, "", "4!2", "42",
       "Invalid floating point operation."},
  };
  controls_test::FailureLog log;
  QString seen;
  Hook hook = Hook::PointToComma;
  grid->onKeyPress = [&](QChar& key) {
    seen += key;
    switch (hook) {
      case Hook::PointToComma:
        if (key == QLatin1Char('.')) key = QLatin1Char(',');
        break;
      case Hook::DigitsOnly:
        if (!key.isDigit()) key = QChar();
        break;
      case Hook::FailsOnBang:
        if (key == QLatin1Char('!')) throw std::runtime_error("Invalid floating point operation");
        break;
    }
  };
  controls_test::showActive(&window);
  int k = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    hook = row.hook;
    seen.clear();
    const std::size_t failuresBefore = log.failures().size();
    grid->setCell(k, k, row.before);
    clickCell(k, k);
    controls_test::typeIntoFocus(row.typed);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), row.cell);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(cellBecomes(k, k, row.cell));
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(seen, row.typed);
    ASSERT_EQ(log.failures().size(), failuresBefore + (row.failure.isEmpty() ? 0 : 1));
    if (!row.failure.isEmpty()) {
      EXPECT_EQ(log.failures().back().text, row.failure);
    }
    ++k;
  }
}

// Keys addressed to the grid itself rather than to the focused editor still land in the cell,
// with a key hook and without one.
TEST_F(GridTest, KeysSentToTheGridWhileItsEditorIsOpenGoIntoTheEditor) {
  QString seen;
  grid->onKeyPress = [&](QChar& key) {
    seen += key;
    if (key == QLatin1Char('.')) key = QLatin1Char(',');
  };
  controls_test::showActive(&window);
  clickCell(2, 1);
  QTest::keyClicks(grid, "-3.5");
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(grid->cell(2, 1), "-3,5");
  EXPECT_EQ(seen, "-3.5");
  // Again at once, while the editor just closed still waits for its deletion.
  clickCell(0, 0);
  QTest::keyClicks(grid, ".25");
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(grid->cell(0, 0), ",25");

  grid->onKeyPress = nullptr;
  clickCell(3, 3);
  QTest::keyClicks(grid, "999");
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(grid->cell(3, 3), "999");
}

TEST_F(GridTest, PastedTextBypassesTheHook) {
  int hookRuns = 0;
  grid->onKeyPress = [&](QChar& key) {
    ++hookRuns;
    if (key == QLatin1Char('.')) key = QLatin1Char(',');
  };
  QApplication::clipboard()->setText(QStringLiteral("1.5"));
  controls_test::showActive(&window);
  clickCell(2, 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // opens the editor
  ASSERT_NE(editor(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(cellBecomes(2, 1, QStringLiteral("1.5")));
  EXPECT_EQ(hookRuns, 0);
}

TEST_F(GridTest, EscapeCancelsTheEdit) {
  grid->setCell(0, 1, QStringLiteral("27,1"));
  controls_test::showActive(&window);
  clickCell(0, 1);
  controls_test::typeIntoFocus(QStringLiteral("99"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QTest::qWait(50);
  EXPECT_EQ(grid->cell(0, 1), "27,1");
}

TEST_F(GridTest, DoubleClickOpensTheEditorWithTheText) {
  grid->setCell(3, 0, QStringLiteral("-11,8"));
  controls_test::showActive(&window);
  controls_test::doubleClick(grid->viewport(), cellCentre(3, 0));
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor() != nullptr; }, 2000));
  EXPECT_EQ(editor()->text(), "-11,8");
}

TEST_F(GridTest, NotEditableGridTakesNoTyping) {
  grid->setEditable(false);
  EXPECT_FALSE(grid->editable());
  controls_test::showActive(&window);
  clickCell(1, 1);
  controls_test::typeIntoFocus(QStringLiteral("7"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  controls_test::doubleClick(grid->viewport(), cellCentre(1, 1));
  QTest::qWait(50);
  EXPECT_EQ(editor(), nullptr);
  EXPECT_EQ(grid->cell(1, 1), "");
}

TEST_F(GridTest, SelectionRectSelectsTheExistingCellsInside) {
  grid->setSelectionRect({1, 1, 2, 2});
  EXPECT_EQ(grid->selectionRect(), (GridRect{1, 1, 2, 2}));
  EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 4);
  EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 1));

  // Bounds beyond the grid: the rectangle stays as given and matches only existing cells.
  grid->setSelectionRect({3, 2, 3, 10});
  EXPECT_EQ(grid->selectionRect(), (GridRect{3, 2, 3, 10}));
  EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 2);

  grid->setSelectionRect({7, 7, 9, 9});
  EXPECT_TRUE(grid->selectionModel()->selectedIndexes().isEmpty());
}

TEST_F(GridTest, SettingTheSelectionDoesNotScroll) {
  grid->setColCount(11);
  grid->setRowCount(10);
  window.show();
  grid->setSelectionRect({9, 8, 10, 9});
  QApplication::processEvents();
  EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
}

TEST_F(GridTest, MakingTheGridReadOnlyKeepsWhatWasTyped) {
  controls_test::showActive(&window);
  clickCell(4, 0);
  controls_test::typeIntoFocus(QStringLiteral("12"));
  ASSERT_NE(editor(), nullptr);
  grid->setEditable(false);
  EXPECT_EQ(grid->cell(4, 0), "12");
  EXPECT_TRUE(QTest::qWaitFor([&] { return editor() == nullptr; }, 2000));
}

TEST_F(GridTest, NoSelectionLeavesNoCellSelectedAndNoCurrentCell) {
  controls_test::showActive(&window);
  clickCell(2, 2);
  EXPECT_EQ(grid->selectionRect(), (GridRect{2, 2, 2, 2}));
  grid->setSelectionRect({1, 1, 1, 1});
  grid->setSelectionRect({-1, -1, -1, -1});
  EXPECT_EQ(grid->selectionRect(), (GridRect{-1, -1, -1, -1}));
  EXPECT_TRUE(grid->selectionModel()->selectedIndexes().isEmpty());
  EXPECT_FALSE(grid->currentIndex().isValid());
}

TEST_F(GridTest, UserSelectionIsTheSelectionRect) {
  controls_test::showActive(&window);
  clickCell(1, 0);
  EXPECT_EQ(grid->selectionRect(), (GridRect{1, 0, 1, 0}));
  clickCell(3, 2, Qt::ShiftModifier);
  EXPECT_EQ(grid->selectionRect(), (GridRect{1, 0, 3, 2}));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(grid->selectionRect(), (GridRect{3, 3, 3, 3}));
}

// What was typed is shown as typed: markup stays text, and a very long text wraps into lines
// that fit the screen.
TEST_F(GridTest, TheTooltipOfACutCellShowsThePlainText) {
  const QString markup = QStringLiteral("1<b>23</b>&amp;");
  const QString huge = QString(5000, u'1') + "," + QString(4999, u'7');
  grid->setCell(0, 0, markup);
  grid->setCell(1, 0, huge);
  grid->setCell(2, 0, QStringLiteral("12,5"));
  controls_test::showActive(&window);
  QTest::mouseMove(grid->viewport(), cellCentre(0, 0));
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
  EXPECT_EQ(controls_test::toolTipText(), markup);

  QTest::mouseMove(grid->viewport(), cellCentre(1, 0));
  ASSERT_TRUE(QTest::qWaitFor([&] { return controls_test::toolTipText() == huge; }, 3000));
  QWidget* tip = controls_test::toolTipWidget();
  ASSERT_NE(tip, nullptr);
  EXPECT_LE(tip->width(), tip->screen()->availableGeometry().width());

  // A text that fits has no tooltip.
  QTest::mouseMove(grid->viewport(), cellCentre(2, 0));
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
}

// The spreadsheet keys on cells that are selected, not being edited.
class GridKeysTest : public GridTest {
 protected:
  GridKeysTest() {
    grid->onKeyPress = [this](QChar& key) {
      seen += key;
      if (key == QLatin1Char('.')) key = QLatin1Char(',');
    };
    controls_test::showActive(&window);
  }

  void press(QKeySequence::StandardKey key) {
    const QKeySequence sequence(key);
    ASSERT_FALSE(sequence.isEmpty());
    QTest::keySequence(QApplication::focusWidget(), sequence);
  }

  QStringList rows(int cols, int rowCount) const {
    QStringList lines;
    for (int r = 0; r < rowCount; ++r) {
      QStringList fields;
      for (int c = 0; c < cols; ++c) fields << grid->cell(c, r);
      lines << fields.join(QLatin1Char('|'));
    }
    return lines;
  }

  QString seen;
};

TEST_F(GridKeysTest, PasteFillsRightwardsAndDownwardsAsIfTyped) {
  QApplication::clipboard()->setText(QStringLiteral("1.5\t-2\r\n3\t4.25\r\n"));
  clickCell(1, 1);
  press(QKeySequence::Paste);
  EXPECT_EQ(rows(5, 4), (QStringList{"||||", "|1,5|-2||", "|3|4,25||", "||||"}));
  EXPECT_EQ(seen, "1.5-234.25");  // every character through the key hook, no separator
  EXPECT_EQ(editor(), nullptr);   // pasted onto the cells, not into an editor
  EXPECT_EQ(grid->selectionRect(), (GridRect{1, 1, 2, 2}));
}

TEST_F(GridKeysTest, PastedBlocksOfEveryShape) {
  struct Case {
    const char* name;
    QString clipboard;
    QStringList rows;  // the grid's 5 x 4 cells afterwards, pasted at (0, 0)
  };
  const QString x = QStringLiteral("x");
  const Case cases[] = {
      {"one value", "7.5", {"7,5|x|x|x|x", "x|x|x|x|x", "x|x|x|x|x", "x|x|x|x|x"}},
      {"line feeds", "1\t2\n3\t4\n", {"1|2|x|x|x", "3|4|x|x|x", "x|x|x|x|x", "x|x|x|x|x"}},
      {"no final line end", "1\t2\r\n3\t4", {"1|2|x|x|x", "3|4|x|x|x", "x|x|x|x|x", "x|x|x|x|x"}},
      {"empty fields empty their cells",
       "\t2\t\n3\t\t",
       {"|2||x|x", "3|||x|x", "x|x|x|x|x", "x|x|x|x|x"}},
      {"a short row leaves the rest",
       "1\t2\t3\n4",
       {"1|2|3|x|x", "4|x|x|x|x", "x|x|x|x|x", "x|x|x|x|x"}},
      {"an empty line empties one cell",
       "1\n\n3",
       {"1|x|x|x|x", "|x|x|x|x", "3|x|x|x|x", "x|x|x|x|x"}},
      {"control characters are not typed",
       "1\x01"
       "2\t\x7f",
       {"12||x|x|x", "x|x|x|x|x", "x|x|x|x|x", "x|x|x|x|x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int col = 0; col < 5; ++col)
      for (int row = 0; row < 4; ++row) grid->setCell(col, row, x);
    QApplication::clipboard()->setText(c.clipboard);
    clickCell(0, 0);
    press(QKeySequence::Paste);
    EXPECT_EQ(rows(5, 4), c.rows);
  }
}

// Nothing pasted is lost: what falls outside the grid shows when the grid grows to it.
TEST_F(GridKeysTest, ABlockLargerThanTheGridIsKeptWhole) {
  QApplication::clipboard()->setText(QStringLiteral("a\tb\tc\nd\te\tf\ng\th\ti\n"));
  clickCell(3, 2);
  press(QKeySequence::Paste);
  EXPECT_EQ(rows(5, 4), (QStringList{"||||", "||||", "|||a|b", "|||d|e"}));
  EXPECT_EQ(grid->selectionRect(), (GridRect{3, 2, 4, 3}));
  grid->setColCount(6);
  grid->setRowCount(5);
  EXPECT_EQ(rows(6, 5), (QStringList{"|||||", "|||||", "|||a|b|c", "|||d|e|f", "|||g|h|i"}));
}

TEST_F(GridKeysTest, PasteStartsAtTheTopLeftOfTheSelection) {
  QApplication::clipboard()->setText(QStringLiteral("1\t2"));
  clickCell(3, 2);
  clickCell(1, 1, Qt::ShiftModifier);  // selected from the bottom right up
  press(QKeySequence::Paste);
  EXPECT_EQ(rows(5, 3), (QStringList{"||||", "|1|2||", "||||"}));
}

TEST_F(GridKeysTest, AFailingHookStopsThePasteAndIsReportedOnce) {
  controls_test::FailureLog log;
  grid->onKeyPress = [](QChar& key) {
    if (key == QLatin1Char('!')) throw std::runtime_error("Invalid floating point operation");
  };
  QApplication::clipboard()->setText(QStringLiteral("1\t2!\t3\n4!\t5"));
  clickCell(0, 0);
  press(QKeySequence::Paste);
  EXPECT_EQ(rows(3, 2), (QStringList{"1||", "||"}));
  ASSERT_EQ(log.failures().size(), 1u);
  EXPECT_EQ(log.failures()[0].text, "Invalid floating point operation.");
}

TEST_F(GridKeysTest, DeleteEmptiesTheSelectedCells) {
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 4; ++r) grid->setCell(c, r, QString::number(c + r));
  clickCell(1, 1);
  clickCell(2, 3, Qt::ShiftModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_EQ(rows(5, 4), (QStringList{"0|1|2|3|4", "1|||4|5", "2|||5|6", "3|||6|7"}));
  EXPECT_EQ(editor(), nullptr);
  EXPECT_TRUE(seen.isEmpty());

  // In an open editor Delete deletes a character.
  clickCell(4, 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_NE(editor(), nullptr);
  QTest::keyClick(editor(), Qt::Key_Home);
  QTest::keyClick(editor(), Qt::Key_Delete);
  QTest::keyClick(editor(), Qt::Key_Return);
  EXPECT_TRUE(cellBecomes(4, 0, QString()));
  grid->setCell(4, 0, QStringLiteral("45"));
  clickCell(4, 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::keyClick(editor(), Qt::Key_Home);
  QTest::keyClick(editor(), Qt::Key_Delete);
  QTest::keyClick(editor(), Qt::Key_Return);
  EXPECT_TRUE(cellBecomes(4, 0, QStringLiteral("5")));
}

TEST_F(GridKeysTest, ANotEditableGridIgnoresPasteAndDelete) {
  grid->setCell(0, 0, QStringLiteral("keep"));
  grid->setEditable(false);
  QApplication::clipboard()->setText(QStringLiteral("new"));
  clickCell(0, 0);
  press(QKeySequence::Paste);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_EQ(grid->cell(0, 0), "keep");
}

TEST_F(GridKeysTest, CopyGivesTheSelectedCellsAsTabSeparatedRows) {
  grid->setCell(0, 1, QStringLiteral("-271/358"));
  grid->setCell(1, 1, QStringLiteral("2,5"));
  grid->setCell(0, 2, QStringLiteral("7"));
  grid->setCell(2, 2, QStringLiteral("x"));
  clickCell(0, 1);
  clickCell(2, 2, Qt::ShiftModifier);
  press(QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text(), "-271/358\t2,5\t\n7\t\tx");

  clickCell(1, 1);
  press(QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text(), "2,5");  // one cell: its bare text

  // What was copied pastes back as it was, in this grid or another.
  clickCell(0, 1);
  clickCell(2, 2, Qt::ShiftModifier);
  press(QKeySequence::Copy);
  clickCell(2, 0);
  press(QKeySequence::Paste);
  EXPECT_EQ(rows(5, 3), (QStringList{"||-271/358|2,5|", "-271/358|2,5|7||x", "7||x||"}));
}

// The working grid: disabled and not editable, its highlight set by code.
class WorkingGridTest : public ::testing::Test {
 protected:
  WorkingGridTest() {
    window.resize(440, 140);
    window.setFont(controls::uiFont(13));
    grid = controls_test::makeWorkingGrid(&window, 8, 8);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 5; ++c) grid->setCell(c, r, QStringLiteral("%1").arg(c * 10 + r));
    window.show();
  }

  // A point of the cell's background, clear of its text.
  QColor background(int col, int row) {
    const QRect cell = grid->visualRect(grid->model()->index(row, col));
    const QPoint inGrid = grid->viewport()->mapTo(grid, cell.topRight() + QPoint(-3, 3));
    return controls_test::pixelAt(grid, inGrid);
  }

  QWidget window;
  controls::StringGrid* grid;
};

TEST_F(WorkingGridTest, SelectionIsDrawnWhileDisabled) {
  grid->setSelectionRect({1, 1, 1, 10});
  const QColor highlight = grid->palette().color(QPalette::Active, QPalette::Highlight);
  const QColor base = grid->palette().color(QPalette::Active, QPalette::Base);
  EXPECT_EQ(background(1, 1), highlight);
  EXPECT_EQ(background(1, 3), highlight);
  EXPECT_EQ(background(0, 1), base);
  EXPECT_EQ(background(1, 0), base);
  EXPECT_EQ(background(2, 2), base);
  EXPECT_NE(highlight, base);

  grid->setSelectionRect({0, 2, 4, 2});  // a whole row, right-hand side included
  EXPECT_EQ(background(1, 1), base);
  EXPECT_EQ(background(0, 2), highlight);
  EXPECT_EQ(background(4, 2), highlight);

  grid->setSelectionRect({-1, -1, -1, -1});
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_EQ(background(c, r), base) << c << "," << r;
}

// The cut stays where it was, at the cell's right edge; the last pixels hold the mark instead of
// the text's last glyph, and nothing of the text reaches the next cell.
TEST_F(WorkingGridTest, ATextWiderThanItsColumnIsCutOffAndMarked) {
  grid->setCell(0, 0, QStringLiteral("-1234567890123456789/987654321"));
  grid->setCell(1, 0, QString());
  grid->setCell(2, 0, QStringLiteral("-271/35"));  // fits its 80 pixels: no mark
  grid->setCell(0, 1, QStringLiteral("19871624771691/3954745654"));
  grid->setSelectionRect({0, 1, 0, 1});
  const QImage image = grid->grab().toImage();
  const QColor mark = grid->palette().color(QPalette::Active, QPalette::Highlight);
  const QColor markOnHighlight = grid->palette().color(QPalette::Active, QPalette::HighlightedText);
  auto box = [&](int col, int row) {
    const QRect cell = grid->visualRect(grid->model()->index(row, col));
    return QRect(grid->viewport()->mapTo(grid, cell.topLeft()), cell.size());
  };
  auto ink = [&](const QRect& cell, int left, int right) {
    int dark = 0;
    for (int x = cell.left() + left; x <= cell.left() + right; ++x)
      for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y)
        dark += qGray(image.pixel(x, y)) < 128;
    return dark;
  };
  auto marked = [&](const QRect& cell, const QColor& colour) {
    // The triangle's widest column, at the middle of the cell's height.
    return image.pixelColor(cell.right() - 4, cell.center().y()) == colour;
  };
  const QRect cut = box(0, 0);
  EXPECT_GT(ink(cut, cut.width() - 14, cut.width() - 7), 0);  // text right up to the mark
  EXPECT_TRUE(marked(cut, mark));
  EXPECT_EQ(ink(box(1, 0), 0, 20), 0);  // nothing ran over
  EXPECT_FALSE(marked(box(1, 0), mark));
  EXPECT_FALSE(marked(box(2, 0), mark));
  EXPECT_TRUE(marked(box(0, 1), markOnHighlight));
  EXPECT_NE(mark, grid->palette().color(QPalette::Active, QPalette::Base));
}

// The working grid is disabled; its cut texts are shown whole all the same.
TEST_F(WorkingGridTest, HoveringACutCellShowsItsWholeTextInATooltip) {
  const QString fraction = QStringLiteral("19871624771691/3954745654");
  grid->setCell(2, 1, fraction);
  controls_test::showActive(&window);
  const auto centre = [&](int col, int row) {
    return grid->visualRect(grid->model()->index(row, col)).center();
  };
  QTest::mouseMove(grid->viewport(), centre(2, 1));
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
  EXPECT_EQ(controls_test::toolTipText(), fraction);
  // Off the cut cell, to one that fits: the tooltip goes and none comes back.
  QTest::mouseMove(grid->viewport(), centre(1, 1));
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
  QTest::qWait(900);
  EXPECT_FALSE(QToolTip::isVisible());
}

// Every grid line as wide as every other, in device pixels, at the scale the test runs at (ctest
// runs it at 1, 1.5 and 2): lines on fractions of a pixel came out one and two pixels by turns.
TEST_F(GridTest, AllGridLinesHaveOneWidth) {
  controls_test::showActive(&window);
  const QImage image = grid->viewport()->grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  const QRgb base = grid->palette().color(QPalette::Active, QPalette::Base).rgb();
  // The widths of the runs of line pixels along a row or a column of device pixels.
  const auto lines = [&](bool alongRow, int at) {
    std::vector<int> widths;
    const int length = alongRow ? image.width() : image.height();
    int run = 0;
    for (int i = 0; i < length; ++i) {
      const QRgb pixel = alongRow ? image.pixel(i, at) : image.pixel(at, i);
      if (pixel != base) {
        ++run;
      } else if (run > 0) {
        widths.push_back(run);
        run = 0;
      }
    }
    if (run > 0) widths.push_back(run);
    return widths;
  };
  const int wide = static_cast<int>(std::ceil(ratio - 0.001));
  // Through the middle of the second row, across the five column lines; through the middle of
  // the second column, across the four row lines. The cells there are empty and not current.
  const int rowMiddle = static_cast<int>(grid->rowViewportPosition(1) * ratio + 9 * ratio);
  const int colMiddle = static_cast<int>(grid->columnViewportPosition(1) * ratio + 20 * ratio);
  EXPECT_EQ(lines(true, rowMiddle), std::vector<int>(5, wide));
  EXPECT_EQ(lines(false, colMiddle), std::vector<int>(4, wide));
}

}  // namespace
