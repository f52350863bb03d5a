// The window on a projector: Ctrl+Plus, Ctrl+Minus and Ctrl+0 scale the whole window by steps,
// fonts, grids, the log and the places together; maximised, it takes the largest scale that fits
// and centres the layout; the enlarged window follows. At 100 % nothing differs from the design.
// The steps beyond 100 % need room: ctest runs these on a 1920 x 1080 and a 1366 x 768 screen
// (GAUSS_TEST_SCREEN); on a smaller one the cases that need room are skipped.

#include <QAccessible>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <vector>

#include "controls/cut_text.h"
#include "tests/app/window_fixture.h"

namespace {

int scaled(int designed, int percent) { return qRound(designed * percent / 100.0); }

QRect scaledRect(const QRect& r, int percent) {
  const int left = scaled(r.x(), percent);
  const int top = scaled(r.y(), percent);
  return {left, top, scaled(r.x() + r.width(), percent) - left,
          scaled(r.y() + r.height(), percent) - top};
}

class ScaleTest : public WindowTest {
 protected:
  QSize room() { return form().screen()->availableGeometry().size(); }

  // The largest step the screen takes with the window's frame, as a user would work it out.
  int fitting() {
    const QSize frame = form().frameGeometry().size() - form().size();
    int largest = 100;
    for (const int step : {100, 125, 150, 175, 200, 250, 300})
      if (scaled(728, step) + frame.width() <= room().width() &&
          scaled(335, step) + frame.height() <= room().height())
        largest = step;
    return largest;
  }

  void press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &form(), static_cast<Qt::Key>(key), modifiers);
  }

  // Ctrl+Plus until the scale is reached; false when the screen has no room for it.
  bool scaleTo(int percent) {
    form().activateWindow();
    if (!QTest::qWaitForWindowActive(&form())) return false;
    press(Qt::Key_0);
    for (int guard = 0; form().scalePercent() < percent && guard < 10; ++guard) press(Qt::Key_Plus);
    return form().scalePercent() == percent;
  }

  QString notice() {
    auto* widget = form().findChild<QWidget*>(QStringLiteral("controls.notice"));
    if (!widget || !widget->isVisible()) return {};
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
  }

  // Every caption of the main window shows whole: no label cut by a control beside it, no button,
  // box or group caption wider than its control.
  void expectNoCaptionCut() {
    TForm1& f = form();
    for (controls::Label* label : f.findChildren<controls::Label*>()) {
      if (!label->isVisible()) continue;
      SCOPED_TRACE(label->caption().toStdString());
      EXPECT_FALSE(
          controls::isCut(label->fontMetrics(), label->caption(), label->uncoveredWidth()));
    }
    for (const QAbstractButton* b :
         {static_cast<QAbstractButton*>(f.Button1), static_cast<QAbstractButton*>(f.Button2),
          static_cast<QAbstractButton*>(f.Button3), static_cast<QAbstractButton*>(f.CheckBox1)}) {
      SCOPED_TRACE(b->text().toStdString());
      EXPECT_LT(b->fontMetrics().horizontalAdvance(b->text()), b->width());
      EXPECT_LE(b->sizeHint().height(), b->height() + scaled(4, f.scalePercent()));
    }
    for (const QGroupBox* box :
         {static_cast<QGroupBox*>(f.GroupBox1), static_cast<QGroupBox*>(f.GroupBox2)})
      EXPECT_LT(box->fontMetrics().horizontalAdvance(box->title()), box->width() - 16);
    EXPECT_LE(f.Label1->geometry().right(), f.Edit1->geometry().left());
    EXPECT_LE(f.Label2->geometry().right(), f.Edit2->geometry().left());
  }

  void skipWithoutRoomFor(int percent) {
    if (fitting() < percent)
      GTEST_SKIP() << "a screen of " << room().width() << " x " << room().height()
                   << " has no room for " << percent << " %";
  }
};

