#pragma once

#include <QFont>

class QWidget;

namespace controls {

// The window font at a character height given in pixels: the font the program carries in its
// folder where it has one (the Windows program), else Liberation Sans, the metric-alike of the
// designed family installed with the program's dependencies; where that is missing, the system's
// nearest sans serif.
QFont uiFont(int pixelHeight, bool bold = false);

// While one lives, a font made without a font of its own (QFont()) is the font parent's children
// take; without a parent it changes nothing. Qt's line and text edits lay out their text once in
// such a font while it creates them, before they take their own: created under their window's
// font they load no other, and the application's default font waits until a menu or a message
// box shows it.
class ChildrenFontAsDefault {
 public:
  explicit ChildrenFontAsDefault(const QWidget* parent);
  ~ChildrenFontAsDefault();
  ChildrenFontAsDefault(const ChildrenFontAsDefault&) = delete;
  ChildrenFontAsDefault& operator=(const ChildrenFontAsDefault&) = delete;

 private:
  const bool changed_;
  const QFont saved_;
};

}  // namespace controls
