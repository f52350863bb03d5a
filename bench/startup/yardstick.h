#pragma once

#include <QWidget>

// Every start-up yardstick shows its window at the main window's client size, as gauss-stepper
// shows its own, so that what their counts differ by is what the windows hold.
inline void showAtMainWindowSize(QWidget& window) {
  window.resize(728, 335);
  window.show();
}
