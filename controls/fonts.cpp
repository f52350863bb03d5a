#include "controls/fonts.h"

#include <QStringList>

namespace controls {

QFont uiFont(int pixelHeight, bool bold) {
  QFont font;
  // The designed family first; where it is missing, Liberation Sans has the metrics of the
  // Windows sans serif and DejaVu Sans is on every Debian desktop.
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  // The character height in pixels: the em size, without the line's leading.
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

}  // namespace controls
