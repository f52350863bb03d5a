#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>

#include "app/question_dialog.h"
#include "controls/widgets.h"
#include "lesson/checker.h"
#include "lesson/lesson.h"

// Self-check in the main window: «Проверь себя», a checkable item of the result group's popup
// (Ctrl+T from anywhere in the window), and the dialog that asks the lesson's questions. The
// lesson takes the item's state at Start: a change during a solution counts from the next.
class SelfCheck : public QObject {
  Q_OBJECT
 public:
  // Adds the item to menu (last, after the items already there).
  SelfCheck(controls::PopupMenu& menu, lesson::Lesson& session, QWidget& window);

  QAction* item() const { return item_; }
  // Created on the first question.
  QuestionDialog* dialog() const { return dialog_; }

  // Asks question in the dialog and returns once it is closed, the answer checked by the
  // lesson.
  void ask(const lesson::Question& question);

 private:
  QAction* item_;
  lesson::Lesson& lesson_;
  QWidget& window_;
  QPointer<QuestionDialog> dialog_;
};
