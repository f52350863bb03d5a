// The main window as the user meets it: start-up state, the input controls, Cancel, the popup.

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTextDocument>
#include <QToolTip>

#include "controls/application.h"
#include "testing/scenarios.h"
#include "tests/app/window_fixture.h"

namespace {

using Arrow = controls::UpDown::Arrow;

// The sample system the window opens with, as the solver tests' sessions type it.
QStringList sampleRow(int r) {
  QStringList cells;
  for (const std::string& text : testkit::SampleSystem().at(static_cast<std::size_t>(r)))
    cells << QString::fromStdString(text);
  return cells;
}

QStringList inputRow(TForm1& form, int r, int cols) {
  QStringList cells;
  for (int c = 0; c < cols; ++c) cells << form.StringGrid1->cell(c, r);
  return cells;
}

}  // namespace

TEST_F(WindowTest, ControlsStandWhereDesignedWithTheirCaptions) {
  struct Row {
    const char* name;
    QWidget* widget;
    QRect geometry;
    QString caption;
  };
  TForm1& f = form();
  const Row rows[] = {
      {"GroupBox1",
       f.GroupBox1,
       {8, 8, 505, 153},
       "Первоначальные данные, заполните расширенную матрицу"},
      {"StringGrid1", f.StringGrid1, {8, 24, 233, 121}, {}},
      {"Edit1", f.Edit1, {384, 32, 25, 24}, "4"},
      {"UpDown1", f.UpDown1, {408, 32, 17, 25}, {}},
      {"CheckBox1", f.CheckBox1, {256, 64, 209, 17}, "Приближённое вычисление"},
      {"Edit2", f.Edit2, {448, 80, 25, 24}, "5"},
      {"UpDown2", f.UpDown2, {472, 80, 17, 25}, {}},
      {"Button3", f.Button3, {278, 120, 75, 25}, "Отмена"},
      {"Button2", f.Button2, {376, 120, 75, 25}, "Начать"},
      {"GroupBox2", f.GroupBox2, {8, 168, 505, 161}, "Текущий результат действий"},
      {"StringGrid2", f.StringGrid2, {72, 24, 425, 121}, {}},
      {"Memo1", f.Memo1, {520, 28, 201, 269}, {}},
      {"Button1", f.Button1, {520, 296, 201, 33}, "   Д а л е е   >>>"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.widget->geometry(), row.geometry);
    if (auto* box = qobject_cast<QGroupBox*>(row.widget)) {
      EXPECT_EQ(box->title(), row.caption);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(row.widget)) {
      EXPECT_EQ(button->text(), row.caption);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(row.widget)) {
      EXPECT_EQ(edit->text(), row.caption);
      EXPECT_TRUE(edit->isReadOnly());
    }
  }
  struct LabelRow {
    controls::Label* label;
    QPoint position;
    QString caption;
  };
  const LabelRow labels[] = {
      {f.Label1, {256, 36}, "Число переменных"},
      {f.Label2, {256, 84}, "Число знаков после запятой"},
      {f.Label3, {8, 56}, "~"},
      {f.Label6, {560, 8}, "Описание решения"},
  };
  for (const LabelRow& row : labels) {
    SCOPED_TRACE(row.caption.toStdString());
    EXPECT_EQ(row.label->pos(), row.position);
    EXPECT_EQ(row.label->caption(), row.caption);
    // The width follows the caption: the whole text is shown.
    EXPECT_GE(row.label->width(), row.label->fontMetrics().horizontalAdvance(row.caption));
  }
  EXPECT_EQ(f.caption(),
            ".:Kel:. Решение системы уравнений методом Гаусса с выбором главного элемента.");
  EXPECT_EQ(f.size(), QSize(728, 335));
  EXPECT_EQ(f.palette().color(QPalette::Window), QColor(192, 220, 192));
  EXPECT_FALSE(f.Button4->isVisible());
  EXPECT_EQ(f.N1->text(), "Увеличить");
}

