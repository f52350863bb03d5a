// The step back: «Шаг назад» in the result group's popup (Alt+Left) undoes the newest click of
// the current solution, down to the first step; the lesson keeps the clicks.

#include <QKeySequence>

#include "app/Unit1.h"
#include "controls/announcement.h"

void TForm1::createStepBack() {
  // Alt+Left is "back" in browsers and file managers; neither the log nor the cell editor edits
  // with it, so it works from «Далее» and from the log alike.
  StepBack = PopupMenu1->addItem(
      QStringLiteral("Шаг назад"), [this] { StepBackClick(StepBack); },
      QKeySequence(Qt::ALT | Qt::Key_Left));
  StepBack->setEnabled(false);

  // A failure is shown once the click's handler has been left; the lesson keeps it with the
  // click, which a step back then undoes as well.
  const auto clickOver = [this](const QStringList& failures) {
    for (const QString& failure : failures) lesson_.noteFailure(failure.toStdString());
    showLessonState();
  };
  Button2->afterClick = clickOver;
  Button1->afterClick = clickOver;
}

void TForm1::StepBackClick(QObject*) {
  {
    const Drawing drawing(*this);
    if (!lesson_.stepBack()) return;
  }
  showLessonState();
  // Back where the student was after that click: ready to press Next again.
  if (Button1->isEnabled()) Button1->setFocus(Qt::OtherFocusReason);
  controls::announce(QString::fromStdString(lesson_.stepBackNews()));
}
