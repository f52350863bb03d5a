// The yardstick of the start-up benchmark: an empty top-level window of the main window's client
// size, shown the same way, so that what gauss-stepper takes beyond it is the program's own cost.

#include <QApplication>
#include <QWidget>

#include "yardstick.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  showAtMainWindowSize(window);
  return QApplication::exec();
}
