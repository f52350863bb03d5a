#pragma once

#include <QFont>

namespace controls {

// The window font family at a character height given in pixels; falls back to a metric-alike
// sans serif installed with the program's dependencies.
QFont uiFont(int pixelHeight, bool bold = false);

}  // namespace controls
