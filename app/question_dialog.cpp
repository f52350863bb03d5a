#include "app/question_dialog.h"

#include <QRegularExpression>

#include "app/window_color.h"
#include "controls/fonts.h"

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

// The text as shown: a cell's name, "[2 , 3]", never wraps inside its brackets. A screen reader
// gets the text as it stands.
QString keepingCellNamesWhole(QString text) {
  static const QRegularExpression cellName(QStringLiteral("\\[(\\d+) , (\\d+)\\]"));
  return text.replace(cellName, QStringLiteral("[\\1\u00a0,\u00a0\\2]"));
}

}  // namespace

QuestionDialog::QuestionDialog(QWidget* parent) : controls::Dialog(parent) {
  setCaption(QStringLiteral("Проверь себя"));
  setClientSize(400, 240);
  setColor(kWindowGreen);
  setFormFont(controls::uiFont(13));

  QuestionText = readOnlyText(QStringLiteral("Вопрос"), this);
  QuestionText->setGeometry(8, 8, 384, 66);

  AnswerLabel = new controls::Label(QStringLiteral("Ваш ответ:"), this);
  AnswerLabel->move(8, 86);
  AnswerLabel->setFixedHeight(16);

  AnswerEdit = new QLineEdit(this);
  AnswerEdit->setGeometry(96, 82, 296, 24);
  AnswerEdit->setAccessibleName(QStringLiteral("Ваш ответ"));

  VerdictText = readOnlyText(QStringLiteral("Проверка ответа"), this);
  VerdictText->setGeometry(8, 114, 384, 88);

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

void QuestionDialog::ask(const QString& question, Check check) {
  check_ = std::move(check);
  QuestionText->setPlainText(keepingCellNamesWhole(question));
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
