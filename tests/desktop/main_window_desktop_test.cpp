// The built program on a real X server, seen as a window manager and a user see it: the title in
// the title bar, where the window stands, what it paints, and how the program ends when the
// window is closed. The offscreen platform of the other window tests shows none of this.
//
// The package test runs the same checks on the program that the Debian package installed into a
// fresh root: GAUSS_STEPPER_LAUNCHER then names a program that replaces itself (exec) with the
// installed one, so that the window's _NET_WM_PID is still the pid this test started, and
// GAUSS_SCREENSHOT_DIR where its picture goes, and GAUSS_INSTALLED_ROOT the root it runs in.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "testing/x_display.h"

namespace {

using xdisplay::Clock;

constexpr char kCaption[] =
    ".:Kel:. Решение системы уравнений методом Гаусса с выбором главного элемента.";
constexpr int kClientWidth = 728;
constexpr int kClientHeight = 335;
constexpr std::uint32_t kWindowColour = 0xC0DCC0;

// Generous on purpose: a sanitizer build starts several times slower and CI shares two cores.
// Only a hung program reaches it, and then the test says what it was waiting for.
constexpr auto kPatience = std::chrono::seconds(60);

std::string fromEnvironment(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

std::string hex(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
  return text;
}

// The caller's sanitizer options, less one: xkbcommon copies atom names out of xcb replies with
// strndup and an exact length, which is valid, but strict_string_checks wants every string
// NUL-terminated and aborts the program in QApplication's constructor.
std::string asanOptions() {
  const char* inherited = std::getenv("ASAN_OPTIONS");
  std::string options = "ASAN_OPTIONS=";
  if (inherited && *inherited) options += std::string(inherited) + ":";
  return options + "strict_string_checks=0";
}

// What F1 asks the desktop to open goes through xdg-open; a stand-in records its argument
// instead of starting a browser. For the built program it comes first on the program's PATH;
// the package test puts one into the root, at /usr/bin/xdg-open, writing where this one does.
constexpr char kOpenedLog[] = "/tmp/gauss-stepper-opened.txt";

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(opener_.isValid());
    QFile script(opener_.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >>'" + openedLog().toUtf8() + "'\n");
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    QFile::remove(openedLog());

    display_.emplace();
    x_.emplace(display_->name());  // before the program starts, so that no MapNotify is missed
    program_.emplace(
        fromEnvironment("GAUSS_STEPPER_LAUNCHER", GAUSS_STEPPER_PATH), std::vector<std::string>{},
        std::vector<std::string>{
            "DISPLAY=" + display_->name(),
            "PATH=" + opener_.path().toStdString() + ":" + fromEnvironment("PATH", "/usr/bin:/bin"),
            "QT_QPA_PLATFORM=xcb",
            "QT_SCALE_FACTOR=1",
            "QT_ENABLE_HIGHDPI_SCALING=0",
            // Read only by a sanitizer build; leak checking stays on for our code.
            "LSAN_OPTIONS=suppressions=" GAUSS_LSAN_SUPPRESSIONS ":print_suppressions=0",
            asanOptions(),
        });
    window_ = x_->waitForTopLevel(*program_, Clock::now() + kPatience).window;
  }

  // The file the stand-in xdg-open writes, as this test sees it, and the root the program's
  // paths are under.
  static QString installedRoot() {
    return QString::fromStdString(fromEnvironment("GAUSS_INSTALLED_ROOT", ""));
  }
  QString openedLog() const {
    return installedRoot().isEmpty() ? opener_.filePath(QStringLiteral("opened.txt"))
                                     : installedRoot() + QLatin1String(kOpenedLog);
  }

  QTemporaryDir opener_;
  // Declared in this order so that the program ends before its display does.
  std::optional<xdisplay::VirtualDisplay> display_;
  std::optional<xdisplay::Connection> x_;
  std::optional<xdisplay::Process> program_;
  xcb_window_t window_ = XCB_WINDOW_NONE;
};

TEST_F(DesktopTest, TitleBarShowsTheCaptionInUtf8) { EXPECT_EQ(x_->title(window_), kCaption); }

TEST_F(DesktopTest, ClientAreaHasItsSizeInTheMiddleOfTheScreen) {
  const xdisplay::Geometry window = x_->geometry(window_);
  const xdisplay::Geometry screen = x_->screen();
  EXPECT_EQ(window.width, kClientWidth);
  EXPECT_EQ(window.height, kClientHeight);
  // An odd leftover pixel may fall on either side.
  EXPECT_NEAR(window.x, (screen.width - window.width) / 2, 1);
  EXPECT_NEAR(window.y, (screen.height - window.height) / 2, 1);
}

TEST_F(DesktopTest, PaintsItsControlsOnTheWindowColour) {
  // Mapped is not yet painted: until the first paint the window shows the black root.
  const xdisplay::Image shot = x_->grabUntil(
      window_, [](const xdisplay::Image& image) { return !image.uniform(); },
      Clock::now() + kPatience);

  QImage png(shot.width, shot.height, QImage::Format_RGB32);
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) png.setPixel(x, y, 0xFF000000u | shot.at(x, y));
  const QString dir =
      QString::fromStdString(fromEnvironment("GAUSS_SCREENSHOT_DIR", GAUSS_SCREENSHOT_DIR));
  QDir().mkpath(dir);
  EXPECT_TRUE(png.save(dir + QStringLiteral("/desktop-main-window.png")));

  ASSERT_FALSE(shot.uniform()) << "nothing painted within " << kPatience.count()
                               << " s: every pixel is " << hex(shot.pixels.front());
  // Window colour, white cells, black text, button faces, shaded frames.
  EXPECT_GE(shot.distinctColours(), 4u);
  // No control reaches into the corners of the client area: the window's own colour shows.
  const int right = shot.width - 3, bottom = shot.height - 3;
  const std::pair<int, int> corners[] = {{2, 2}, {right, 2}, {2, bottom}, {right, bottom}};
  for (const auto& [x, y] : corners) {
    SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
    EXPECT_EQ(hex(shot.at(x, y)), hex(kWindowColour));
  }
}

TEST_F(DesktopTest, F1AsksTheDesktopToOpenTheGuideFromAFileThatIsThere) {
  x_->pressKey(window_, 0xFFBE);  // XK_F1
  QFile log(openedLog());
  const auto deadline = Clock::now() + kPatience;
  while (!(log.exists() && log.size() > 0) && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly))
      << "nothing asked to be opened within " << kPatience.count() << " s";
  const QStringList opened = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(opened.size(), 1) << opened.join(' ').toStdString();
  const QUrl url(opened[0]);
  ASSERT_TRUE(url.isLocalFile()) << opened[0].toStdString();
  const QFileInfo guide(installedRoot() + url.toLocalFile());
  EXPECT_TRUE(guide.isFile()) << guide.filePath().toStdString();
  EXPECT_EQ(guide.fileName(), "guide.html");
}

TEST_F(DesktopTest, ClosingFromTheWindowManagerEndsTheProgramWithExitCodeZero) {
  x_->close(window_);
  const std::optional<xdisplay::Exit> exit = program_->waitUntil(Clock::now() + kPatience);
  ASSERT_TRUE(exit) << "still running " << kPatience.count() << " s after WM_DELETE_WINDOW";
  EXPECT_EQ(exit->describe(), "exit code 0");
}

}  // namespace
