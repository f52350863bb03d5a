#include "app/variant_dialog.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>
#include <utility>

#include "app/Unit1.h"
#include "app/file_dialog.h"
#include "app/file_writer.h"
#include "app/window_color.h"
#include "controls/announcement.h"
#include "controls/fonts.h"
#include "lesson/handout.h"
#include "lesson/russian.h"

namespace {

// Sized by its layout: the captions fit at every scale factor and with every font the system
// matches.
QVBoxLayout* column(QWidget* parent) {
  auto* layout = new QVBoxLayout(parent);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(4);
  return layout;
}

QString variantRange() {
  return QString::fromStdString(
      lesson::RangeText(lesson::kVariantRange.low, lesson::kVariantRange.high));
}

// A number of the variants' range, named for a screen reader with its range.
QSpinBox* variantNumber(QWidget* parent, const QString& name) {
  auto* spin = new QSpinBox(parent);
  spin->setRange(lesson::kVariantRange.low, lesson::kVariantRange.high);
  spin->setAccessibleName(name);
  spin->setAccessibleDescription(variantRange());
  return spin;
}

controls::Button* dialogButton(const QString& caption, QWidget* parent) {
  auto* button = new controls::Button(caption, parent);
  button->setMinimumWidth(75);
  return button;
}

}  // namespace

ClassSetDialog::ClassSetDialog(QWidget* parent) : controls::Dialog(parent) {
  setCaption(QStringLiteral("Комплект вариантов"));
  setColor(kWindowGreen);
  setFormFont(controls::uiFont(13));

  QVBoxLayout* layout = column(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(8);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* numbers = new QGridLayout;
  numbers->setHorizontalSpacing(6);
  FromLabel = new QLabel(QStringLiteral("Первый вариант (%1):").arg(variantRange()), this);
  FromEdit = variantNumber(this, QStringLiteral("Первый вариант"));
  FromLabel->setBuddy(FromEdit);
  ToLabel = new QLabel(QStringLiteral("Последний вариант (%1):").arg(variantRange()), this);
  ToEdit = variantNumber(this, QStringLiteral("Последний вариант"));
  ToLabel->setBuddy(ToEdit);
  numbers->addWidget(FromLabel, 0, 0);
  numbers->addWidget(FromEdit, 0, 1);
  numbers->addWidget(ToLabel, 1, 0);
  numbers->addWidget(ToEdit, 1, 1);
  layout->addLayout(numbers);
  FromEdit->setValue(set_.from);
  ToEdit->setValue(set_.to);

  ChoiceLabel = new QLabel(this);
  layout->addWidget(ChoiceLabel);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  SaveBtn = dialogButton(QStringLiteral("Сохранить…"), this);
  SaveBtn->setDefault(true);
  SaveBtn->onClick = [this] {
    lesson::ClassSet set = set_;
    set.from = FromEdit->value();
    set.to = ToEdit->value();
    // The lesson's rule, with its message in the error box, and the dialog stays for a
    // correction.
    lesson::CheckClassSet(set);
    set_ = set;
    accept();
  };
  CancelBtn = dialogButton(QStringLiteral("Отмена"), this);
  CancelBtn->onClick = [this] { reject(); };
  buttons->addWidget(SaveBtn);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons);

  setTabOrder(FromEdit, ToEdit);
  setTabOrder(ToEdit, SaveBtn);
  setTabOrder(SaveBtn, CancelBtn);
}

std::optional<lesson::ClassSet> ClassSetDialog::ask(const lesson::VariantChoice& choice) {
  set_.choice = choice;
  ChoiceLabel->setText(
      QStringLiteral("Системы из %1; ответы — %2; %3.\nВ комплекте не больше %4, ответы — в "
                     "конце файла.")
          .arg(
              QString::fromStdString(lesson::EquationsGenitive(static_cast<std::size_t>(choice.n))),
              choice.fractions ? QStringLiteral("простые дроби") : QStringLiteral("целые числа"),
              choice.exchange ? QStringLiteral("строки меняются местами")
                              : QStringLiteral("строки не меняются"),
              QString::fromStdString(
                  lesson::GenitiveCountOf(lesson::kMaxClassSetVariants, "варианта", "вариантов"))));
  // Read out as the dialog opens: the label takes no focus of its own.
  setAccessibleDescription(ChoiceLabel->text());
  onActivate = [this] {
    FromEdit->setFocus();
    FromEdit->selectAll();
  };
  if (showModal() != QDialog::Accepted) return std::nullopt;
  return set_;
}

