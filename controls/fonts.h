#pragma once

#include <QFont>

namespace controls {

// The window font at a character height given in pixels: the font the program carries in its
// folder where it has one (the Windows program), else Liberation Sans, the metric-alike of the
// designed family installed with the program's dependencies; where that is missing, the system's
// nearest sans serif.
QFont uiFont(int pixelHeight, bool bold = false);

}  // namespace controls
