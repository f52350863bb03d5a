// «Сохранить решение…» on the real window: greyed while no solution is on screen, a save through
// Qt's own dialog filled in by keys, the format chosen by the dialog's filter, and a path that
// cannot be written.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "app/file_dialog.h"
#include "lesson/handout.h"
#include "testing/handout_input.h"
#include "testing/scenarios.h"
#include "tests/app/window_fixture.h"

namespace {

const QString kWebPage = QStringLiteral("Веб-страница (*.html)");
const QString kText = QStringLiteral("Текст (*.txt)");

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not read)");
}

QByteArray bytes(const std::string& text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

class HandoutFileTest : public WindowTest {
 protected:
  // Saves by the item's key, answering the dialog as a user does: the file type chosen in its
  // list (Down from the first), the path pasted into its name field, Enter. `inspect` sees the
  // dialog first.
  void saveAs(const QString& name, bool text = false,
              const std::function<void(QFileDialog&)>& inspect = {}) {
    bool answered = false;
    QTimer::singleShot(0, [&] {
      QFileDialog* dialog = nullptr;
      EXPECT_TRUE(QTest::qWaitFor([&] {
        dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        return dialog != nullptr;
      }));
      if (!dialog) return;
      answered = true;
      if (inspect) inspect(*dialog);
      if (text) {
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        EXPECT_NE(types, nullptr);
        if (types) QTest::keyClick(types, Qt::Key_Down);
        EXPECT_EQ(dialog->selectedNameFilter(), kText);
      }
      auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      EXPECT_NE(field, nullptr);
      if (!field) return dialog->reject();
      // Pasted over the suggested name: typed letter by letter, a path would have the dialog
      // select every folder it passes in its list, and Save would take those.
      QApplication::clipboard()->setText(name);
      QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(field->text(), name);
      // The dialog reads folders in the background: Save is usable once it knows the named one.
      QPushButton* save = nullptr;
      for (auto* button : dialog->findChildren<QPushButton*>())
        if (button->isDefault()) save = button;
      EXPECT_TRUE(QTest::qWaitFor([&] { return save && save->isEnabled(); }, 5000));
      QTest::keyClick(field, Qt::Key_Return);
    });
    QTest::keyClick(form().Button1->isEnabled() ? static_cast<QWidget*>(form().Button1)
                                                : static_cast<QWidget*>(form().Memo1),
                    Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(answered) << "no file dialog opened";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }

  QString announced() {
    const auto* notice = form().findChild<QWidget*>(QStringLiteral("controls.notice"));
    return notice ? notice->accessibleName() : QString();
  }

  QTemporaryDir dir;
};

TEST_F(HandoutFileTest, ItemGreyedOnlyWhileReady) {
  QAction* item = form().SaveSolution;
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("Сохранить решение…"));
  EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
  EXPECT_TRUE(form().PopupMenu1->actions().contains(item));
  EXPECT_EQ(form().PopupMenu1->actions().constFirst(), form().N1);

  EXPECT_FALSE(item->isEnabled()) << "ready";
  start();
  EXPECT_TRUE(item->isEnabled()) << "running";
  next(15);
  ASSERT_FALSE(form().Button1->isEnabled());
  EXPECT_TRUE(item->isEnabled()) << "finished";
  click(form().Button3);
  EXPECT_FALSE(item->isEnabled()) << "after Cancel";

  // A Start that stops in the copy of the input begins no solution.
  setExactMode();
  form().StringGrid1->setCell(0, 0, QStringLiteral("abc"));
  start();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_FALSE(item->isEnabled()) << "after a failed Start";
}

// The page written is the handout of the clicks so far, as the solver alone on a board in
// memory gives it for the same clicks.
TEST_F(HandoutFileTest, SavesTheSolutionSoFarAsAWebPage) {
  start();
  next(3);
  const QString path = dir.filePath(QStringLiteral("lesson.html"));
  saveAs(path, false, [&](QFileDialog& dialog) {
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Сохранить решение"));
    EXPECT_EQ(dialog.nameFilters(), QStringList({kWebPage, kText}));
    EXPECT_EQ(dialog.selectedNameFilter(), kWebPage);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
  });
  EXPECT_TRUE(failures.empty());
  const lesson::HandoutInput played = testkit::PlayForHandout(testkit::SampleSystem(), false, 5, 4);
  EXPECT_EQ(readFile(path), bytes(lesson::HandoutHtml(played)));
  // The window manager's part: the window is active again once the dialog has gone.
  form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  const QString news = QStringLiteral("Решение сохранено в файл ") + QDir::toNativeSeparators(path);
  EXPECT_TRUE(QTest::qWaitFor([&] { return announced() == news; }, 2000))
      << announced().toStdString();
  // The next dialog opens where this one saved.
  EXPECT_EQ(app::lastUsedFolder(), dir.path());
}

// The text filter writes text and puts its extension on a bare name; the whole exact solution.
TEST_F(HandoutFileTest, TextFilterWritesText) {
  setExactMode();
  start();
  next(12);
  ASSERT_FALSE(form().Button1->isEnabled());
  saveAs(dir.filePath(QStringLiteral("solution")), true);
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(readFile(dir.filePath(QStringLiteral("solution.txt"))),
            bytes(lesson::HandoutText(testkit::PlayForHandout(testkit::SampleSystem(), true, 5))));
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("solution"))));
}

