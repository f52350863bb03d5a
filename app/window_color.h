#pragma once

#include <QColor>

// The background of both windows: the enlarged result window wears the main window's green.
inline const QColor kWindowGreen(192, 220, 192);
