// Renders both windows to PNG in the build tree (screenshots/), in the states worth looking at,
// checks that each picture shows its window drawn, and that what is drawn fits: no caption wider
// than its control.

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTimer>

#include "tests/app/window_fixture.h"

namespace {

QString screenshotDir() {
  const QString dir = QStringLiteral(GAUSS_SCREENSHOT_DIR);
  QDir().mkpath(dir);
  return dir;
}

// A grab of widget, saved as name: the widget's size, with more drawn on it than a flat colour.
QImage saved(QWidget& widget, const QString& name) {
  const QImage image = widget.grab().toImage();
  EXPECT_TRUE(image.save(screenshotDir() + "/" + name)) << name.toStdString();
  EXPECT_EQ(image.size(), widget.size() * image.devicePixelRatio()) << name.toStdString();
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  EXPECT_GT(colours.size(), 10) << name.toStdString();
  return image;
}

// Whether some pixel of the image within rect (in widget coordinates) is the strong green of
// the coefficient labels rather than the pale green of the window.
bool showsLabelGreen(const QImage& image, const QRect& rect) {
  const QRect area =
      QRect(rect.topLeft() * image.devicePixelRatio(), rect.size() * image.devicePixelRatio())
          .intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() < 80 && c.blue() < 80 && c.green() > c.red() + 50) return true;
    }
  }
  return false;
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
  const QImage main = saved(form(), "main-window.png");
  EXPECT_EQ(main.pixelColor(2, 2), QColor(192, 220, 192));  // the window's own green
  const QRect label(form().Label7->mapTo(&form(), QPoint(0, 0)), form().Label7->size());
  EXPECT_TRUE(showsLabelGreen(main, label));
  QTimer::singleShot(0, [&] {
    saved(bigResult(), "big-result.png");
    bigResult().accept();
  });
  form().N1->trigger();

  // Exact mode: long fractions cut off in their columns, a long coefficient under the grid.
  click(form().Button3);
  setExactMode();
  start();
  next(6);
  saved(form(), "main-window-exact.png");

  // Ten variables: the input grid scrolls, the working grid shows its top-left part.
  click(form().Button3);
  setVariables(10);
  saved(form(), "main-window-ten.png");

  // The end of the sample's solution: the last step from its header, the resulting system in
  // view.
  click(form().Button3);
  setVariables(4);
  click(form().CheckBox1);
  ASSERT_TRUE(form().CheckBox1->isChecked());
  start();
  next(15);
  ASSERT_FALSE(form().Button1->isEnabled());
  saved(form(), "main-window-finished.png");
}
