// A yardstick for what the main window's text costs alone: its captions and the first grid's
// numbers in its three fonts, drawn by one widget of the window's size near where the controls
// show them, with the white of the grids and the log. Between it and the label window lies the
// price of more glyphs and two more fonts. No program that shows the window as it looks can pay
// less; what gauss-stepper costs beyond it is the price of its frames, bevels and controls.

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "controls/fonts.h"
#include "first_grid.h"
#include "yardstick.h"

namespace {

class TextWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(16, 32, 233, 121, Qt::white);
    painter.fillRect(80, 192, 425, 121, Qt::white);
    painter.fillRect(520, 28, 201, 269, Qt::white);
    painter.drawRect(8, 16, 505, 145);
    painter.drawRect(8, 176, 505, 153);

    painter.setFont(controls::uiFont(13));
    const auto text = [&painter](int x, int y, const QString& caption) {
      painter.drawText(x, y, caption);
    };
    text(16, 14, QStringLiteral("Первоначальные данные, заполните расширенную матрицу"));
    text(264, 56, QStringLiteral("Число переменных"));
    text(392, 54, QStringLiteral("4"));
    text(282, 78, QStringLiteral("Приближённое вычисление"));
    text(264, 104, QStringLiteral("Число знаков после запятой"));
    text(456, 102, QStringLiteral("5"));
    text(298, 146, QStringLiteral("Отмена"));
    text(396, 146, QStringLiteral("Начать"));
    text(16, 174, QStringLiteral("Текущий результат действий"));
    text(560, 20, QStringLiteral("Описание решения"));
    const QStringList numbers = firstGridNumbers();
    for (int i = 0; i < numbers.size(); ++i)
      painter.drawText(QRect(19 + i % 5 * 41, 33 + i / 5 * 19, 36, 18),
                       Qt::AlignLeft | Qt::AlignVCenter, numbers.at(i));

    painter.setFont(controls::uiFont(24, true));
    text(16, 250, QStringLiteral("~"));
    painter.setFont(controls::uiFont(19));
    text(530, 320, QStringLiteral("   Д а л е е   >>>"));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TextWindow window;
  showAtMainWindowSize(window);
  return QApplication::exec();
}
