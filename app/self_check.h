#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>

#include "app/question_dialog.h"
#include "controls/memo.h"
#include "controls/widgets.h"
#include "solver/board.h"
#include "solver/checker.h"
#include "solver/state.h"

// Self-check mode of the main window: «Проверь себя», a checkable item of the result group's
// popup (Ctrl+T from anywhere in the window). Switched on, the next solution asks a question
// before each click's step whose result the student can work out, says whether the answer was
// right, and then runs the step as usual; its log opens with a line saying so and closes with
// the score. The item's state is taken at Start: a change during a solution counts from the next.
class SelfCheck : public QObject {
  Q_OBJECT
 public:
  // Adds the item to menu (last, after the items already there).
  SelfCheck(controls::PopupMenu& menu, controls::Memo& log, QWidget& window);

  QAction* item() const { return item_; }
  // Created on the first question.
  QuestionDialog* dialog() const { return dialog_; }

  // Start, once the input is locked and before the first step: the solution takes the item's
  // state, and in self-check mode the log says so.
  void solutionStarts();

  // One entry into Next. The outermost entry of a click asks the click's question before the
  // step runs; the entries a chained step makes from inside ask nothing.
  class Click {
   public:
    Click(SelfCheck& check, const solver::Board& board, const solver::SolverState& state);
    ~Click() { --check_.depth_; }
    Click(const Click&) = delete;
    Click& operator=(const Click&) = delete;
    // After the click's steps: the score closes the log of a finished solution.
    void done(const solver::SolverState& state);

   private:
    SelfCheck& check_;
    bool outermost_;
  };

 private:
  void ask(const solver::Board& board, const solver::SolverState& state);

  QAction* item_;
  controls::Memo& log_;
  QWidget& window_;
  QPointer<QuestionDialog> dialog_;
  bool active_ = false;  // for the solution under way
  solver::Checker checker_;
  int depth_ = 0;  // entries into Next under way
  // Set while a step is worked out for its question. Still set at the next click, it says the
  // step failed on the copy: the click ended with the step's own message and nothing changed,
  // so that click runs the step itself, without a question, as the program always does.
  bool workingOut_ = false;
  bool scored_ = false;
};
