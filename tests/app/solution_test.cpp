// Solutions as the window shows them: the sample's whole log in the log box, the labels and the
// highlight on the real widgets, a coefficient wider than its place. What the steps compute is
// checked on the solver alone (tests/solver/); the golden transcripts run on both.

#include "testing/sample_log.h"
#include "tests/app/window_fixture.h"

TEST_F(WindowTest, SampleInApproximateModeShowsItsWholeLog) {
  TForm1& f = form();
  start();
  EXPECT_EQ(f.StringGrid2->selectionRect(), (controls::GridRect{0, 0, 0, 10}));
  next();
  EXPECT_EQ(f.StringGrid2->selectionRect(), (controls::GridRect{-1, -1, -1, -1}));
  next(2);  // the division, then the coefficients of column 1
  const controls::Label* labels[] = {f.Label7, f.Label8, f.Label9};
  const QString captions[] = {"-27,1", "-11,7", "-6,3"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(labels[k]->isVisible());
    EXPECT_EQ(labels[k]->caption(), captions[k]);
  }
  next();
  for (const controls::Label* label : labels) EXPECT_FALSE(label->isVisible());
  next(11);
  EXPECT_FALSE(f.Button1->isEnabled());
  EXPECT_EQ(logText(), QString::fromUtf8(testkit::kSampleApproximateLog));
  EXPECT_TRUE(failures.empty()) << failureTexts().join('\n').toStdString();
}

// A coefficient wider than its place runs under the working grid, which stays on top.
TEST_F(WindowTest, AWideCoefficientRunsUnderTheWorkingGrid) {
  setExactMode();
  start();
  next(2);  // the coefficients of column 1
  TForm1& f = form();
  ASSERT_TRUE(f.Label7->isVisible());
  EXPECT_EQ(f.Label7->caption(), "-271/358");
  ASSERT_GT(f.Label7->geometry().right(), f.StringGrid2->geometry().left());
  const QPoint overlap(f.StringGrid2->geometry().left() + 2, f.Label7->geometry().center().y());
  QWidget* top = f.GroupBox2->childAt(overlap);
  EXPECT_TRUE(top == f.StringGrid2 || f.StringGrid2->isAncestorOf(top));
}