TEST_F(WindowTest, StartUpShowsTheSampleInTheReadyState) {
  TForm1& f = form();
  EXPECT_EQ(f.StringGrid1->colCount(), 5);
  EXPECT_EQ(f.StringGrid1->rowCount(), 4);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(inputRow(f, r, 5), sampleRow(r));
  EXPECT_EQ(f.Edit1->text(), "4");
  EXPECT_EQ(f.Edit2->text(), "5");
  EXPECT_TRUE(f.CheckBox1->isChecked());
  expectControlStates(Phase::Ready);
  EXPECT_EQ(log(), QStringList{});
  EXPECT_EQ(f.Memo1->toPlainText(), "");
  EXPECT_EQ(f.StringGrid2->colCount(), 5);
  EXPECT_EQ(f.StringGrid2->rowCount(), 4);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(row(r), QStringList(5, QString()));
  EXPECT_FALSE(f.Label7->isVisible());
  EXPECT_FALSE(f.Label8->isVisible());
  EXPECT_FALSE(f.Label9->isVisible());
  EXPECT_EQ(f.solverState().StepNo, 0);
  EXPECT_EQ(f.solverState().State, solver::StateCode::PivotSearch);
  EXPECT_EQ(f.solverState().Digits, 5);
}

TEST_F(WindowTest, ControlStatesFollowReadyRunningFinishedAndCancel) {
  TForm1& f = form();
  setVariables(2);
  enterSystem({{"2", "1", "3"}, {"1", "3", "4"}});
  start();
  expectControlStates(Phase::Running);
  EXPECT_EQ(f.StringGrid1->selectionRect(), (controls::GridRect{-1, -1, -1, -1}));
  next(20);  // more clicks than the solution has: Next disables itself at the end
  expectControlStates(Phase::Finished);
  EXPECT_EQ(f.solverState().State, solver::StateCode::Finished);
  click(f.Button3);
  expectControlStates(Phase::Ready);
  EXPECT_EQ(f.Memo1->toPlainText(), "");
  // No input cell is highlighted until the user picks one.
  EXPECT_EQ(f.StringGrid1->selectionRect(), (controls::GridRect{-1, -1, -1, -1}));

  setExactMode();
  expectControlStates(Phase::Ready);
  start();
  expectControlStates(Phase::Running);
  click(f.Button3);
  expectControlStates(Phase::Ready);
}

TEST_F(WindowTest, SpinsAtTheirLimitsRunNoHandler) {
  TForm1& f = form();
  struct Case {
    controls::UpDown* spin;
    controls::Edit* edit;
    int limit;
    Arrow arrow;
  };
  const Case cases[] = {
      {f.UpDown1, f.Edit1, 10, Arrow::Up},
      {f.UpDown1, f.Edit1, 2, Arrow::Down},
      {f.UpDown2, f.Edit2, 8, Arrow::Up},
      {f.UpDown2, f.Edit2, 1, Arrow::Down},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    for (int i = 0; i < 12; ++i) clickArrow(c.spin, c.arrow);
    EXPECT_EQ(c.spin->position(), c.limit);
    EXPECT_EQ(c.edit->text(), QString::number(c.limit));
    // Any handler run would write the position back into the edit.
    c.edit->setText("untouched");
    clickArrow(c.spin, c.arrow);
    EXPECT_EQ(c.edit->text(), "untouched");
    EXPECT_EQ(c.spin->position(), c.limit);
  }
  EXPECT_EQ(f.StringGrid1->colCount(), 3);  // UpDown1 last left at 2
  EXPECT_EQ(f.solverState().Digits, 1);
}

// Up and Down on the number beside a spin turn the spin as its arrows do: the same limits, the
// handler only after a change, the value a screen reader reads; a locked spin takes nothing.
TEST_F(WindowTest, UpAndDownOnTheNumberTurnItsSpin) {
  TForm1& f = form();
  // Locked by a running solution: the number stays.
  start();
  f.Edit1->setFocus();
  QTest::keyClick(f.Edit1, Qt::Key_Down);
  EXPECT_EQ(f.UpDown1->position(), 4);
  EXPECT_EQ(f.Edit1->text(), "4");
  click(f.Button3);

  struct Case {
    controls::Edit* edit;
    controls::UpDown* spin;
    int from;
    int top;
  };
  const Case cases[] = {{f.Edit1, f.UpDown1, 4, 10}, {f.Edit2, f.UpDown2, 5, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit->accessibleName().toStdString());
    c.edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), c.edit);
    QTest::keyClick(c.edit, Qt::Key_Up);
    EXPECT_EQ(c.spin->position(), c.from + 1);
    EXPECT_EQ(c.edit->text(), QString::number(c.from + 1));
    // What a screen reader reads of the spin.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(c.spin)->valueInterface()->currentValue(),
              c.from + 1);
    QTest::keyClick(c.edit, Qt::Key_Down);
    QTest::keyClick(c.edit, Qt::Key_Down);
    EXPECT_EQ(c.edit->text(), QString::number(c.from - 1));
    for (int i = 0; i < 12; ++i) QTest::keyClick(c.edit, Qt::Key_Up);
    EXPECT_EQ(c.spin->position(), c.top);
    // At the limit no handler runs: it would write the number back.
    c.edit->setText("untouched");
    QTest::keyClick(c.edit, Qt::Key_Up);
    EXPECT_EQ(c.edit->text(), "untouched");
    EXPECT_EQ(QApplication::focusWidget(), c.edit);
  }
  EXPECT_EQ(f.StringGrid1->colCount(), 11);
  EXPECT_EQ(f.StringGrid1->rowCount(), 10);
  EXPECT_EQ(f.solverState().Digits, 8);
  EXPECT_TRUE(failures.empty());
}

