// Start-up as the program runs it: the main window appears first; the window icon and the
// enlarged result dialog follow once it has been painted, and then work as with both windows
// made at once.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QTest>

#include "app/program.h"

namespace {

TEST(StartUp, TheIconAndTheDialogFollowTheFirstPaint) {
  QGuiApplication::setWindowIcon(QIcon());
  const std::unique_ptr<Program> program = Program::start();
  EXPECT_TRUE(program->Form1->isVisible());
  EXPECT_EQ(program->BigResult, nullptr);
  EXPECT_EQ(program->Form1->BigResult, nullptr);
  EXPECT_TRUE(QGuiApplication::windowIcon().isNull());

  ASSERT_TRUE(QTest::qWaitFor([&] { return program->BigResult != nullptr; }));
  EXPECT_EQ(program->Form1->BigResult, program->BigResult.get());
  EXPECT_EQ(program->BigResult->parentWidget(), program->Form1.get());
  EXPECT_FALSE(program->BigResult->isVisible());
  EXPECT_EQ(QGuiApplication::windowIcon().availableSizes(), applicationIcon().availableSizes());
  EXPECT_EQ(program->Form1->windowHandle()->icon().availableSizes(),
            (QList<QSize>{{48, 48}, {256, 256}}));
}

}  // namespace
