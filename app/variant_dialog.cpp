#include "app/variant_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

#include "app/Unit1.h"
#include "app/window_color.h"
#include "controls/announcement.h"
#include "controls/fonts.h"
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

}  // namespace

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
  const QString range =
      QString::fromStdString(lesson::RangeText(lesson::kFirstVariant, lesson::kLastVariant));
  auto* numberRow = new QHBoxLayout;
  NumberLabel = new QLabel(QStringLiteral("Номер варианта (%1):").arg(range), this);
  NumberEdit = new QSpinBox(this);
  NumberEdit->setRange(lesson::kFirstVariant, lesson::kLastVariant);
  NumberEdit->setValue(defaults.number);
  NumberEdit->setAccessibleName(QStringLiteral("Номер варианта"));
  NumberEdit->setAccessibleDescription(range);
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
  setTabOrder(NoExchangeButton, OKBtn);
  setTabOrder(OKBtn, CancelBtn);
}

std::optional<lesson::VariantChoice> VariantDialog::ask(int n) {
  SizeLabel->setText(QStringLiteral("Число переменных: %1 (задаётся в главном окне).").arg(n));
  // The number is what the user came to type: the keyboard starts there, over the old one.
  onActivate = [this] {
    NumberEdit->setFocus();
    NumberEdit->selectAll();
  };
  if (showModal() != QDialog::Accepted) return std::nullopt;
  return lesson::VariantChoice{NumberEdit->value(), n, FractionsButton->isChecked(),
                               ExchangeButton->isChecked()};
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
        if (!choice) return;
        // A variant is square: as many equations as unknowns.
        form.lesson().takeVariant(choice->number, choice->fractions, choice->exchange);
        const std::string news = form.lesson().view().news.front();
        form.showTypedSystem();
        controls::announce(QString::fromStdString(news), form);
      },
      QKeySequence(Qt::CTRL | Qt::Key_N));
  return item;
}
