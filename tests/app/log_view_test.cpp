// The log after each click: the click's step in view from its header on, the values found in
// view after the last step, and a closing block that keeps its frame, one row per line, at every
// scale the tests run at (GAUSS_TEST_SCALE_FACTOR).

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <cmath>

#include "tests/app/window_fixture.h"

namespace {

class LogView : public WindowTest {
 protected:
  controls::Memo& memo() { return *form().Memo1; }

  // Whether the whole of the line is inside the visible part of the log.
  bool inView(const QTextBlock& b) {
    const QRectF rect = memo().document()->documentLayout()->blockBoundingRect(b);
    const int top = memo().verticalScrollBar()->value();
    return rect.top() >= top && rect.bottom() <= top + memo().viewport()->height();
  }
  QTextBlock topBlock() { return memo().cursorForPosition(QPoint(1, 1)).block(); }
  QTextBlock lastBlockReading(const QString& text) {
    for (QTextBlock b = memo().document()->lastBlock(); b.isValid(); b = b.previous())
      if (b.text() == text) return b;
    return {};
  }

  // The step of the click just made is in view from its header on: all of it up to the end of
  // the log, or, when it is longer than the box, its header at the top.
  void expectStepInView() {
    const int step = form().solverState().StepNo;
    SCOPED_TRACE(step);
    if (form().solverState().State == solver::StateCode::Finished) {
      expectValuesInView();
      return;
    }
    const QTextBlock header = lastBlockReading(QStringLiteral("= %1 =").arg(step));
    ASSERT_TRUE(header.isValid());
    EXPECT_TRUE(inView(header));
    if (!inView(memo().document()->lastBlock())) {
      EXPECT_EQ(topBlock(), header);
    }
  }

  // After the last step the values, from "Из системы находим:" to the last one, are whole in
  // view, and above them as much of the step as the box has room for: its header, or else the
  // view ends on the last value. Values taller than the box (long fractions) open it.
  void expectValuesInView() {
    const int n = form().UpDown1->position();
    const QTextBlock first = lastBlockReading(QStringLiteral("Из системы находим:"));
    ASSERT_TRUE(first.isValid());
    QTextBlock after = first;
    for (int i = 0; i <= n; ++i) after = after.next();
    QAbstractTextDocumentLayout* layout = memo().document()->documentLayout();
    const qreal height =
        layout->blockBoundingRect(after).top() - layout->blockBoundingRect(first).top();
    if (height > memo().viewport()->height()) {
      EXPECT_EQ(topBlock(), first);
      return;
    }
    for (QTextBlock b = first; b != after; b = b.next())
      EXPECT_TRUE(inView(b)) << b.text().toStdString();
    const QTextBlock header =
        lastBlockReading(QStringLiteral("= %1 =").arg(form().solverState().StepNo));
    EXPECT_TRUE(inView(header) || !inView(after)) << "scrolled further than the values need";
  }
};

TEST_F(LogView, EveryClickShowsItsStepFromItsHeader) {
  for (const bool exact : {false, true}) {
    SCOPED_TRACE(exact ? "exact" : "approximate");
    click(form().Button3);
    if (exact) setExactMode();
    start();
    expectStepInView();
    while (form().Button1->isEnabled()) {
      next();
      expectStepInView();
    }
  }
  // Ten variables: long equations, many values.
  click(form().Button3);
  setVariables(10);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c <= 10; ++c)
      form().StringGrid1->setCell(c, r, QString::number(r == c ? 10 + r : (c * 7 + r * 3) % 5));
  start();
  while (form().Button1->isEnabled()) {
    next();
    expectStepInView();
  }
}

// The last step keeps the values found in view, also where the step is taller than the box: with
// two, four and ten variables, in both modes. The header may scroll off; the credits below stay
// out of view.
TEST_F(LogView, TheLastStepShowsTheValues) {
  testkit::Rows ten(10, std::vector<std::string>(11));
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c <= 10; ++c) ten[r][c] = std::to_string(r == c ? 10 + r : (c * 7 + r * 3) % 5);
  const struct {
    const char* name;
    testkit::Rows rows;
  } systems[] = {
      {"two", {{"2", "1", "3"}, {"1", "3", "4"}}},
      {"sample", testkit::SampleSystem()},
      {"ten", ten},
  };
  for (const auto& system : systems) {
    for (const bool exact : {false, true}) {
      SCOPED_TRACE(std::string(system.name) + (exact ? ", exact" : ", approximate"));
      click(form().Button3);
      enterTexts(system.rows);
      if (exact != !form().CheckBox1->isChecked()) click(form().CheckBox1);
      start();
      while (form().Button1->isEnabled()) next();
      expectValuesInView();
      EXPECT_FALSE(inView(memo().document()->lastBlock()));
    }
  }
  // The sample at 5 digits: the last value, the first variable, whose line the box once cut off.
  click(form().Button3);
  enterTexts(testkit::SampleSystem());
  if (!form().CheckBox1->isChecked()) click(form().CheckBox1);
  start();
  next(15);
  EXPECT_TRUE(inView(lastBlockReading("x = 0,08418")));
  EXPECT_TRUE(inView(lastBlockReading("m = -0,83808")));
}

