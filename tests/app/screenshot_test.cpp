// Renders both windows to PNG in the build tree (screenshots/), in the states worth looking at,
// and checks that what is drawn fits: no caption wider than its control.

#include <QDir>
#include <QTimer>

#include "tests/app/window_fixture.h"

namespace {

QString screenshotDir() {
  const QString dir = QStringLiteral(GAUSS_SCREENSHOT_DIR);
  QDir().mkpath(dir);
  return dir;
}

}  // namespace

TEST_F(WindowTest, CaptionsFitTheirControls) {
  TForm1& f = form();
  const QAbstractButton* buttons[] = {f.Button1, f.Button2, f.Button3, f.CheckBox1};
  for (const QAbstractButton* b : buttons) {
    SCOPED_TRACE(b->text().toStdString());
    EXPECT_LE(b->sizeHint().height(), b->height() + 4);
    EXPECT_LT(b->fontMetrics().horizontalAdvance(b->text()), b->width());
  }
  const QGroupBox* boxes[] = {f.GroupBox1, f.GroupBox2};
  for (const QGroupBox* box : boxes)
    EXPECT_LT(box->fontMetrics().horizontalAdvance(box->title()), box->width() - 16);
  // Labels beside the spins must end before the spin fields start.
  EXPECT_LE(f.Label1->geometry().right(), f.Edit1->geometry().left());
  EXPECT_LE(f.Label2->geometry().right(), f.Edit2->geometry().left());
}

TEST_F(WindowTest, RendersTheWindowsToPng) {
  start();
  next(3);  // coefficients of column 1 shown beside the grid
  ASSERT_TRUE(form().grab().save(screenshotDir() + "/main-window.png"));
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(bigResult().grab().save(screenshotDir() + "/big-result.png"));
    bigResult().accept();
  });
  form().N1->trigger();

  // Exact mode: long fractions cut off in their columns, a long coefficient under the grid.
  click(form().Button3);
  setExactMode();
  start();
  next(6);
  ASSERT_TRUE(form().grab().save(screenshotDir() + "/main-window-exact.png"));

  // Ten variables: the input grid scrolls, the working grid shows its top-left part.
  click(form().Button3);
  setVariables(10);
  ASSERT_TRUE(form().grab().save(screenshotDir() + "/main-window-ten.png"));

  // The end of the sample's solution: the last step from its header, the resulting system in
  // view.
  click(form().Button3);
  setVariables(4);
  click(form().CheckBox1);
  ASSERT_TRUE(form().CheckBox1->isChecked());
  start();
  next(15);
  ASSERT_FALSE(form().Button1->isEnabled());
  ASSERT_TRUE(form().grab().save(screenshotDir() + "/main-window-finished.png"));
}