VariantDialog::VariantDialog(QWidget* parent) : controls::Dialog(parent) {
  setCaption(QStringLiteral("Новая система"));
  setColor(kWindowGreen);
  setFormFont(controls::uiFont(13));

  QVBoxLayout* layout = column(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(8);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The dialog opens with the choice's defaults.
  const lesson::VariantChoice defaults;
  auto* numberRow = new QHBoxLayout;
  NumberLabel = new QLabel(QStringLiteral("Номер варианта (%1):").arg(variantRange()), this);
  NumberEdit = variantNumber(this, QStringLiteral("Номер варианта"));
  NumberEdit->setValue(defaults.number);
  NumberLabel->setBuddy(NumberEdit);
  numberRow->addWidget(NumberLabel);
  numberRow->addWidget(NumberEdit);
  layout->addLayout(numberRow);

  AnswersBox = new QGroupBox(QStringLiteral("Ответы системы"), this);
  WholeButton = new QRadioButton(QStringLiteral("целые числа"), AnswersBox);
  FractionsButton =
      new QRadioButton(QStringLiteral("простые дроби (знаменатель 2, 4 или 5)"), AnswersBox);
  (defaults.fractions ? FractionsButton : WholeButton)->setChecked(true);
  QVBoxLayout* answers = column(AnswersBox);
  answers->addWidget(WholeButton);
  answers->addWidget(FractionsButton);
  layout->addWidget(AnswersBox);

  ExchangeBox = new QGroupBox(QStringLiteral("Главный элемент 1-го столбца"), this);
  ExchangeButton =
      new QRadioButton(QStringLiteral("не в 1-й строке: строки меняются местами"), ExchangeBox);
  NoExchangeButton =
      new QRadioButton(QStringLiteral("в 1-й строке: строки не меняются"), ExchangeBox);
  (defaults.exchange ? ExchangeButton : NoExchangeButton)->setChecked(true);
  QVBoxLayout* exchange = column(ExchangeBox);
  exchange->addWidget(ExchangeButton);
  exchange->addWidget(NoExchangeButton);
  layout->addWidget(ExchangeBox);

  SizeLabel = new QLabel(this);
  layout->addWidget(SizeLabel);

  auto* buttons = new QHBoxLayout;
  // Alt+К: no other control of the dialog has an accelerator.
  ClassSetBtn = new controls::Button(QStringLiteral("&Комплект вариантов…"), this);
  ClassSetBtn->setAccessibleName(QStringLiteral("Комплект вариантов…"));
  ClassSetBtn->setAccessibleDescription(
      QStringLiteral("Варианты с этими ответами и главным элементом — в файл для печати"));
  ClassSetBtn->onClick = [this] { saveClassSet(); };
  // Room for the caption beside the button's margins, whatever the style takes for them.
  ClassSetBtn->setMinimumWidth(ClassSetBtn->fontMetrics().horizontalAdvance(ClassSetBtn->text()) +
                               24);
  buttons->addWidget(ClassSetBtn);
  buttons->addStretch();
  OKBtn = new controls::Button(QStringLiteral("OK"), this);
  OKBtn->setDefault(true);
  OKBtn->setMinimumWidth(75);
  OKBtn->onClick = [this] { accept(); };
  CancelBtn = new controls::Button(QStringLiteral("Отмена"), this);
  CancelBtn->setMinimumWidth(75);
  CancelBtn->onClick = [this] { reject(); };
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons);

  setTabOrder(NumberEdit, WholeButton);
  setTabOrder(WholeButton, FractionsButton);
  setTabOrder(FractionsButton, ExchangeButton);
  setTabOrder(ExchangeButton, NoExchangeButton);
  setTabOrder(NoExchangeButton, ClassSetBtn);
  setTabOrder(ClassSetBtn, OKBtn);
  setTabOrder(OKBtn, CancelBtn);
}

lesson::VariantChoice VariantDialog::choice(int n) const {
  return {NumberEdit->value(), n, FractionsButton->isChecked(), ExchangeButton->isChecked()};
}

void VariantDialog::saveClassSet() {
  // Made when first asked for and kept, with the last range, as this dialog is.
  auto* dialog = findChild<ClassSetDialog*>();
  if (!dialog) dialog = new ClassSetDialog(this);
  const std::optional<lesson::ClassSet> set = dialog->ask(choice(n_));
  activateWindow();
  if (!set) return;
  const app::SavePath chosen = app::askSavePath(
      this, QStringLiteral("Сохранить комплект вариантов"),
      {QStringLiteral("Веб-страница (*.html)")},
      QString::fromStdString(lesson::ClassSetFileName(*set)), QStringLiteral("html"));
  activateWindow();
  if (chosen.path.isEmpty()) return;
  // The set is a web page only: a name with another extension gets the page's as well.
  QString path = chosen.path;
  if (lesson::HandoutFormatOf(path.toStdString()) != lesson::HandoutFormat::Html)
    path += QStringLiteral(".html");
  const std::string shown = QDir::toNativeSeparators(path).toStdString();
  writeWhole(path, lesson::ClassSetHtml(*set),
             QString::fromStdString(lesson::ClassSetWriteFailure(shown)));
  // The job the dialog was opened for is done; the grid keeps its system.
  classSetNews_ = QString::fromStdString(lesson::ClassSetSavedNews(*set, shown));
  reject();
}

QString VariantDialog::takeClassSetNews() { return std::exchange(classSetNews_, QString()); }

std::optional<lesson::VariantChoice> VariantDialog::ask(int n) {
  n_ = n;
  classSetNews_.clear();
  SizeLabel->setText(QStringLiteral("Число переменных: %1 (задаётся в главном окне).").arg(n));
  // The number is what the user came to type: the keyboard starts there, over the old one.
  onActivate = [this] {
    NumberEdit->setFocus();
    NumberEdit->selectAll();
  };
  if (showModal() != QDialog::Accepted) return std::nullopt;
  return choice(n);
}

QAction* addNewSystemItem(TForm1& form) {
  QAction* item = form.PopupMenu2->addItem(
      QStringLiteral("Новая система…"),
      [&form] {
        // Made when first asked for, so that the window appears without waiting for it; kept,
        // with the last number and choices, for the next time.
        auto* dialog = form.findChild<VariantDialog*>();
        if (!dialog) dialog = new VariantDialog(&form);
        const std::optional<lesson::VariantChoice> choice = dialog->ask(form.UpDown1->position());
        if (!choice) {
          controls::announce(dialog->takeClassSetNews(), form);
          return;
        }
        // A variant is square: as many equations as unknowns.
        form.lesson().takeVariant(choice->number, choice->fractions, choice->exchange);
        const std::string news = form.lesson().view().news.front();
        form.showTypedSystem();
        controls::announce(QString::fromStdString(news), form);
      },
      QKeySequence(Qt::CTRL | Qt::Key_N));
  return item;
}
