#pragma once

#include <QStringList>

#include "lesson/sample_system.h"

// The numbers the main window's first grid shows when it opens, row by row.
inline QStringList firstGridNumbers() {
  QStringList numbers;
  for (const auto& row : kSampleSystem)
    for (const char* cell : row) numbers << QString::fromUtf8(cell);
  return numbers;
}
