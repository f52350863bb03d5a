#include <gtest/gtest.h>

#include <QLocale>

#include "controls/application.h"

// Widget tests must not depend on the machine they run on: the offscreen platform, no scaling
// and a locale whose decimal separator is a point, so a comma in a cell can only come from us. The
// application object is the program's own, so Qt's texts are those the user meets.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // One scale unless a test run asks for another (GAUSS_TEST_SCALE_FACTOR).
  qputenv("QT_SCALE_FACTOR", qgetenv("GAUSS_TEST_SCALE_FACTOR").isEmpty()
                                 ? QByteArray("1")
                                 : qgetenv("GAUSS_TEST_SCALE_FACTOR"));
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  controls::Application app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
