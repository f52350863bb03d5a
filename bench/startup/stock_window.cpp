// A yardstick for what the main window's controls cost in Qt itself: the same controls, captions,
// fonts and places, made of Qt's stock widgets with nothing of the program behind them, and shown
// as gauss-stepper shows its window (mapped first, its controls created after). Where
// gauss-stepper costs no more than this, what it pays beyond the label window is what Qt's widgets
// pay, not what the control layer adds.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>

#include "controls/fonts.h"
#include "yardstick.h"

namespace {

QTableWidget* grid(QWidget* parent, const QRect& place, int columnWidth) {
  auto* grid = new QTableWidget(4, 5, parent);
  grid->setGeometry(place);
  grid->horizontalHeader()->setDefaultSectionSize(columnWidth);
  grid->verticalHeader()->setDefaultSectionSize(18);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  return grid;
}

QSpinBox* spin(QWidget* parent, const QRect& place, int low, int high, int value) {
  auto* spin = new QSpinBox(parent);
  spin->setGeometry(place);
  spin->setRange(low, high);
  spin->setValue(value);
  return spin;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFont(controls::uiFont(13));
  showAtMainWindowSize(window);

  auto* input = new QGroupBox(
      QStringLiteral("Первоначальные данные, заполните расширенную матрицу"), &window);
  input->setGeometry(8, 8, 505, 153);
  grid(input, {8, 24, 233, 121}, 40);
  (new QLabel(QStringLiteral("Число переменных"), input))->move(256, 36);
  // Qt's own field with arrows stands for the program's edit and up-down pair.
  spin(input, {384, 32, 42, 25}, 2, 10, 4);
  auto* approximate = new QCheckBox(QStringLiteral("Приближённое вычисление"), input);
  approximate->setGeometry(256, 64, 209, 17);
  approximate->setChecked(true);
  (new QLabel(QStringLiteral("Число знаков после запятой"), input))->move(256, 84);
  spin(input, {448, 80, 42, 25}, 1, 8, 5);
  (new QPushButton(QStringLiteral("Отмена"), input))->setGeometry(278, 120, 75, 25);
  (new QPushButton(QStringLiteral("Начать"), input))->setGeometry(376, 120, 75, 25);

  auto* result = new QGroupBox(QStringLiteral("Текущий результат действий"), &window);
  result->setGeometry(8, 168, 505, 161);
  auto* sign = new QLabel(QStringLiteral("~"), result);
  sign->setFont(controls::uiFont(24, true));
  sign->move(8, 56);
  grid(result, {72, 24, 425, 121}, 80)->setEnabled(false);

  (new QLabel(QStringLiteral("Описание решения"), &window))->move(560, 8);
  (new QTextEdit(&window))->setGeometry(520, 28, 201, 269);
  auto* next = new QPushButton(QStringLiteral("   Д а л е е   >>>"), &window);
  next->setGeometry(520, 296, 201, 33);
  next->setFont(controls::uiFont(19));
  next->setEnabled(false);

  for (QWidget* parent : {static_cast<QWidget*>(&window), static_cast<QWidget*>(input),
                          static_cast<QWidget*>(result)})
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->show();
  return QApplication::exec();
}
