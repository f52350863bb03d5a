#include "app/question_dialog.h"

#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "app/window_color.h"
#include "controls/fonts.h"
#include "solver/notation.h"

namespace {

// A text that the dialog shows and a screen reader may review, but the keyboard passes by.
// Exact numbers can run to hundreds of digits without a blank: such a run wraps anywhere, and a
// text longer than its box scrolls.
QTextEdit* readOnlyText(const QString& name, QWidget* parent) {
  auto* text = new QTextEdit(parent);
  text->setReadOnly(true);
  text->setFrameShape(QFrame::NoFrame);
  text->setFocusPolicy(Qt::NoFocus);
  text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text->viewport()->setAutoFillBackground(false);  // the dialog's green shows through
  text->document()->setDocumentMargin(0);
  text->setAccessibleName(name);
  return text;
}

// The text as shown: a cell's name, "[2 , 3]", never wraps inside its brackets.
QString keepingCellNamesWhole(const QString& text) {
  return QString::fromStdString(solver::KeepingCellNamesWhole(text.toStdString()));
}

}  // namespace

QuestionDialog::QuestionDialog(QWidget* parent) : controls::Dialog(parent) {
  setCaption(QStringLiteral("Проверь себя"));
  setClientSize(400, 240);
  setColor(kWindowGreen);
  setFormFont(controls::uiFont(13));

  QuestionText = readOnlyText(QStringLiteral("Вопрос"), this);
  AnswerLabel = new controls::Label(QStringLiteral("Ваш ответ:"), this);
  AnswerLabel->setFixedHeight(16);
  AnswerEdit = new QLineEdit(this);
  AnswerEdit->setAccessibleName(QStringLiteral("Ваш ответ"));
  VerdictText = readOnlyText(QStringLiteral("Проверка ответа"), this);
  layOut();

  AnswerBtn = new controls::Button(QStringLiteral("Ответить"), this);
  AnswerBtn->setGeometry(208, 208, 88, 25);
  AnswerBtn->onClick = [this] { answer(); };

  SkipBtn = new controls::Button(QStringLiteral("Пропустить"), this);
  SkipBtn->setGeometry(304, 208, 88, 25);
  SkipBtn->onClick = [this] { reject(); };

  NextBtn = new controls::Button(QStringLiteral("Далее"), this);
  NextBtn->setGeometry(304, 208, 88, 25);
  NextBtn->onClick = [this] { accept(); };

  setTabOrder(AnswerEdit, AnswerBtn);
  setTabOrder(AnswerBtn, SkipBtn);
  onActivate = [this] { AnswerEdit->setFocus(); };
}

// The answer field right under the question, however many lines it takes; the verdict gets the
// rest of the dialog above the buttons. A question longer than four lines scrolls in its box.
void QuestionDialog::layOut() {
  constexpr int kWidth = 384;
  constexpr int kQuestionMax = 66;
  constexpr int kButtonsTop = 208;
  QTextDocument* question = QuestionText->document();
  question->setTextWidth(kWidth);
  const int lines = static_cast<int>(std::ceil(question->size().height()));
  const int height = std::clamp(lines, AnswerLabel->height(), kQuestionMax);
  QuestionText->setGeometry(8, 8, kWidth, height);
  const int row = 8 + height + 8;
  AnswerLabel->move(8, row + 4);
  AnswerEdit->setGeometry(96, row, 296, 24);
  const int verdict = row + 24 + 8;
  VerdictText->setGeometry(8, verdict, kWidth, kButtonsTop - 6 - verdict);
}

void QuestionDialog::ask(const QString& question, Check check) {
  check_ = std::move(check);
  QuestionText->setPlainText(keepingCellNamesWhole(question));
  layOut();
  // Read whole by a screen reader as the dialog opens, before the field it opens in. (Given to
  // the field as well, it was read twice.)
  setAccessibleDescription(question);
  AnswerEdit->clear();
  AnswerEdit->setReadOnly(false);
  VerdictText->clear();
  VerdictText->hide();
  NextBtn->hide();
  NextBtn->setAccessibleDescription(QString());
  AnswerBtn->show();
  SkipBtn->show();
  AnswerBtn->setDefault(true);
  showModal();
  check_ = nullptr;
}

void QuestionDialog::answer() {
  const std::optional<QString> verdict = check_ ? check_(AnswerEdit->text()) : std::nullopt;
  if (!verdict) {
    reject();
    return;
  }
  VerdictText->setPlainText(keepingCellNamesWhole(*verdict));
  VerdictText->show();
  AnswerEdit->setReadOnly(true);
  AnswerBtn->setDefault(false);
  AnswerBtn->hide();
  SkipBtn->hide();
  // The verdict is read with the button the keyboard moves to. (Sent as a notification too, it
  // was read twice, and the whole dialog again between.)
  NextBtn->setAccessibleDescription(*verdict);
  NextBtn->show();
  NextBtn->setDefault(true);
  NextBtn->setFocus();
}
