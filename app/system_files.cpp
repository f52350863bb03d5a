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
#include "lesson/system_file.h"
#include "numbers/error.h"

namespace {

const QString kFilters = QStringLiteral("Системы уравнений (*.txt *.csv *.tsv);;Все файлы (*)");

[[noreturn]] void fail(const QString& message) { throw numbers::Error(message.toStdString()); }

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

// The size is asked before anything is read, and only a regular file is opened, so that a pipe
// or a device cannot hold the window up.
std::string readSystemFileBytes(const QString& path) {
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
  // A drop comes whatever the lock; the greyed item and its key never get here. The lesson refuses
  // it before the file is read.
  form.lesson().openSystem([&path] { return readSystemFileBytes(path); },
                           QFileInfo(path).fileName().toStdString());
  // The counts the system brings are commands of their own, with news of their own.
  const std::string news = form.lesson().view().news.front();
  form.showTypedSystem();
  controls::announce(QString::fromStdString(news), form);
}

void saveSystemFile(TForm1& form, const QString& path) {
  app::rememberFolderOf(path);
  // A text still in an open cell editor was typed: it is part of the system. During a solution
  // the grid is locked and the lesson has the system Start took.
  form.StringGrid1->commitEdit();
  if (!form.lesson().inputLocked()) form.lesson().setSystem(form.typedSystem());
  const std::string text = form.lesson().systemFile();

  writeWhole(path, text,
             QStringLiteral("Файл «%1» не удаётся записать: нет такой папки, нет права записи "
                            "или диск полон")
                 .arg(shown(path)));
  controls::announce(
      QString::fromStdString(form.lesson().savedNews(QFileInfo(path).fileName().toStdString())),
      form);
}

void openCommandLineFile(TForm1& form, const QStringList& arguments) {
  const QString path = systemFileArgument(arguments);
  if (!path.isEmpty()) openSystemFile(form, path);
}
