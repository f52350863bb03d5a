/*
 * Ties a checkable menu item and a question dialog to the lesson: toggling the item switches the
 * lesson's self-check, and ask() hands the typed answer to the lesson and its verdict back to the
 * dialog.
 */
#include "app/self_check.h"

#include <QKeySequence>

#include "controls/announcement.h"

SelfCheck::SelfCheck(controls::PopupMenu& menu, lesson::Lesson& lesson, QWidget& window)
    : QObject(&window), lesson_(lesson), window_(window) {
  item_ = menu.addItem(
      QStringLiteral("Проверь себя"),
      [this] {
        // Nothing on the screen changes until the next Start: a screen reader is told what did.
        controls::announce(QString::fromStdString(lesson_.view().news.front()));
      },
      QKeySequence(Qt::CTRL | Qt::Key_T));
  item_->setCheckable(true);
  connect(item_, &QAction::toggled, this, [this](bool on) { lesson_.setSelfCheck(on); });
}

void SelfCheck::ask(const lesson::Question& question) {
  // Created at the first question and reused for later ones, with the window as its parent.
  if (!dialog_) dialog_ = new QuestionDialog(&window_);
  dialog_->ask(QString::fromStdString(question.text),
               [this](const QString& answer) -> std::optional<QString> {
                 const std::optional<lesson::Verdict> verdict =
                     lesson_.answer(answer.toStdString());
                 // Without a verdict the dialog closes as if the question were skipped.
                 if (!verdict) return std::nullopt;
                 return QString::fromStdString(verdict->text);
               });
}
