#include "app/self_check.h"

#include <QKeySequence>

#include "controls/announcement.h"

SelfCheck::SelfCheck(controls::PopupMenu& menu, lesson::Session& session, QWidget& window)
    : QObject(&window), session_(session), window_(window) {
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
  connect(item_, &QAction::toggled, this, [this](bool on) { session_.setSelfCheck(on); });
}

void SelfCheck::ask(const lesson::Question& question) {
  if (!dialog_) dialog_ = new QuestionDialog(&window_);
  dialog_->ask(QString::fromStdString(question.text),
               [this](const QString& answer) -> std::optional<QString> {
                 const std::optional<lesson::Verdict> verdict =
                     session_.answer(answer.toStdString());
                 if (!verdict) return std::nullopt;
                 return QString::fromStdString(verdict->text);
               });
}