// The end of the sample scrolled up a little, by the user, so that a row of the log runs across
// the bottom of the box, at every scale: the row is not drawn at all rather than cut through its
// middle, where "0,08418" would read "0.08418".
TEST_F(LogView, NoRowIsCutAtTheBottom) {
  const auto rowAcrossTheBottom = [this] {
    const int scroll = memo().verticalScrollBar()->value();
    const qreal bottom = scroll + memo().viewport()->height();
    QRectF cut;
    for (QTextBlock b = memo().document()->begin(); b.isValid(); b = b.next()) {
      const qreal blockTop = memo().document()->documentLayout()->blockBoundingRect(b).top();
      for (int i = 0; i < b.layout()->lineCount(); ++i) {
        const QTextLine row = b.layout()->lineAt(i);
        const qreal top = blockTop + row.y();
        if (top < bottom && top + row.height() > bottom)
          cut = QRectF(0, top - scroll, memo().viewport()->width(), bottom - top);
      }
    }
    return cut;
  };
  start();
  while (form().Button1->isEnabled()) next();
  QScrollBar* bar = memo().verticalScrollBar();
  QRectF cut = rowAcrossTheBottom();
  for (int up = 0; cut.isEmpty() && up < 20; ++up) {
    bar->setValue(bar->value() - 1);
    cut = rowAcrossTheBottom();
  }
  ASSERT_FALSE(cut.isEmpty()) << "no row runs across the bottom: the test shows nothing";
  const QImage image = memo().viewport()->grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  const QRgb base = memo().palette().color(QPalette::Base).rgb();
  const QRect pixels(QPoint(static_cast<int>(std::ceil(cut.left() * ratio)),
                            static_cast<int>(std::ceil(cut.top() * ratio))),
                     QPoint(static_cast<int>(cut.right() * ratio) - 1, image.height() - 1));
  int inked = 0;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y)
    for (int x = pixels.left(); x <= pixels.right(); ++x)
      if (image.pixel(x, y) != base) ++inked;
  EXPECT_EQ(inked, 0);
}

TEST_F(LogView, TheClosingBlockKeepsItsFrameOneRowPerLine) {
  const double scale = qEnvironmentVariable("GAUSS_TEST_SCALE_FACTOR", "1").toDouble();
  EXPECT_DOUBLE_EQ(form().devicePixelRatioF(), scale);
  for (const bool exact : {false, true}) {
    SCOPED_TRACE(exact ? "exact" : "approximate");
    click(form().Button3);
    if (exact) setExactMode();
    start();
    while (form().Button1->isEnabled()) next();

    // From "КОНЕЦ РЕШЕНИЯ!" to the closing frame line: eight lines, each in one row.
    std::vector<QTextBlock> closing;
    for (QTextBlock b = memo().document()->lastBlock(); closing.size() < 8; b = b.previous())
      closing.insert(closing.begin(), b);
    ASSERT_EQ(closing.front().text(), "         КОНЕЦ РЕШЕНИЯ!");
    for (const QTextBlock& b : closing)
      EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();

    // The right-hand "#" of every framed line stands under the frame's last "#", give or take
    // half a "#".
    const QFontMetricsF metrics(memo().font());
    const qreal frame = closing[1].layout()->lineAt(0).naturalTextWidth();
    for (std::size_t i = 1; i < closing.size(); ++i) {
      const QTextBlock& b = closing[i];
      ASSERT_TRUE(b.text().startsWith('#') && b.text().endsWith('#'));
      EXPECT_NEAR(b.layout()->lineAt(0).naturalTextWidth(), frame,
                  metrics.horizontalAdvance('#') / 2)
          << b.text().toStdString();
    }
  }
}

}  // namespace