// A name typed with its extension decides the form, whatever the filter and the case; a name
// without one gets the filter's.
TEST_F(HandoutFileTest, TheTypedExtensionDecidesTheForm) {
  struct Case {
    const char* typed;
    bool textFilter;
    const char* written;
    bool html;
  };
  const Case cases[] = {
      {"решение.txt", false, "решение.txt", false}, {"lesson.HTML", true, "lesson.HTML", true},
      {"page.htm", true, "page.htm", true},         {"notes.Txt", false, "notes.Txt", false},
      {"notes.md", false, "notes.md.html", true},
  };
  start();
  next(3);
  const lesson::HandoutInput played = testkit::PlayForHandout(testkit::SampleSystem(), false, 5, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The window manager's part: the window is active again once the last dialog has gone.
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    saveAs(dir.filePath(QString::fromUtf8(c.typed)), c.textFilter);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(readFile(dir.filePath(QString::fromUtf8(c.written))),
              bytes(c.html ? lesson::HandoutHtml(played) : lesson::HandoutText(played)));
    if (std::string(c.typed) != c.written) {
      EXPECT_FALSE(QFile::exists(dir.filePath(QString::fromUtf8(c.typed))));
    }
  }
}

// A click that failed is in the handout with its message, as the error box showed it.
TEST_F(HandoutFileTest, FailedClickKeptWithItsMessage) {
  enterSystem({{"0", "1", "1"}, {"0", "2", "2"}});
  start();
  next(2);
  ASSERT_EQ(failures.size(), 1u);
  saveAs(dir.filePath(QStringLiteral("failed.txt")), true);
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_EQ(readFile(dir.filePath(QStringLiteral("failed.txt"))),
            bytes(lesson::HandoutText(
                testkit::PlayForHandout({{"0", "1", "1"}, {"0", "2", "2"}}, false, 5, 3))));
}

// A path under a regular file cannot be written: the error box says so in Russian, the file in
// the way stays whole, and the solution on screen is as it was.
TEST_F(HandoutFileTest, UnwritablePathLeavesFilesAndWindowAlone) {
  const QString inTheWay = dir.filePath(QStringLiteral("earlier.html"));
  {
    QFile file(inTheWay);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("earlier handout");
  }
  start();
  next(2);
  const QStringList logBefore = log();
  const QStringList row0 = row(0);
  const QString path = inTheWay + QStringLiteral("/new.html");
  saveAs(path);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].text,
            QStringLiteral("Не удалось сохранить решение в файл «%1»: проверьте, что папка "
                           "существует и в неё можно записывать.")
                .arg(QDir::toNativeSeparators(path)));
  EXPECT_EQ(readFile(inTheWay), QByteArray("earlier handout"));
  EXPECT_EQ(log(), logBefore);
  EXPECT_EQ(row(0), row0);
  EXPECT_TRUE(form().Button1->isEnabled());
  expectControlStates(Phase::Running);
}

}  // namespace