TEST_F(WindowTest, ShrinkingAndGrowingTheInputGridKeepsItsTexts) {
  TForm1& f = form();
  setVariables(2);
  EXPECT_EQ(f.Edit1->text(), "2");
  EXPECT_EQ(f.StringGrid1->colCount(), 3);
  EXPECT_EQ(f.StringGrid1->rowCount(), 2);
  EXPECT_EQ(inputRow(f, 0, 3), (QStringList{"35,8", "2,1", "-34,5"}));
  EXPECT_EQ(inputRow(f, 1, 3), (QStringList{"27,1", "-7,5", "11,7"}));

  setVariables(4);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(inputRow(f, r, 5), sampleRow(r));

  setVariables(5);
  EXPECT_EQ(f.StringGrid1->colCount(), 6);
  EXPECT_EQ(f.StringGrid1->rowCount(), 5);
  EXPECT_EQ(inputRow(f, 0, 6), (QStringList{"35,8", "2,1", "-34,5", "-11,8", "0,5", ""}));
  EXPECT_EQ(inputRow(f, 4, 6), QStringList(6, QString()));
}

TEST_F(WindowTest, DigitsSpinAndModeBox) {
  TForm1& f = form();
  clickArrow(f.UpDown2, Arrow::Up);
  EXPECT_EQ(f.Edit2->text(), "6");
  EXPECT_EQ(f.solverState().Digits, 6);
  click(f.CheckBox1);
  EXPECT_FALSE(f.Label2->isEnabled());
  EXPECT_FALSE(f.Edit2->isEnabled());
  EXPECT_FALSE(f.UpDown2->isEnabled());
  clickArrow(f.UpDown2, Arrow::Up);  // greyed: no reaction
  EXPECT_EQ(f.Edit2->text(), "6");
  click(f.CheckBox1);
  EXPECT_TRUE(f.UpDown2->isEnabled());
  EXPECT_EQ(f.Edit2->text(), "6");
  EXPECT_EQ(f.solverState().Digits, 6);
}

TEST_F(WindowTest, APointTypedIntoAnInputCellBecomesAComma) {
  TForm1& f = form();
  controls::StringGrid* grid = f.StringGrid1;
  const QRect cellRect = grid->visualRect(grid->model()->index(1, 2));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cellRect.center());
  QTest::keyClicks(grid, "-3.5");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(grid->cell(2, 1), "-3,5");

  // The key that opens the editor passes the same filter.
  const QRect other = grid->visualRect(grid->model()->index(0, 0));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, other.center());
  QTest::keyClicks(grid, ".25");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(grid->cell(0, 0), ",25");
}

TEST_F(WindowTest, CancelInEveryState) {
  TForm1& f = form();
  // Ready: only the log, which the user may have typed into, is emptied.
  f.Memo1->setPlainText("notes");
  click(f.Button3);
  EXPECT_EQ(f.Memo1->toPlainText(), "");
  expectControlStates(Phase::Ready);

  // Running: the working grid keeps the last matrix and its highlight.
  start();
  next(2);  // state 25 done: row 1 divided
  const QStringList divided = row(0);
  EXPECT_EQ(divided, (QStringList{"1", "0,05866", "-0,96369", "-0,32961", "0,01397"}));
  next(2);  // coefficients shown, then the row operations
  next();   // pivot search of column 2: its candidates highlighted
  const controls::GridRect highlight = f.StringGrid2->selectionRect();
  EXPECT_EQ(highlight, (controls::GridRect{1, 1, 1, 10}));
  const QStringList lastRow = row(3);
  click(f.Button3);
  expectControlStates(Phase::Ready);
  EXPECT_EQ(f.Memo1->toPlainText(), "");
  EXPECT_EQ(row(3), lastRow);
  EXPECT_EQ(f.StringGrid2->selectionRect(), highlight);
  EXPECT_EQ(f.solverState().StepNo, 0);
  EXPECT_EQ(f.solverState().State, solver::StateCode::PivotSearch);

  // Start again begins with column 1 and step 1.
  start();
  EXPECT_EQ(log().mid(0, 4),
            (QStringList{"", "= 1 =", " В 1-м столбце находим главный (максимальный) элемент:",
                         "элемент [1 , 1] = 35,8"}));
}

