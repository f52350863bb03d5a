// The failure wrapper: every event handler runs through it; a failure shows its message under the
// application title and the program goes on with nothing rolled back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "controls/application.h"
#include "controls/handler.h"
#include "controls/widgets.h"
#include "numbers/error.h"
#include "tests/controls/test_support.h"

namespace {

using controls_test::FailureLog;

struct FullStopRow {
  const char* message;
  const char* shown;
};

// A full stop follows a message whose last character has a higher code than '.' (0x2E).
const FullStopRow kFullStopRows[] = {
    {"Division by zero", "Division by zero."},
    {"Floating point overflow", "Floating point overflow."},
    {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
    {"'1,5,' is not a valid floating point value", "'1,5,' is not a valid floating point value."},
    {"quoted 'x'", "quoted 'x'"},  // ' is 0x27
    {"ends in a blank ", "ends in a blank "},
    {"ends in a minus -", "ends in a minus -"},  // - is 0x2D
    {"already stopped.", "already stopped."},
    {"slash /", "slash /."},  // / is 0x2F
    {"digit 7", "digit 7."},
    {"ошибка", "ошибка."},
    {"", ""},
};

class FullStop : public ::testing::TestWithParam<FullStopRow> {};

TEST_P(FullStop, FollowsTheLastCharacterCode) {
  EXPECT_EQ(controls::failureText(QString::fromUtf8(GetParam().message)),
            QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Messages, FullStop, ::testing::ValuesIn(kFullStopRows));

class HandlerTest : public ::testing::Test {
 protected:
  void SetUp() override { controls::Application::setTitle(QStringLiteral("Заголовок программы")); }
  void TearDown() override { controls::Application::setTitle(QString()); }
};

TEST_F(HandlerTest, ProgramErrorShowsItsMessageUnderTheTitle) {
  FailureLog log;
  controls::runHandler([] { throw numbers::Error("Division by zero"); });
  ASSERT_EQ(log.failures().size(), 1u);
  EXPECT_EQ(log.failures()[0].caption, "Заголовок программы");
  EXPECT_EQ(log.failures()[0].text, "Division by zero.");
}

TEST_F(HandlerTest, AnyStandardExceptionIsShownToo) {
  FailureLog log;
  controls::runHandler([] { throw std::runtime_error("'x' is not a valid integer value"); });
  ASSERT_EQ(log.failures().size(), 1u);
  EXPECT_EQ(log.failures()[0].text, "'x' is not a valid integer value.");
}

TEST_F(HandlerTest, WhatRanBeforeTheFailureStaysDone) {
  FailureLog log;
  int steps = 0;
  const auto failing = [&] {
    ++steps;
    throw numbers::Error("Floating point overflow");
    ++steps;  // never reached
  };
  controls::runHandler(failing);
  controls::runHandler(failing);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(log.failures().size(), 2u);
  controls::runHandler([&] { steps = 10; });  // the program goes on
  EXPECT_EQ(steps, 10);
  EXPECT_EQ(log.failures().size(), 2u);
}

TEST_F(HandlerTest, EmptyHandlerDoesNothing) {
  FailureLog log;
  controls::runHandler({});
  EXPECT_TRUE(log.failures().empty());
}

TEST_F(HandlerTest, ButtonClickThatFailsIsReportedAndTheButtonWorksOn) {
  FailureLog log;
  QWidget window;
  controls::Button button(QStringLiteral("Начать"), &window);
  int clicks = 0;
  button.onClick = [&] {
    if (++clicks == 1) throw numbers::Error("Invalid floating point operation");
  };
  controls_test::showActive(&window);
  QTest::mouseClick(&button, Qt::LeftButton);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(log.failures().size(), 1u);
  EXPECT_EQ(log.failures()[0].text, "Invalid floating point operation.");
}

// Without a sink of its own the program shows a modal box captioned with the title.
TEST_F(HandlerTest, DefaultSinkIsAModalMessageBox) {
  controls::setFailureSink({});
  QString caption;
  QString text;
  bool critical = false;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
      ADD_FAILURE() << "no message box";
      if (modal) modal->close();
      return;
    }
    caption = box->windowTitle();
    text = box->text();
    critical = box->icon() == QMessageBox::Critical;
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    box->button(QMessageBox::Ok)->click();
  });
  controls::runHandler([] { throw numbers::Error("Division by zero"); });
  EXPECT_EQ(caption, "Заголовок программы");
  EXPECT_EQ(text, "Division by zero.");
  EXPECT_TRUE(critical);
}

}  // namespace
