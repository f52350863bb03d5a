// The help key: F1 runs the program's help from whichever window has the keyboard, a modal box and
// an open menu included, once per press, and a failure of the help is shown as any failure is.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "controls/help.h"
#include "controls/message_box.h"
#include "tests/controls/test_support.h"

namespace {

// Exercises the process-wide help hook and the URL opener by swapping in lambdas and watching what
// reaches them. SetUp installs a counter and focuses a line edit in an active window, so simulated
// F1 presses can be counted through helps. One test replaces the counter with a throwing handler,
// and the last test needs no window and checks openLocalFile alone. Both hooks outlive a test, so
// each is reset with an empty function.
class HelpKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    controls::setHelpKey([this] { ++helps; });
    window.resize(300, 200);
    edit = new QLineEdit(&window);
    controls_test::showActive(&window);
    edit->setFocus();
  }
  // The handler captures this, so it must be gone before the fixture is destroyed.
  void TearDown() override { controls::setHelpKey({}); }

  int helps = 0;
  QWidget window;
  QLineEdit* edit = nullptr;
};

TEST_F(HelpKeyTest, F1RunsTheHelpOncePerPress) {
  QTest::keyClick(edit, Qt::Key_F1);
  EXPECT_EQ(helps, 1);
  // Held down: the repeats open nothing more.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(), true);
  // The last constructor argument marks the event as auto-repeat, so the count must stay at 1.
  QApplication::sendEvent(edit, &repeat);
  EXPECT_EQ(helps, 1);
  EXPECT_TRUE(edit->text().isEmpty());
}

TEST_F(HelpKeyTest, InAModalBoxAndInAnOpenMenu) {
  controls::MessageBox box(QStringLiteral("Заголовок"), QStringLiteral("Текст"), &window);
  // exec() blocks, so the key press is queued beforehand and runs inside the box's own event loop.
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &box; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_TRUE(box.isVisible());
    box.accept();
  });
  box.exec();
  EXPECT_EQ(helps, 1);

  QMenu menu(&window);
  menu.addAction(QStringLiteral("Пункт"));
  QTimer::singleShot(0, [&] {
    QTest::keyClick(&menu, Qt::Key_F1);
    EXPECT_TRUE(menu.isVisible());
    menu.close();
  });
  menu.exec(window.mapToGlobal(QPoint(10, 10)));
  // The count carries over: one from the box plus one from the menu.
  EXPECT_EQ(helps, 2);
}

TEST_F(HelpKeyTest, AFailingHelpIsShownAsEveryFailure) {
  controls_test::FailureLog failures;
  controls::setHelpKey([] { throw std::runtime_error("Руководство не найдено"); });
  QTest::keyClick(edit, Qt::Key_F1);
  ASSERT_EQ(failures.failures().size(), 1u);
  // The shown text is the exception's message with a full stop added.
  EXPECT_EQ(failures.failures()[0].text, "Руководство не найдено.");
}

TEST(OpenLocalFile, HandsOverAFileUrlOrSaysWhereTheFileIs) {
  QUrl asked;
  controls::setUrlOpener([&](const QUrl& url) {
    asked = url;
    return true;
  });
  controls::openLocalFile(QStringLiteral("/папка/guide.html"));
  EXPECT_EQ(asked, QUrl(QStringLiteral("file:///папка/guide.html")));

  // An opener returning false makes openLocalFile throw, with the path in native separators.
  controls::setUrlOpener([](const QUrl&) { return false; });
  try {
    controls::openLocalFile(QStringLiteral("/папка/guide.html"));
    ADD_FAILURE() << "no failure";
  } catch (const std::exception& error) {
    EXPECT_EQ(QString::fromUtf8(error.what()),
              "Не удалось открыть «" +
                  QDir::toNativeSeparators(QStringLiteral("/папка/guide.html")) +
                  "»: в системе нет программы для просмотра таких файлов");
  }
  controls::setUrlOpener({});
}

}  // namespace