TEST_F(WindowTest, RightClickAnywhereInTheResultGroupOpensThePopup) {
  TForm1& f = form();
  auto rightClick = [&](QWidget* target) {
    const QPoint pos(target->width() / 2, target->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &event);
    QMenu* menu = f.PopupMenu1;
    const bool shown = menu->isVisible();
    const QString item = menu->actions().value(0) ? menu->actions().value(0)->text() : QString();
    menu->hide();
    return shown && item == "Увеличить";
  };
  // Ready, running and finished: over the disabled grid, over a label and over the box itself.
  for (int phase = 0; phase < 3; ++phase) {
    SCOPED_TRACE(phase);
    if (phase == 1) {
      setVariables(2);
      enterSystem({{"2", "1", "3"}, {"1", "3", "4"}});
      start();
      next(3);  // the coefficient of row 2 is shown by Label7
      EXPECT_TRUE(f.Label7->isVisible());
      EXPECT_TRUE(rightClick(f.Label7));
    }
    if (phase == 2) next(5);
    EXPECT_TRUE(rightClick(f.StringGrid2->viewport()));
    EXPECT_TRUE(rightClick(f.StringGrid2));
    EXPECT_TRUE(rightClick(f.Label3));
    EXPECT_TRUE(rightClick(f.GroupBox2));
  }
}

TEST_F(WindowTest, TabWalksTheControlsInTheirDesignedOrder) {
  TForm1& f = form();
  f.StringGrid1->setFocus();
  // The disabled working grid, the hidden Button4 and the disabled Next are skipped.
  QWidget* const expected[] = {f.UpDown1, f.Edit1,   f.Button2, f.Button3,    f.CheckBox1,
                               f.Edit2,   f.UpDown2, f.Memo1,   f.StringGrid1};
  for (QWidget* next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
  }
}

TEST_F(WindowTest, ExactStartOnAnUnconvertibleCellShowsItsMessageAndLocksNothing) {
  TForm1& f = form();
  setExactMode();
  f.StringGrid1->setCell(1, 2, "abc");
  start();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].caption, QString::fromUtf8(kApplicationTitle));
  EXPECT_EQ(failures[0].text, "'abc' is not a valid integer value.");
  expectControlStates(Phase::Ready);
  EXPECT_EQ(f.Memo1->toPlainText(), "");
  // Filled column by column up to the failing cell.
  EXPECT_EQ(row(0), (QStringList{"179/5", "21/10", "", "", ""}));
  EXPECT_EQ(cell(1, 1), "-15/2");
  EXPECT_EQ(cell(1, 2), "");
  EXPECT_EQ(f.solverState().StepNo, 0);

  f.StringGrid1->setCell(1, 2, "1,8");
  start();
  EXPECT_EQ(failures.size(), 1u);
  expectControlStates(Phase::Running);
  EXPECT_EQ(row(2), (QStringList{"117/10", "9/5", "13/2", "71/10", "17/10"}));
}

// The coefficient "-271/358" runs under the working grid; hovering what shows of it, and a cut
// cell of the disabled grid, shows the whole text.
TEST_F(WindowTest, CutCoefficientsAndCellsShowTheirWholeTextOnHover) {
  TForm1& f = form();
  setExactMode();
  start();
  next(2);  // the coefficients of column 1
  ASSERT_TRUE(f.Label7->isVisible());
  ASSERT_EQ(f.Label7->caption(), "-271/358");
  EXPECT_LT(f.Label7->uncoveredWidth(), f.Label7->width());
  QTest::mouseMove(f.Label7, QPoint(4, f.Label7->height() / 2));
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
  QTextDocument shown;
  shown.setHtml(QToolTip::text());
  EXPECT_EQ(shown.toPlainText(), "-271/358");

  next(5);  // column 2 done: long fractions in the lower rows
  controls::StringGrid* grid = f.StringGrid2;
  const QString text = grid->cell(2, 2);
  ASSERT_GT(grid->fontMetrics().horizontalAdvance(text), 80) << text.toStdString();
  QTest::mouseMove(grid->viewport(), grid->visualRect(grid->model()->index(2, 2)).center());
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        shown.setHtml(QToolTip::text());
        return QToolTip::isVisible() && shown.toPlainText() == text;
      },
      3000));
}
