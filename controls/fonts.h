#pragma once

#include <QFont>

namespace controls {

// The window font at a character height given in pixels: the fonts the program carries in its
// folder where it has them (the Windows program), else Liberation Sans, the metric-alike of the
// designed family installed with the program's dependencies, else the designed family itself.
QFont uiFont(int pixelHeight, bool bold = false);

}  // namespace controls
