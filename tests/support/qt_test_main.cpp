#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "controls/application.h"

// Widget tests must not depend on the machine they run on: the offscreen platform, no scaling
// and a locale whose decimal separator is a point, so a comma in a cell can only come from us. The
// application object is the program's own, so Qt's texts are those the user meets.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen screen is 800 x 600 unless a test run asks for another (GAUSS_TEST_SCREEN,
  // WIDTHxHEIGHT): a window's largest scale depends on it.
  // In the working folder, so that the path to it is relative even under Wine, whose temporary
  // folder is on another drive than the build.
  const QTemporaryDir screenDir(QDir::current().filePath(QStringLiteral("screen-XXXXXX")));
  const QRegularExpressionMatch screen = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$"))
                                             .match(qEnvironmentVariable("GAUSS_TEST_SCREEN"));
  if (screen.hasMatch()) {
    const QString config = QDir(screenDir.path()).filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 2;
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"Test\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                              "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(screen.captured(1), screen.captured(2))
                   .toUtf8());
    file.close();
    // Relative: the platform's options are separated by colons, and a Windows path has one.
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + QFile::encodeName(QDir::current().relativeFilePath(config)));
  }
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
