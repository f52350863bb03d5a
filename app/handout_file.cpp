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

// The clicks of the current solution as the window's buttons make them: Start's first, Cancel
// forgets them. A click that failed is kept with what it did before the failure.
class ClickRecorder : public QObject {
 public:
  static constexpr char kName[] = "handout.clicks";

  ClickRecorder(TForm1& form, QAction* item) : QObject(&form), form_(form), item_(item) {
    setObjectName(QLatin1String(kName));
    wrap(form.Button2, true);
    wrap(form.Button1, false);
    controls::Handler cancel = std::move(form.Button3->onClick);
    form.Button3->onClick = [this, cancel] {
      cancel();
      clicks_.clear();
    };
    // Start locks the input for the whole solution and Cancel unlocks it: a solution is on
    // screen exactly while Start is greyed.
    form.Button2->installEventFilter(this);
    item_->setEnabled(!form.Button2->isEnabled());
  }

  const std::vector<solver::Snapshot>& clicks() const { return clicks_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == form_.Button2 && event->type() == QEvent::EnabledChange)
      item_->setEnabled(!form_.Button2->isEnabled());
    return false;
  }

 private:
  void wrap(controls::Button* button, bool start) {
    controls::Handler click = std::move(button->onClick);
    button->onClick = [this, click, start] {
      if (start) clicks_.clear();
      const solver::SolverState before = form_.solverState();
      const qsizetype logBefore = form_.Memo1->lines().size();
      // The click's failure is shown here, so that what the click left is kept all the same.
      controls::runHandler(click);
      // A Start that stopped inside the copy began no solution.
      if (start && form_.Button2->isEnabled()) return;
      if (!start && clicks_.empty()) return;
      clicks_.push_back(snapshot(before, logBefore));
    };
  }

  solver::Snapshot snapshot(const solver::SolverState& before, qsizetype logBefore) const {
    solver::Snapshot s;
    const controls::StringGrid& grid = *form_.StringGrid2;
    s.colCount = grid.colCount();
    s.rowCount = grid.rowCount();
    for (int c = 0; c < 11; ++c)
      for (int r = 0; r < 10; ++r)
        s.cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] =
            grid.cell(c, r).toStdString();
    s.after = form_.solverState();
    s.before = before;
    s.selection = s.after.SelRect;
    const controls::Label* labels[] = {form_.Label7, form_.Label8, form_.Label9};
    for (std::size_t k = 0; k < 3; ++k) {
      s.captions[k] = labels[k]->caption().toStdString();
      s.labelVisible[k] = !labels[k]->isHidden();
    }
    s.nextEnabled = form_.Button1->isEnabled();
    const QStringList lines = form_.Memo1->lines();
    s.logLines = static_cast<std::size_t>(lines.size());
    for (qsizetype i = logBefore; i < lines.size(); ++i) s.lines.push_back(lines[i].toStdString());
    return s;
  }

  TForm1& form_;
  QAction* item_;
  std::vector<solver::Snapshot> clicks_;
};

// Where the handout finds the clicks of the solution.
const std::vector<solver::Snapshot>& solutionClicks(const TForm1& form) {
  const auto* recorder = dynamic_cast<const ClickRecorder*>(
      form.findChild<QObject*>(QLatin1String(ClickRecorder::kName), Qt::FindDirectChildrenOnly));
  static const std::vector<solver::Snapshot> none;
  return recorder ? recorder->clicks() : none;
}

// The chosen filter decides the format; a name without its extension gets it.
QString withExtension(const QString& path, const QString& extension) {
  const QString suffix = QLatin1Char('.') + extension;
  return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

// Said once the window has the keyboard back from the dialog (the window manager gives it back
// after the dialog has gone): said while no window is active, it would be lost.
class ActivationNews : public QObject {
 public:
  ActivationNews(QWidget& window, QString news) : QObject(&window), news_(std::move(news)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) {
      controls::announce(news_);
      deleteLater();
    }
    return false;
  }

 private:
  QString news_;
};

void announceWhenActive(QWidget& window, const QString& news) {
  if (window.isActiveWindow())
    controls::announce(news);
  else
    new ActivationNews(window, news);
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
  announceWhenActive(form,
                     QStringLiteral("Решение сохранено в файл ") + QDir::toNativeSeparators(path));
}

}  // namespace

QAction* addSaveSolutionItem(TForm1& form) {
  QAction* item = form.PopupMenu1->addItem(
      QStringLiteral("Сохранить решение…"), [&form] { saveSolution(form); },
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  new ClickRecorder(form, item);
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
  input.clicks = solutionClicks(form);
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
