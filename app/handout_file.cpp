#include "app/handout_file.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeySequence>
#include <QPointer>
#include <optional>
#include <vector>

#include "app/Unit1.h"
#include "app/file_dialog.h"
#include "app/file_writer.h"
#include "app/program.h"
#include "controls/announcement.h"
#include "controls/handler.h"
#include "lesson/handout.h"
#include "lesson/messages.h"

namespace {

const QString kWebPage = QStringLiteral("Веб-страница (*.html)");
const QString kText = QStringLiteral("Текст (*.txt)");

// A name without the extension of the chosen form gets it.
QString withExtension(const QString& path, const QString& extension) {
  const QString suffix = QLatin1Char('.') + extension;
  return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

void saveSolution(TForm1& form) {
  // Where the keyboard was: it goes back there once the dialog is closed, so that the window is
  // the one a screen reader hears the result from.
  const QPointer<QWidget> focus = QApplication::focusWidget();
  const app::SavePath chosen = app::askSavePath(&form, QStringLiteral("Сохранить решение"),
                                                {kWebPage, kText}, QStringLiteral("решение"));
  form.activateWindow();
  if (focus) focus->setFocus();
  if (chosen.path.isEmpty()) return;
  // A name typed with its extension decides the form; a bare name gets the filter's.
  const std::optional<lesson::HandoutFormat> typed =
      lesson::HandoutFormatOf(chosen.path.toStdString());
  const bool text = typed ? *typed == lesson::HandoutFormat::Text : chosen.filter == kText;
  const QString path =
      typed ? chosen.path
            : withExtension(chosen.path, text ? QStringLiteral("txt") : QStringLiteral("html"));
  writeHandout(path, form.lesson().handout(!text));
  controls::announce(QString::fromUtf8(lesson::kHandoutSavedNews) + QDir::toNativeSeparators(path),
                     form);
}

}  // namespace

QAction* addSaveSolutionItem(TForm1& form) {
  QAction* item = form.PopupMenu1->addItem(
      QStringLiteral("Сохранить решение…"), [&form] { saveSolution(form); },
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  return item;
}

void writeHandout(const QString& path, const std::string& text) {
  writeWhole(path, text,
             QStringLiteral("Не удалось сохранить решение в файл «%1»: проверьте, что папка "
                            "существует и в неё можно записывать")
                 .arg(QDir::toNativeSeparators(path)));
}
