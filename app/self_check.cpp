#include "app/self_check.h"

#include <QKeySequence>

#include "controls/announcement.h"

SelfCheck::SelfCheck(controls::PopupMenu& menu, controls::Memo& log, QWidget& window)
    : QObject(&window), log_(log), window_(window) {
  item_ = menu.addItem(
      QStringLiteral("Проверь себя"),
      [this] {
        // Nothing on the screen changes until the next Start: a screen reader is told what did.
        controls::announce(
            item_->isChecked()
                ? QStringLiteral("Проверь себя: включено, со следующего «Начать».")
                : QStringLiteral("Проверь себя: выключено, со следующего «Начать»."));
      },
      QKeySequence(Qt::CTRL | Qt::Key_T));
  item_->setCheckable(true);
}

void SelfCheck::solutionStarts() {
  active_ = item_->isChecked();
  checker_ = {};
  workingOut_ = false;
  scored_ = false;
  if (active_) log_.addLine(QString::fromUtf8(solver::kSelfCheckLine));
}

SelfCheck::Click::Click(SelfCheck& check, const solver::Board& board,
                        const solver::SolverState& state)
    : check_(check), outermost_(check.depth_ == 0) {
  if (outermost_ && check_.active_) check_.ask(board, state);
  // Counted only once the question is over: a step that fails on its copy ends the click here.
  ++check_.depth_;
}

void SelfCheck::Click::done(const solver::SolverState& state) {
  if (!outermost_ || !check_.active_ || check_.scored_ ||
      state.State != solver::StateCode::Finished)
    return;
  check_.scored_ = true;
  check_.log_.addLine(QString::fromStdString(check_.checker_.ScoreLine()));
}

void SelfCheck::ask(const solver::Board& board, const solver::SolverState& state) {
  if (workingOut_) {
    workingOut_ = false;
    return;
  }
  workingOut_ = true;
  const std::optional<solver::Question> question = checker_.Ask(board, state);
  workingOut_ = false;
  if (!question) return;
  if (!dialog_) dialog_ = new QuestionDialog(&window_);
  dialog_->ask(QString::fromStdString(question->text),
               [this, &question](const QString& answer) -> std::optional<QString> {
                 const std::optional<solver::Verdict> verdict =
                     checker_.Answer(*question, answer.toStdString());
                 if (!verdict) return std::nullopt;
                 return QString::fromStdString(verdict->text);
               });
}
