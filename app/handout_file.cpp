#include "app/handout_file.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QSaveFile>
#include <vector>

#include "app/Unit1.h"
#include "app/file_dialog.h"
#include "app/program.h"
#include "controls/announcement.h"
#include "controls/handler.h"
#include "numbers/error.h"

namespace {

const QString kWebPage = QStringLiteral("Веб-страница (*.html)");
const QString kText = QStringLiteral("Текст (*.txt)");

// Start locks the input for the whole solution and Cancel unlocks it: a solution is on screen
// exactly while Start is greyed, and the item follows.
class EnabledWhileSolving : public QObject {
 public:
  EnabledWhileSolving(controls::Button& start, QAction& item)
      : QObject(&item), start_(start), item_(item) {
    start_.installEventFilter(this);
    item_.setEnabled(!start_.isEnabled());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &start_ && event->type() == QEvent::EnabledChange)
      item_.setEnabled(!start_.isEnabled());
    return false;
  }

 private:
  controls::Button& start_;
  QAction& item_;
};

// The chosen filter decides the format; a name without its extension gets it.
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
  const bool text = chosen.filter == kText;
  const QString path =
      withExtension(chosen.path, text ? QStringLiteral("txt") : QStringLiteral("html"));
  const solver::HandoutInput input = handoutInput(form);
  writeHandout(path, text ? solver::HandoutText(input) : solver::HandoutHtml(input));
  controls::announce(QStringLiteral("Решение сохранено в файл ") + QDir::toNativeSeparators(path),
                     form);
}

}  // namespace

QAction* addSaveSolutionItem(TForm1& form) {
  QAction* item = form.PopupMenu1->addItem(
      QStringLiteral("Сохранить решение…"), [&form] { saveSolution(form); },
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  new EnabledWhileSolving(*form.Button2, *item);
  return item;
}

solver::HandoutInput handoutInput(const TForm1& form) {
  solver::HandoutInput input;
  input.title = kApplicationTitle;
  const int n = form.UpDown1->position();
  for (int r = 0; r < n; ++r) {
    std::vector<std::string> row;
    for (int c = 0; c <= n; ++c) row.push_back(form.StringGrid1->cell(c, r).toStdString());
    input.system.push_back(row);
  }
  input.approximate = form.CheckBox1->isChecked();
  input.digits = form.UpDown2->position();
  input.clicks = form.history().clicks();
  return input;
}

void writeHandout(const QString& path, const std::string& text) {
  // "Не удалось сохранить решение…": the folder is missing, is not a folder, or refuses writing;
  // an earlier file of that name is left as it was.
  const auto fail = [&path] {
    throw numbers::Error(
        QStringLiteral("Не удалось сохранить решение в файл «%1»: проверьте, что папка существует "
                       "и в неё можно записывать")
            .arg(QDir::toNativeSeparators(path))
            .toStdString());
  };
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) fail();
  const auto size = static_cast<qint64>(text.size());
  if (file.write(text.data(), size) != size || !file.commit()) fail();
}
