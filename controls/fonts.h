#pragma once

#include <QFont>

namespace controls {

// The window font at a character height given in pixels: the fonts the program carries in its
// folder where it has them (the Windows program), else the designed family, else a metric-alike
// sans serif installed with the program's dependencies.
QFont uiFont(int pixelHeight, bool bold = false);

}  // namespace controls
