// The step back: the window keeps every click of the current solution, Start's first, and «Шаг
// назад» in the result group's popup (Alt+Left) undoes the newest one, down to the first step.

#include <QKeySequence>
#include <utility>
#include <vector>

#include "app/Unit1.h"
#include "controls/announcement.h"

namespace {

std::vector<std::string> texts(const QStringList& list) {
  std::vector<std::string> result;
  for (const QString& text : list) result.push_back(text.toStdString());
  return result;
}

}  // namespace

void TForm1::createStepBack() {
  // Alt+Left is "back" in browsers and file managers; neither the log nor the cell editor edits
  // with it, so it works from «Далее» and from the log alike.
  StepBack = PopupMenu1->addItem(
      QStringLiteral("Шаг назад"), [this] { StepBackClick(StepBack); },
      QKeySequence(Qt::ALT | Qt::Key_Left));
  StepBack->setEnabled(false);

  // A click is kept from before its handler runs to after any failure has been shown, since a
  // failed click is undone as well. Start begins a new history; a Start whose copy failed began
  // no solution (Start disables itself only after the copy) and leaves none.
  Button2->onClick = [this, start = std::move(Button2->onClick)] {
    history_.clear();
    history_.beginClick(*this, solver_.state());
    start();
  };
  Button2->afterClick = [this](const QStringList& failures) {
    if (Button2->isEnabled())
      history_.clear();
    else
      history_.endClick(*this, solver_.state(), texts(failures));
    StepBack->setEnabled(history_.canStepBack());
  };
  Button1->onClick = [this, next = std::move(Button1->onClick)] {
    history_.beginClick(*this, solver_.state());
    next();
  };
  Button1->afterClick = [this](const QStringList& failures) {
    history_.endClick(*this, solver_.state(), texts(failures));
    StepBack->setEnabled(history_.canStepBack());
  };
}

void TForm1::forgetClicks() {
  history_.clear();
  StepBack->setEnabled(false);
}

void TForm1::StepBackClick(QObject*) {
  if (!history_.canStepBack()) return;
  history_.stepBack(*this, solver_);
  StepBack->setEnabled(history_.canStepBack());
  // Back where the student was after that click: ready to press Next again.
  if (Button1->isEnabled()) Button1->setFocus(Qt::OtherFocusReason);
  QString news = QStringLiteral("Шаг назад: снова показан шаг %1.").arg(solver_.state().StepNo);
  for (const std::string& line : history_.lastStepLines())
    news += QLatin1Char('\n') + QString::fromStdString(line);
  controls::announce(news);
}
