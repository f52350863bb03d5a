// «Исследовать любую систему» as a user meets it: the key, the second count, a system of m
// equations in n unknowns typed, opened from a file and solved to its general solution, and the
// window as it always was once the item is unchecked.

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "app/system_files.h"
#include "controls/handler.h"
#include "window_fixture.h"

namespace {

class AnySystemTest : public WindowTest {
 protected:
  void pressCtrlI() { QTest::keyClick(form().Button2, Qt::Key_I, Qt::ControlModifier); }
  QRect placeOf(QWidget* w) const { return w->geometry(); }
  // The counts row as it is drawn: label, edit and spin of each count.
  std::vector<QRect> countsRow() {
    TForm1& f = form();
    return {placeOf(f.Label1), placeOf(f.Edit1), placeOf(f.UpDown1)};
  }
};

TEST_F(AnySystemTest, TheItemShowsTheSecondCountAndTakesItAwayAgain) {
  TForm1& f = form();
  const std::vector<QRect> designed = countsRow();
  const QImage before = f.grab().toImage();
  EXPECT_EQ(f.AnySystemItem->text(), "Исследовать любую систему");
  EXPECT_EQ(f.AnySystemItem->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
  EXPECT_FALSE(f.AnySystemItem->isChecked());
  EXPECT_FALSE(f.EquationsUpDown->isVisible());
  pressCtrlI();
  ASSERT_TRUE(f.AnySystemItem->isChecked());
  EXPECT_TRUE(f.EquationsUpDown->isVisible());
  EXPECT_EQ(f.Label1->caption(), "Неизвестных");
  EXPECT_EQ(f.EquationsEdit->text(), "4");
  EXPECT_EQ(f.EquationsEdit->accessibleName(), "Число уравнений");
  EXPECT_EQ(f.Edit1->accessibleName(), "Число переменных");
  // Both counts fit the group side by side, none over another, every caption whole.
  const std::vector<QWidget*> row = {f.EquationsLabel, f.EquationsEdit, f.EquationsUpDown,
                                     f.Label1,         f.Edit1,         f.UpDown1};
  for (std::size_t i = 1; i < row.size(); ++i)
    EXPECT_LE(row[i - 1]->geometry().right(), row[i]->geometry().left() + 1) << i;
  EXPECT_LE(f.UpDown1->geometry().right(), f.GroupBox1->contentsRect().right());
  for (controls::Label* label : {f.EquationsLabel, f.Label1})
    EXPECT_EQ(label->uncoveredWidth(), label->width()) << label->caption().toStdString();
  // The keyboard meets the counts in the order they are drawn: equations, then unknowns.
  QWidget* const focused = QApplication::focusWidget();
  f.StringGrid1->setFocus();
  for (QWidget* next : {static_cast<QWidget*>(f.EquationsUpDown),
                        static_cast<QWidget*>(f.EquationsEdit), static_cast<QWidget*>(f.UpDown1)}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->accessibleName().toStdString();
  }
  // Three equations by the spin's arrow: the input grid takes three rows.
  clickArrow(f.EquationsUpDown, controls::UpDown::Arrow::Down);
  EXPECT_EQ(f.EquationsEdit->text(), "3");
  EXPECT_EQ(f.StringGrid1->rowCount(), 3);
  EXPECT_EQ(f.StringGrid1->colCount(), 5);
  f.grab().save(QStringLiteral(GAUSS_SCREENSHOT_DIR "/any-system-%1.png")
                    .arg(qEnvironmentVariable("GAUSS_TEST_SCALE_FACTOR", QStringLiteral("1"))));
  // Unchecked, the window is as it was, pixel for pixel, the keyboard back where it was.
  if (focused) focused->setFocus();
  pressCtrlI();
  EXPECT_FALSE(f.EquationsUpDown->isVisible());
  EXPECT_EQ(countsRow(), designed);
  EXPECT_EQ(f.StringGrid1->rowCount(), 4);
  QApplication::processEvents();
  EXPECT_EQ(f.grab().toImage(), before);
}

// Three equations in four unknowns, typed and solved by Start and Next: y is free, and the log
// ends with the general solution; the working grid and the enlarged window show three rows.
TEST_F(AnySystemTest, AThreeByFourSystemEndsWithItsGeneralSolution) {
  TForm1& f = form();
  setExactMode();
  pressCtrlI();
  clickArrow(f.EquationsUpDown, controls::UpDown::Arrow::Down);
  const std::vector<std::vector<QString>> rows = {
      {"1", "2", "1", "1", "3"}, {"2", "4", "3", "1", "8"}, {"1", "2", "2", "2", "6"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 5; ++c) f.StringGrid1->setCell(c, r, rows[r][c]);
  start();
  EXPECT_FALSE(f.AnySystemItem->isEnabled());
  EXPECT_FALSE(f.EquationsUpDown->isEnabled());
  EXPECT_EQ(f.StringGrid2->rowCount(), 3);
  for (int i = 0; i < 30 && f.Button1->isEnabled(); ++i) next();
  EXPECT_TRUE(failureTexts().isEmpty()) << failureTexts().join('\n').toStdString();
  EXPECT_TRUE(log().contains(
      "Значит, y не базисное неизвестное: если система окажется совместной, y будет свободным."));
  EXPECT_TRUE(log().contains("Общее решение:"));
  f.grab().save(QStringLiteral(GAUSS_SCREENSHOT_DIR "/any-system-general-solution.png"));
  click(f.Button3);
  EXPECT_TRUE(f.AnySystemItem->isEnabled());
}

// The log wraps its lines at its width, but never inside a formula of the option's lines, which
// keeps its blanks as no-break spaces: «rang A = 2», «|0,00004| ≤ τ = 0,0003», «3 − 2 = 1».
// The singular system of 1…9 at 5 digits has each of them, in lines the box wraps.
TEST_F(AnySystemTest, TheLogKeepsEachFormulaOnOneRow) {
  TForm1& f = form();
  pressCtrlI();
  clickArrow(f.EquationsUpDown, controls::UpDown::Arrow::Down);
  enterSystem({{"1", "2", "3", "6"}, {"4", "5", "6", "15"}, {"7", "8", "9", "24"}});
  start();
  for (int i = 0; i < 30 && f.Button1->isEnabled(); ++i) next();
  ASSERT_TRUE(failureTexts().isEmpty()) << failureTexts().join('\n').toStdString();
  ASSERT_TRUE(logText().contains(QStringLiteral("считаем нулём")));
  QTextDocument& document = *f.Memo1->document();
  int formulas = 0;
  int wrappedLines = 0;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    document.documentLayout()->blockBoundingRect(b);  // laid out at the box's width
    const QTextLayout& layout = *b.layout();
    const QString text = b.text();
    if (!text.contains(QChar(0x00a0))) continue;
    if (layout.lineCount() > 1) ++wrappedLines;
    // Each run between ordinary blanks that holds a no-break space is one formula.
    for (qsizetype start = 0; start < text.size();) {
      qsizetype end = text.indexOf(QLatin1Char(' '), start);
      if (end < 0) end = text.size();
      if (text.mid(start, end - start).contains(QChar(0x00a0))) {
        ++formulas;
        EXPECT_EQ(layout.lineForTextPosition(static_cast<int>(start)).lineNumber(),
                  layout.lineForTextPosition(static_cast<int>(end - 1)).lineNumber())
            << text.mid(start, end - start).toStdString();
      }
      start = end + 1;
    }
  }
  EXPECT_GE(formulas, 9);
  EXPECT_GE(wrappedLines, 5);
}

// A file of m equations opens while the item is checked and sets both counts; unchecked, the same
// file is refused with the message of a square system, and nothing changes.
TEST_F(AnySystemTest, AFileOfAnySizeOpensOnlyWhileTheItemIsChecked) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("четыре-в-трёх.txt"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("1;1;1;6\n1;-1;0;-1\n0;1;-1;-1\n2;0;1;6\n");
  file.close();
  controls::runHandler([&] { openSystemFile(form(), path); });
  EXPECT_EQ(failureTexts(), QStringList{"Строка 1: в ней 4 ячейки, а нужно 5 (4 коэффициента и "
                                        "правая часть); ячейки разделяются табуляцией или «;»."});
  EXPECT_EQ(form().StringGrid1->cell(0, 0), "35,8");
  pressCtrlI();
  controls::runHandler([&] { openSystemFile(form(), path); });
  EXPECT_EQ(failureTexts().size(), 1);
  EXPECT_EQ(form().EquationsEdit->text(), "4");
  EXPECT_EQ(form().Edit1->text(), "3");
  EXPECT_EQ(form().StringGrid1->rowCount(), 4);
  EXPECT_EQ(form().StringGrid1->colCount(), 4);
  EXPECT_EQ(form().StringGrid1->cell(3, 3), "6");
}

}  // namespace
