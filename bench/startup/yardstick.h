#pragma once

#include <QStringList>
#include <QWidget>

// Every start-up yardstick shows its window at the main window's client size, as gauss-stepper
// shows its own, so that what their counts differ by is what the windows hold.
inline void showAtMainWindowSize(QWidget& window) {
  window.resize(728, 335);
  window.show();
}

// The numbers the main window's first grid shows when it opens, row by row.
inline QStringList firstGridNumbers() {
  return {QStringLiteral("35,8"),  QStringLiteral("2,1"),  QStringLiteral("-34,5"),
          QStringLiteral("-11,8"), QStringLiteral("0,5"),  QStringLiteral("27,1"),
          QStringLiteral("-7,5"),  QStringLiteral("11,7"), QStringLiteral("-23,5"),
          QStringLiteral("12,8"),  QStringLiteral("11,7"), QStringLiteral("1,8"),
          QStringLiteral("6,5"),   QStringLiteral("7,1"),  QStringLiteral("1,7"),
          QStringLiteral("6,3"),   QStringLiteral("10"),   QStringLiteral("7,1"),
          QStringLiteral("3,4"),   QStringLiteral("20,8")};
}