// The keys step through 100, 125, 150, 175, 200, 250 and 300 % as far as the screen takes the
// window; each step is spoken, and the items that have nowhere to go are greyed.
TEST_F(ScaleTest, KeysStepTheScaleAsFarAsTheScreenTakesIt) {
  TForm1& f = form();
  EXPECT_EQ(f.scalePercent(), 100);
  EXPECT_FALSE(f.SmallerItem->isEnabled());
  EXPECT_FALSE(f.NormalSizeItem->isEnabled());
  press(Qt::Key_Minus);  // greyed: nothing
  EXPECT_EQ(f.scalePercent(), 100);

  const int largest = fitting();
  const std::vector<int> steps = {100, 125, 150, 175, 200, 250, 300};
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    int direction;  // up, down, or 0: back to 100 %
  };
  const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
  const Case cases[] = {
      {Qt::Key_Plus, Ctrl, +1},
      {Qt::Key_Equal, Ctrl, +1},
      {Qt::Key_Plus, Ctrl | Qt::KeypadModifier, +1},
      {Qt::Key_Plus, Ctrl, +1},
      {Qt::Key_Plus, Ctrl, +1},
      {Qt::Key_Plus, Ctrl, +1},
      {Qt::Key_Minus, Ctrl, -1},
      {Qt::Key_Minus, Ctrl | Qt::KeypadModifier, -1},
      {Qt::Key_0, Ctrl, 0},
  };
  int expected = 100;
  for (const Case& c : cases) {
    const int before = f.scalePercent();
    SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
    auto at = std::find(steps.begin(), steps.end(), expected);
    if (c.direction > 0) {
      if (at + 1 != steps.end() && *(at + 1) <= largest) expected = *(at + 1);
    } else if (c.direction < 0) {
      if (at != steps.begin()) expected = *(at - 1);
    } else {
      expected = 100;
    }
    press(c.key, c.modifiers);
    EXPECT_EQ(f.scalePercent(), expected);
    if (f.scalePercent() != before) {
      EXPECT_EQ(notice(), QStringLiteral("Масштаб %1 %").arg(f.scalePercent()));
    }
    EXPECT_EQ(f.LargerItem->isEnabled(), f.scalePercent() < largest);
    EXPECT_EQ(f.SmallerItem->isEnabled(), f.scalePercent() > 100);
  }
  EXPECT_EQ(f.size(), QSize(728, 335));
  EXPECT_TRUE(failures.empty());
}

// At 150 % and 200 %: the client size and its least size, the controls' places, the fonts, the
// cells and the log scale together; every caption still shows whole; the grid still edits and
// the sample still solves.
TEST_F(ScaleTest, TheWholeWindowScalesAndStillWorks) {
  for (const int percent : {150, 200}) {
    SCOPED_TRACE(percent);
    if (fitting() < percent) {
      std::cout << "no room for " << percent << " %\n";
      continue;
    }
    ASSERT_TRUE(scaleTo(percent));
    TForm1& f = form();
    EXPECT_EQ(f.size(), QSize(scaled(728, percent), scaled(335, percent)));
    EXPECT_EQ(f.minimumSize(), f.size());
    EXPECT_EQ(f.GroupBox1->geometry(), scaledRect({8, 8, 505, 153}, percent));
    EXPECT_EQ(f.StringGrid1->geometry(), scaledRect({8, 24, 233, 121}, percent));
    EXPECT_EQ(f.Edit1->geometry(), scaledRect({384, 32, 25, 24}, percent));
    EXPECT_EQ(f.UpDown1->geometry(), scaledRect({408, 32, 17, 25}, percent));
    EXPECT_EQ(f.Memo1->geometry(), scaledRect({520, 28, 201, 269}, percent));
    EXPECT_EQ(f.Button1->geometry(), scaledRect({520, 296, 201, 33}, percent));
    EXPECT_EQ(f.Label6->pos(), QPoint(scaled(560, percent), scaled(8, percent)));
    EXPECT_EQ(f.Label6->height(), scaled(16, percent));
    EXPECT_EQ(f.font().pixelSize(), scaled(13, percent));
    EXPECT_EQ(f.Memo1->font().pixelSize(), scaled(13, percent));
    EXPECT_EQ(f.Button1->font().pixelSize(), scaled(19, percent));
    EXPECT_EQ(f.Label3->font().pixelSize(), scaled(24, percent));
    EXPECT_TRUE(f.Label3->font().bold());
    EXPECT_EQ(f.StringGrid1->columnWidth(0), scaled(40, percent) + 1);
    EXPECT_EQ(f.StringGrid1->rowHeight(0), scaled(18, percent) + 1);
    EXPECT_EQ(f.StringGrid2->columnWidth(0), scaled(80, percent) + 1);
    expectNoCaptionCut();

    // The grid edits: a key opens the cell editor, Enter puts the text in.
    f.StringGrid1->setFocus();
    f.StringGrid1->setCurrentIndex(f.StringGrid1->model()->index(0, 0));
    QTest::keyClicks(QApplication::focusWidget(), "35.8");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(f.StringGrid1->cell(0, 0), "35,8");

    // The sample solves, with the coefficients beside the grid, uncut.
    start();
    next(3);
    EXPECT_TRUE(f.Label7->isVisible());
    expectNoCaptionCut();
    next(12);
    EXPECT_FALSE(f.Button1->isEnabled());
    EXPECT_TRUE(logText().contains("x = 0,08418")) << logText().toStdString();
    click(f.Button3);

    // The two counts side by side, as «Исследовать любую систему» places them, still fit.
    f.AnySystemItem->trigger();
    expectNoCaptionCut();
    EXPECT_LE(f.EquationsLabel->geometry().right(), f.EquationsEdit->geometry().left());
    f.AnySystemItem->trigger();
    expectNoCaptionCut();
  }
  EXPECT_TRUE(failures.empty());
}

