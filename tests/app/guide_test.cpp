// F1 opens the guide, a web page of this computer, from every window of the program: the main
// window wherever its keyboard is, and the modal enlarged result window. The browser is not
// started: the file URL the program asks the system to open is recorded instead.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "app/guide.h"
#include "controls/help.h"
#include "tests/app/window_fixture.h"

namespace {

class GuideTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    controls::setUrlOpener([this](const QUrl& url) {
      opened << url;
      return true;
    });
  }
  void TearDown() override {
    controls::setUrlOpener({});
    WindowTest::TearDown();
  }

  // The one page every F1 must have asked for: a file of this computer, there to be read, and
  // the guide in Russian.
  void expectGuideOpened(int times) {
    ASSERT_EQ(opened.size(), times);
    for (const QUrl& url : opened) {
      ASSERT_TRUE(url.isLocalFile()) << url.toString().toStdString();
      const QString path = url.toLocalFile();
      EXPECT_EQ(QFileInfo(path).fileName(), "guide.html");
      QFile page(path);
      ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << path.toStdString();
      const QByteArray html = page.readAll();
      EXPECT_TRUE(html.contains("<html lang=\"ru\""));
      // Whole in itself: its pictures are inside, nothing beside it is needed.
      EXPECT_TRUE(html.contains("src=\"data:image/png;base64,"));
      EXPECT_FALSE(html.contains("src=\"../"));
    }
    EXPECT_TRUE(failures.empty()) << failureTexts().join('\n').toStdString();
  }

  QList<QUrl> opened;
};

TEST_F(GuideTest, F1InTheMainWindowOpensTheGuideWhereverTheKeyboardIs) {
  // A button and the input grid, with its own keys, when ready; Next and the log, a text view,
  // while a solution runs.
  for (QWidget* widget :
       {static_cast<QWidget*>(form().Button2), static_cast<QWidget*>(form().StringGrid1)}) {
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_F1);
  }
  start();
  const QStringList logAfterStart = log();
  for (QWidget* widget :
       {static_cast<QWidget*>(form().Button1), static_cast<QWidget*>(form().Memo1)}) {
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_F1);
  }
  expectGuideOpened(4);
  // The key opened the guide and did nothing else: the solution is where it was.
  EXPECT_EQ(log(), logAfterStart);
  EXPECT_TRUE(form().Button1->isEnabled());
}

TEST_F(GuideTest, F1InADialogOpensTheGuideAndLeavesTheDialogOpen) {
  bool stillOpen = false;
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &bigResult(); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    stillOpen = bigResult().isVisible();
    bigResult().reject();
  });
  form().N1->trigger();  // «Увеличить»: runs the dialog modally
  EXPECT_TRUE(stillOpen);
  expectGuideOpened(1);
}

TEST_F(GuideTest, OnlyF1AndTheHelpKeyOpenTheGuide) {
  form().Button2->setFocus();
  QTest::keyClick(form().Button2, Qt::Key_Help);
  QTest::keyClick(form().Button2, Qt::Key_F1, Qt::KeypadModifier);
  for (const Qt::KeyboardModifiers modifiers :
       {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
    QTest::keyClick(form().Button2, Qt::Key_F1, modifiers);
  QTest::keyClick(form().Button2, Qt::Key_F2);
  expectGuideOpened(2);
}

TEST_F(GuideTest, TheGuideBesideTheProgramIsTheOneThisCopyFinds) {
  // Installed, on Windows beside the program, or from the build folder: the path itself is there.
  EXPECT_TRUE(QFileInfo(guidePath()).isFile()) << guidePath().toStdString();
}

TEST_F(GuideTest, WhenTheSystemCannotOpenItTheUserIsToldWhereTheGuideIs) {
  controls::setUrlOpener([](const QUrl&) { return false; });
  QTest::keyClick(form().Button2, Qt::Key_F1);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].text, "Не удалось открыть «" + QDir::toNativeSeparators(guidePath()) +
                                  "»: в системе нет программы для просмотра таких файлов.");
}

TEST_F(GuideTest, AMissingGuideIsNamedWithItsPath) {
  const QString missing = QDir::temp().filePath(QStringLiteral("нет-такой-папки/guide.html"));
  controls::setHelpKey([&] { openGuideAt(missing); });
  QTest::keyClick(form().Button2, Qt::Key_F1);
  controls::setHelpKey(openGuide);
  EXPECT_TRUE(opened.isEmpty());
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].text,
            "Руководство не найдено: нет файла «" + QDir::toNativeSeparators(missing) + "».");
}

}  // namespace
