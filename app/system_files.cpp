#include "app/system_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>

#include "app/Unit1.h"
#include "app/command_line.h"
#include "app/file_dialog.h"
#include "app/file_writer.h"
#include "controls/announcement.h"
#include "lesson/russian.h"
#include "lesson/system_file.h"
#include "numbers/error.h"

namespace {

const QString kFilters = QStringLiteral("Системы уравнений (*.txt *.csv *.tsv);;Все файлы (*)");

[[noreturn]] void fail(const QString& message) { throw numbers::Error(message.toStdString()); }

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The file's bytes, never more than the format allows plus one: the size is asked before
// anything is read, and only a regular file is opened, so that a pipe or a device cannot hold the
// window up.
std::string readBounded(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) fail(QStringLiteral("Файл «%1» не найден").arg(shown(path)));
  if (info.isDir()) fail(QStringLiteral("«%1» — это папка, а не файл").arg(shown(path)));
  if (!info.isFile()) fail(QStringLiteral("«%1» — не обычный файл").arg(shown(path)));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    fail(QStringLiteral("Файл «%1» не удаётся прочитать: нет доступа").arg(shown(path)));
  if (file.size() > static_cast<qint64>(lesson::kSystemFileMaxBytes))
    lesson::ThrowSystemFileTooLarge();
  // One byte over the bound, should the file have grown since: the format then refuses it.
  const QByteArray bytes = file.read(static_cast<qint64>(lesson::kSystemFileMaxBytes) + 1);
  if (file.error() != QFileDevice::NoError)
    fail(QStringLiteral("Файл «%1» не удаётся прочитать").arg(shown(path)));
  return bytes.toStdString();
}

QString equations(std::size_t n) {
  return QString::fromStdString(lesson::CountOf(n, "уравнение", "уравнения", "уравнений"));
}

}  // namespace

void addSystemFileItems(TForm1& form) {
  form.OpenSystemItem = form.PopupMenu2->addItem(
      QStringLiteral("Открыть систему…"),
      [&form] {
        const QString path = app::askOpenPath(&form, QStringLiteral("Открыть систему"), kFilters);
        if (!path.isEmpty()) openSystemFile(form, path);
      },
      QKeySequence(Qt::CTRL | Qt::Key_O));
  form.SaveSystemItem = form.PopupMenu2->addItem(
      QStringLiteral("Сохранить систему…"),
      [&form] {
        const QString path = app::askSavePath(&form, QStringLiteral("Сохранить систему"),
                                              kFilters.split(QStringLiteral(";;")),
                                              QStringLiteral("система.txt"), QStringLiteral("txt"))
                                 .path;
        if (!path.isEmpty()) saveSystemFile(form, path);
      },
      QKeySequence(Qt::CTRL | Qt::Key_S));
  form.setFileDropHandler([&form](const QString& path) { openSystemFile(form, path); });
}

void openSystemFile(TForm1& form, const QString& path) {
  // The folder was the user's choice even when the file turns out bad: the next dialog opens there.
  app::rememberFolderOf(path);
  // A drop comes whatever the lock; the greyed item and its key never get here.
  if (form.session().inputLocked())
    fail(QStringLiteral("Систему нельзя открыть во время решения: сначала нажмите «Отмена»"));
  // A lesson that examines any system takes any size; otherwise n equations of n + 1 cells.
  const std::string bytes = readBounded(path);
  const lesson::SystemRows rows = form.AnySystemItem->isChecked() ? lesson::ReadAnySystemFile(bytes)
                                                                  : lesson::ReadSystemFile(bytes);

  const int m = static_cast<int>(rows.size());
  const int n = static_cast<int>(rows.front().size()) - 1;
  // A text left in an open cell editor would otherwise land on the loaded cell when it closes.
  form.StringGrid1->commitEdit();
  form.setCounts(m, n);
  for (int r = 0; r < m; ++r)
    for (int c = 0; c <= n; ++c)
      form.StringGrid1->setCell(c, r, QString::fromStdString(rows[r][c]));
  controls::announce(QStringLiteral("Открыта система из файла «%1»: %2")
                         .arg(QFileInfo(path).fileName(), equations(rows.size())),
                     form);
}

void saveSystemFile(TForm1& form, const QString& path) {
  app::rememberFolderOf(path);
  // A text still in an open cell editor was typed: it is part of the system.
  form.StringGrid1->commitEdit();
  const lesson::SystemRows rows = form.typedSystem();
  const std::string text = lesson::WriteSystemFile(rows);

  writeWhole(path, text,
             QStringLiteral("Файл «%1» не удаётся записать: нет такой папки, нет права записи "
                            "или диск полон")
                 .arg(shown(path)));
  // "из" asks the genitive: из 1 уравнения, из 3 уравнений, из 21 уравнения.
  const std::size_t m = rows.size();
  const bool one = m % 10 == 1 && m % 100 != 11;
  controls::announce(QStringLiteral("Система из %1 %2 сохранена в файл «%3»")
                         .arg(m)
                         .arg(one ? QStringLiteral("уравнения") : QStringLiteral("уравнений"))
                         .arg(QFileInfo(path).fileName()),
                     form);
}

void openCommandLineFile(TForm1& form, const QStringList& arguments) {
  const QString path = systemFileArgument(arguments);
  if (!path.isEmpty()) openSystemFile(form, path);
}
