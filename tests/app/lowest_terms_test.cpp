// «Дроби в несократимом виде» as a user meets it: the key, the mark in the input group, what a
// screen reader is told, the item greyed during a solution, the solution's fractions in lowest
// terms, and the window as it always was once the item is unchecked.

#include <QAccessible>

#include "lesson/variant.h"
#include "window_fixture.h"

namespace {

class LowestTermsTest : public WindowTest {
 protected:
  void pressCtrlL() { QTest::keyClick(form().Button2, Qt::Key_L, Qt::ControlModifier); }
  // What the last command told the screen reader: the window's notice.
  QString notice() {
    auto* widget = form().findChild<QWidget*>(QStringLiteral("controls.notice"));
    if (!widget || !widget->isVisible()) return {};
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
  }
};

TEST_F(LowestTermsTest, TheItemShowsItsMarkAndTakesItAwayAgain) {
  TForm1& f = form();
  const QImage before = f.grab().toImage();
  EXPECT_EQ(f.LowestTermsItem->text(), "Дроби в несократимом виде");
  EXPECT_EQ(f.LowestTermsItem->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
  EXPECT_FALSE(f.LowestTermsItem->isChecked());
  EXPECT_FALSE(f.LowestTermsLabel->isVisible());
  pressCtrlL();
  ASSERT_TRUE(f.LowestTermsItem->isChecked());
  EXPECT_TRUE(f.LowestTermsLabel->isVisible());
  EXPECT_EQ(f.LowestTermsLabel->caption(), "Дроби в несократимом виде");
  EXPECT_EQ(notice(), "Дроби в несократимом виде: включено. Действует в точных вычислениях.");
  // The mark stands whole inside the group, clear of the controls around it.
  EXPECT_EQ(f.LowestTermsLabel->uncoveredWidth(), f.LowestTermsLabel->width());
  EXPECT_LE(f.LowestTermsLabel->geometry().right(), f.GroupBox1->contentsRect().right());
  for (QWidget* w : std::initializer_list<QWidget*>{f.Label2, f.Edit2, f.UpDown2, f.Button2,
                                                    f.Button3, f.CheckBox1, f.StringGrid1})
    EXPECT_FALSE(f.LowestTermsLabel->geometry().intersects(w->geometry()))
        << w->metaObject()->className();
  f.grab().save(QStringLiteral(GAUSS_SCREENSHOT_DIR "/lowest-terms-%1.png")
                    .arg(qEnvironmentVariable("GAUSS_TEST_SCALE_FACTOR", QStringLiteral("1"))));
  pressCtrlL();
  EXPECT_FALSE(f.LowestTermsItem->isChecked());
  EXPECT_FALSE(f.LowestTermsLabel->isVisible());
  EXPECT_EQ(notice(), "Дроби в несократимом виде: выключено.");
  QApplication::processEvents();
  EXPECT_EQ(f.grab().toImage(), before);
}

// Variant 1 of four unknowns with fractions, solved exactly with the item checked, ends with the
// answers «--answers» prints; the item is greyed while the solution runs, and its key refused.
TEST_F(LowestTermsTest, AnExactSolutionEndsWithTheVariantsAnswers) {
  TForm1& f = form();
  enterTexts(lesson::MakeVariant({1, 4, true, true}).rows);
  setExactMode();
  pressCtrlL();
  start();
  EXPECT_FALSE(f.LowestTermsItem->isEnabled());
  pressCtrlL();
  EXPECT_TRUE(f.LowestTermsItem->isChecked());
  for (int i = 0; i < 40 && f.Button1->isEnabled(); ++i) next();
  EXPECT_TRUE(failureTexts().isEmpty()) << failureTexts().join('\n').toStdString();
  EXPECT_TRUE(log().contains("m = -9/4")) << logText().toStdString();
  EXPECT_FALSE(logText().contains("/-"));
  click(f.Button3);
  EXPECT_TRUE(f.LowestTermsItem->isEnabled());
}

}  // namespace
