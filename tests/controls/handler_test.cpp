// The failure wrapper: every event handler runs through it; a failure shows its message under the
// application title and the program goes on with nothing rolled back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <functional>
#include <ostream>
#include <stdexcept>

#include "controls/application.h"
#include "controls/handler.h"
#include "controls/message_box.h"
#include "controls/widgets.h"
#include "tests/controls/test_support.h"

namespace {

using controls_test::FailureLog;

struct FullStopRow {
  const char* message;
  const char* shown;
};

// The row as ctest names it: what it stands for, not the bytes of the object.
void PrintTo(const FullStopRow& row, std::ostream* os) { *os << '"' << row.message << '"'; }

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
  controls::runHandler([] { throw std::runtime_error("Division by zero"); });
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
    throw std::runtime_error("Floating point overflow");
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
    if (++clicks == 1) throw std::runtime_error("Invalid floating point operation");
  };
  controls_test::showActive(&window);
  QTest::mouseClick(&button, Qt::LeftButton);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(log.failures().size(), 1u);
  EXPECT_EQ(log.failures()[0].text, "Invalid floating point operation.");
}

// The box the program shows without a sink of its own, inspected while it is open. `inspect`
// runs on the open box; the box is then closed by its OK button.
void withErrorBox(const QString& message,
                  const std::function<void(controls::MessageBox&)>& inspect) {
  controls::setFailureSink({});
  bool seen = false;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* box = qobject_cast<controls::MessageBox*>(modal);
    if (!box) {
      ADD_FAILURE() << "no message box";
      if (modal) modal->close();
      return;
    }
    seen = true;
    inspect(*box);
    box->buttons()->button(QDialogButtonBox::Ok)->click();
  });
  controls::runHandler([&] { throw std::runtime_error(message.toStdString()); });
  EXPECT_TRUE(seen);
}

// Without a sink of its own the program shows a modal box captioned with the title.
TEST_F(HandlerTest, DefaultSinkIsAModalMessageBox) {
  withErrorBox("Division by zero", [](controls::MessageBox& box) {
    EXPECT_EQ(box.windowTitle(), "Заголовок программы");
    EXPECT_EQ(box.text(), "Division by zero.");
    EXPECT_TRUE(box.isModal());
    EXPECT_EQ(box.buttons()->standardButtons(), QDialogButtonBox::Ok);
    EXPECT_EQ(box.focusWidget(), box.buttons()->button(QDialogButtonBox::Ok));
  });
}

// A cell may hold anything, and its text comes back in the message: it is shown as typed.
TEST_F(HandlerTest, TheBoxShowsMarkupAsTyped) {
  const QString typed = "'1<b>23</b> &amp; <i>x</i>' is not a valid floating point value";
  withErrorBox(typed, [&](controls::MessageBox& box) {
    EXPECT_EQ(box.text(), typed + ".");
    const QTextDocument* shown = box.textView()->document();
    EXPECT_EQ(shown->toPlainText(), typed + ".");
    // Nothing of it is set in another weight or style.
    for (QTextBlock b = shown->begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        EXPECT_FALSE(it.fragment().charFormat().font().bold());
        EXPECT_FALSE(it.fragment().charFormat().font().italic());
      }
  });
}

struct LongMessageRow {
  const char* name;
  QString message;
  bool shownWhole;  // else scrolled
};

// The row as ctest names it: what it stands for, not the bytes of the object.
void PrintTo(const LongMessageRow& row, std::ostream* os) { *os << row.name; }

class LongMessage : public HandlerTest, public ::testing::WithParamInterface<LongMessageRow> {};

// A long text without blanks wraps inside the box, the box stays on the screen, and every
// character can be reached: shown whole, or scrolled to.
TEST_P(LongMessage, WrapsInsideTheScreenAndCanBeReadWhole) {
  const QString message = GetParam().message;
  withErrorBox(message, [&](controls::MessageBox& box) {
    const QRect screen = box.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(box.frameGeometry())) << box.frameGeometry().width();
    QTextEdit* view = box.textView();
    EXPECT_EQ(view->toPlainText(), message + ".");
    const int viewWidth = view->viewport()->width();
    int rows = 0;
    for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next()) {
      const QTextLayout* layout = b.layout();
      rows += layout->lineCount();
      for (int i = 0; i < layout->lineCount(); ++i)
        EXPECT_LE(layout->lineAt(i).naturalTextWidth(), viewWidth);
    }
    EXPECT_GT(rows, 1);
    const qreal textHeight = view->document()->size().height();
    if (GetParam().shownWhole) {
      EXPECT_LE(textHeight, view->viewport()->height());
    } else {
      // Too tall for the screen: the box's scroll bar reaches the last row.
      EXPECT_TRUE(view->verticalScrollBar()->isVisible());
      EXPECT_GE(view->verticalScrollBar()->maximum() + view->viewport()->height(),
                static_cast<int>(textHeight) - 1);
    }
    // Ctrl+C on the box copies the whole message.
    QTest::keyClick(box.focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), message + ".");
  });
}

const LongMessageRow kLongMessages[] = {
    {"hundreds_of_digits", "'" + QString(400, '7') + "' is not a valid floating point value", true},
    {"a_fraction",
     "'" + QString(150, '1') + "/" + QString(150, '3') + "' is not a valid integer value", true},
    {"ten_thousand_digits", "'" + QString(10000, '9') + "' is not a valid floating point value",
     false},
};

INSTANTIATE_TEST_SUITE_P(Box, LongMessage, ::testing::ValuesIn(kLongMessages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
