#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

// Widget tests must not depend on the machine they run on: the offscreen platform, no scaling
// and a locale whose decimal separator is a point, so a comma in a cell can only come from us.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", "1");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
