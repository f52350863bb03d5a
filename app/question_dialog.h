#pragma once

#include <QLineEdit>
#include <QTextEdit>
#include <functional>
#include <optional>

#include "controls/form.h"
#include "controls/widgets.h"

// The self-check question: the question, a field for the answer, and then, in the same dialog,
// the verdict. It opens with the keyboard in the answer field; Enter answers. Escape, the close
// box, «Пропустить» or an empty answer skip the question. After an answer the verdict shows
// below it and the keyboard waits on «Далее», which a screen reader reads with the verdict;
// Enter there closes the dialog.
class QuestionDialog : public controls::Dialog {
  Q_OBJECT
 public:
  explicit QuestionDialog(QWidget* parent = nullptr);

  // The verdict on a typed answer, or none when the answer skips the question.
  using Check = std::function<std::optional<QString>(const QString& answer)>;

  // Asks question and returns once the dialog is closed.
  void ask(const QString& question, Check check);

  QTextEdit* QuestionText;
  controls::Label* AnswerLabel;
  QLineEdit* AnswerEdit;
  QTextEdit* VerdictText;
  controls::Button* AnswerBtn;
  controls::Button* SkipBtn;
  controls::Button* NextBtn;

 private:
  void answer();
  void layOut();
  Check check_;
};
