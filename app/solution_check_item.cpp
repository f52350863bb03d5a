/*
 * Puts an item in the form's popup whose handler asks for a file, passes its bytes to the lesson's
 * checker and shows the returned lines in one modal box.
 */
#include "app/solution_check_item.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QStringList>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "app/file_dialog.h"
#include "app/system_files.h"
#include "controls/message_box.h"
#include "lesson/solution_check.h"

namespace {

void checkSolution(TForm1& form) {
  // The keyboard goes back where it was once the dialogs are closed.
  const QPointer<QWidget> focus = QApplication::focusWidget();
  const QString path =
      app::askOpenPath(&form, QStringLiteral("Проверить решение"),
                       QStringLiteral("Решения (*.txt *.csv *.tsv);;Все файлы (*)"));
  // Focus is restored before the read as well as after the box: readSystemFileBytes throws on a
  // missing or unreadable file, and the second restore is then skipped.
  form.activateWindow();
  if (focus) focus->setFocus();
  if (path.isEmpty()) return;
  // Comes before the read so that the folder is remembered even when the read throws.
  app::rememberFolderOf(path);
  const std::vector<std::string> report = lesson::CheckSolutionFile(readSystemFileBytes(path));
  QStringList lines;
  for (const std::string& line : report) lines << QString::fromStdString(line);
  controls::MessageBox box(QStringLiteral("Проверка решения"), lines.join(QLatin1Char('\n')), &form,
                           controls::MessageBox::Icon::Information);
  box.exec();
  form.activateWindow();
  if (focus) focus->setFocus();
}

}  // namespace

QAction* addCheckSolutionItem(TForm1& form) {
  // The handler holds form by reference, so form must outlive the item.
  return form.PopupMenu1->addItem(
      QStringLiteral("Проверить решение…"), [&form] { checkSolution(form); },
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
}
