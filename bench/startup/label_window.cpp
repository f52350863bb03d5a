// The second yardstick of the start-up benchmark: a window of the main window's client size
// holding one label of Russian text, shown the same way. Beyond the empty window it pays for what
// any window with text pays: the font configuration, a font loaded and Cyrillic glyphs drawn.

#include <QApplication>
#include <QLabel>

#include "yardstick.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("Решение системы уравнений методом Гаусса"));
  showAtMainWindowSize(window);
  return QApplication::exec();
}
