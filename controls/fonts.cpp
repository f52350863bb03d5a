#include "controls/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <QWidget>

namespace controls {

namespace {

// A program folder may carry the window fonts in fonts/ beside the executable: Windows has no
// Liberation Sans, so the Windows program brings its own. They are loaded once, as application
// fonts of this process, and their family is the window font: the captions are laid out for its
// metrics, and the bitmap sans serif Windows has under the designed name lacks Cyrillic on most
// systems. On Linux the folder does not exist and the system's fonts serve.
const QStringList& programFontFamilies() {
  static const QStringList families = [] {
    QStringList found;
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& name :
         folder.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
      const int id = QFontDatabase::addApplicationFont(folder.filePath(name));
      for (const QString& family : QFontDatabase::applicationFontFamilies(id))
        if (!found.contains(family)) found.append(family);
    }
    return found;
  }();
  return families;
}

}  // namespace

QFont uiFont(int pixelHeight, bool bold) {
  // Liberation Sans, installed with the program (or carried by it), has the metrics of the Windows
  // sans serif that the captions are laid out for; the designed family is on no Linux system.
  // One family only: Qt takes every further family as a fallback, and fallbacks named beforehand
  // make it ask the system's font configuration at once, for each size, weight and script, for
  // its own list of fallbacks, a search through every installed font. With one family it asks
  // only when a character is missing, and where Liberation Sans is missing the configuration's
  // nearest sans serif serves (DejaVu Sans on Debian).
  const QStringList& carried = programFontFamilies();
  QFont font;
  font.setFamily(carried.isEmpty() ? QStringLiteral("Liberation Sans") : carried.first());
  font.setStyleHint(QFont::SansSerif);
  // The character height in pixels: the em size, without the line's leading.
  font.setPixelSize(pixelHeight);
  // Glyphs fitted to the pixel grid in height only, so that they keep the advance widths of the
  // font's design: every caption and every wrapped line of the log is as wide on every system.
  // Debian's font configuration asks for this already; full hinting (what Windows' renderers do
  // unless asked) rounds each advance to whole pixels and makes lines wider or narrower.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  font.setBold(bold);
  return font;
}

// Qt counts a default font set this way as the program's own from then on: where the desktop's
// font changes while the program runs, a message box made afterwards keeps the font the desktop had
// at start-up (the windows made before never followed such a change).
ChildrenFontAsDefault::ChildrenFontAsDefault(const QWidget* parent)
    : changed_(parent != nullptr), saved_(QGuiApplication::font()) {
  if (changed_) QGuiApplication::setFont(parent->font());
}

ChildrenFontAsDefault::~ChildrenFontAsDefault() {
  if (changed_) QGuiApplication::setFont(saved_);
}

}  // namespace controls
