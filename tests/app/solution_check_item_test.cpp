// «Проверить решение…» on the real window: its key opens Qt's file dialog, the path typed there
// and Enter; the report comes in a box a screen reader reads whole, Enter closes it, and the
// lesson stays as it was. A file that does not read fails in the error box.

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "app/Unit1.h"
#include "controls/message_box.h"
#include "tests/app/window_fixture.h"

namespace {

class CheckSolutionTest : public WindowTest {
 protected:
  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  // Ctrl+Shift+P from the focused control; the path typed into the file dialog, Enter; then the
  // report's box, if one opens, read and closed by Enter. Returns the box's text.
  QString checkByKeys(const QString& path) {
    form().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
    bool dialogSeen = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      dialogSeen = true;
      EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Проверить решение"));
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }));
      name->setFocus();
      name->selectAll();
      QTest::keyClicks(name, path);
      QTest::keyClick(name, Qt::Key_Return);
      if (dialog->isVisible()) {
        ADD_FAILURE() << "the dialog did not take " << path.toStdString();
        dialog->reject();
      }
    });
    // The box opens after the dialog's loop has ended: watched for from a timer of its own.
    QString shown;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* box = qobject_cast<controls::MessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      watch.stop();
      shown = box->text();
      EXPECT_EQ(box->windowTitle(), QStringLiteral("Проверка решения"));
      // An alert: a screen reader reads its caption and the whole report when it opens.
      QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box);
      EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
      EXPECT_EQ(alert->text(QAccessible::Description), shown);
      // Enter on its OK button, where the keyboard is once the box has it.
      QWidget* key = QApplication::focusWidget();
      QTest::keyClick(key && key->window() == box ? key : box, Qt::Key_Return);
    });
    watch.start(20);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form();
    QTest::keyClick(target, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    watch.stop();
    EXPECT_TRUE(dialogSeen) << "no file dialog opened";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    return shown;
  }

  QTemporaryDir dir;
};

TEST_F(CheckSolutionTest, ReportsAWrittenSolutionWhileTheLessonRuns) {
  setExactMode();
  start();
  next();
  const QStringList before = log();
  const QString good = write("good.txt", "4;3;11\n2;1;5\n\n2;1;5\n4;3;11\n\n2;1;5\n0;1;2\n");
  EXPECT_EQ(checkByKeys(good), QStringLiteral("В решении 3 матрицы размером 2 × 3.\n"
                                              "Переход 1 → 2: R₁ ↔ R₂.\n"
                                              "Переход 2 → 3 неверен: ошибка в строке 2.\n"
                                              "В ячейке [3 , 2] стоит 2, а должно быть 1: тогда "
                                              "это R₂ ← R₂ − 2·R₁.\n"
                                              "Последняя матрица — в ступенчатом виде.\n"
                                              "Ответ по последней матрице: x = 3/2, y = 2.\n"
                                              "Ответ неверный: должно быть x = 2, y = 1.\n"
                                              "В решении есть ошибка."));
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(log(), before);
  EXPECT_TRUE(form().Button1->isEnabled());

  const QString bad = write("bad.txt", "2;1;5\n4;3;11\n\n2;1;5\n0;x;1\n");
  EXPECT_EQ(checkByKeys(bad), QString());
  EXPECT_EQ(failureTexts(), QStringList{QStringLiteral("Строка 5, ячейка 2: «x» — не число.")});
  EXPECT_EQ(log(), before);
}

}  // namespace