// Ctrl+Plus and then Ctrl+0 give back the window of the design, pixel for pixel.
TEST_F(ScaleTest, PlusThenZeroGivesBackTheDesignedWindow) {
  skipWithoutRoomFor(125);
  if (IsSkipped()) return;
  TForm1& f = form();
  start();
  next(3);
  const QImage before = f.grab().toImage();
  // What is on the screen, down to the grids' and the log's own parts.
  const auto places = [&f] {
    QList<std::pair<QString, QRect>> shown;
    for (const QWidget* w : f.findChildren<QWidget*>())
      if (w->isVisible()) shown.append({w->metaObject()->className(), w->geometry()});
    return shown;
  };
  const auto designed = places();
  press(Qt::Key_Plus);
  ASSERT_EQ(f.scalePercent(), 125);
  EXPECT_EQ(f.size(), QSize(910, 419));
  press(Qt::Key_0);
  EXPECT_EQ(f.scalePercent(), 100);
  EXPECT_EQ(f.size(), QSize(728, 335));
  EXPECT_TRUE(f.grab().toImage() == before);
  EXPECT_EQ(places(), designed);
}

// Maximised, the window takes the largest step its client area holds and centres the layout;
// restored, it is as it was.
TEST_F(ScaleTest, MaximisedItFillsTheScreenAtTheLargestScale) {
  TForm1& f = form();
  f.showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.isMaximized() && f.size().width() > 728; }));
  QTest::qWait(20);
  int largest = 100;
  for (const int step : {100, 125, 150, 175, 200, 250, 300})
    if (scaled(728, step) <= f.width() && scaled(335, step) <= f.height()) largest = step;
  EXPECT_EQ(f.scalePercent(), largest);
  std::cout << "maximised on " << room().width() << " x " << room().height() << ": " << f.width()
            << " x " << f.height() << " at " << largest << " %\n";
  // Centred: as much green left of the first group as right of the log, above it as below «Далее».
  const int left = f.GroupBox1->x() - scaled(8, largest);
  const int top = f.GroupBox1->y() - scaled(8, largest);
  EXPECT_NEAR(left, f.width() - scaled(728, largest) - left, 1);
  EXPECT_NEAR(top, f.height() - scaled(335, largest) - top, 1);
  EXPECT_EQ(f.Memo1->geometry(), scaledRect({520, 28, 201, 269}, largest).translated(left, top));
  EXPECT_EQ(f.StringGrid1->geometry(), scaledRect({8, 24, 233, 121}, largest));
  expectNoCaptionCut();
  start();
  next(15);
  EXPECT_TRUE(logText().contains("x = 0,08418"));

  f.showNormal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f.isMaximized() && f.scalePercent() == 100; }));
  EXPECT_EQ(f.GroupBox1->pos(), QPoint(8, 8));
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.size() == QSize(728, 335); }));
  EXPECT_TRUE(failures.empty());
}

// The enlarged window opens at the main window's scale and grows to show every row of ten.
TEST_F(ScaleTest, TheEnlargedWindowFollowsTheScaleAndGrowsToShowTenRows) {
  for (const int percent : {100, 150}) {
    SCOPED_TRACE(percent);
    if (fitting() < percent) continue;
    ASSERT_TRUE(scaleTo(percent));
    setVariables(10);
    bool ran = false;
    QTimer::singleShot(0, [&] {
      ran = true;
      TBigResult& d = bigResult();
      EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &d; }));
      EXPECT_EQ(d.size(), QSize(scaled(593, percent), scaled(169, percent)));
      EXPECT_EQ(d.StringGrid2->geometry(), scaledRect({8, 8, 577, 121}, percent));
      EXPECT_EQ(d.OKBtn->geometry(), scaledRect({259, 140, 75, 25}, percent));
      EXPECT_EQ(d.StringGrid2->columnWidth(0), scaled(150, percent) + 1);
      EXPECT_EQ(d.StringGrid2->font().pixelSize(), scaled(11, percent));
      const int rows = d.StringGrid2->rowHeight(0) * 10;
      EXPECT_LT(d.StringGrid2->viewport()->height(), rows);
      // Taller by what the ten rows need: the grid takes it, OK stays below it in the middle.
      const int grow = rows - d.StringGrid2->viewport()->height();
      d.resize(d.width() + 100, d.height() + grow);
      EXPECT_TRUE(QTest::qWaitFor([&] { return d.StringGrid2->viewport()->height() >= rows; }));
      EXPECT_EQ(d.StringGrid2->width(), scaled(577, percent) + 100);
      EXPECT_EQ(d.height() - d.OKBtn->geometry().bottom() - 1,
                scaled(169, percent) - scaled(165, percent));
      EXPECT_NEAR(d.OKBtn->geometry().center().x(), d.width() / 2, 2);
      d.accept();
    });
    form().N1->trigger();
    EXPECT_TRUE(ran);
    setVariables(4);
  }
  EXPECT_TRUE(failures.empty());
}

}  // namespace
