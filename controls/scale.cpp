/*
 * Turns geometry and fonts given at design size into what a window shows at its current scale.
 * placeControls walks a window's controls and has each rescale itself; placeControl takes one
 * control's Design, scales it by the factor of the ScaledWindow it sits in (1.0 in any other
 * window) and hands out the window's spare room by the anchors. Everything is computed from the
 * designed values, so rounding does not build up over repeated rescales.
 */
#include "controls/scale.h"

#include <algorithm>

namespace controls {

int scaledLength(int designed, qreal scale) { return qRound(designed * scale); }

// Rounds the edges, not the width, so neighbours that touch in the design still touch: at 1.5, x 3
// and width 3 give edges 5 and 9, and a control designed at x 6 starts at 9. A width rounded by
// itself would be 5 and overlap it.
QRect scaledRect(const QRect& designed, qreal scale) {
  const int left = scaledLength(designed.x(), scale);
  const int top = scaledLength(designed.y(), scale);
  return {left, top, scaledLength(designed.x() + designed.width(), scale) - left,
          scaledLength(designed.y() + designed.height(), scale) - top};
}

QSize scaledSize(const QSize& designed, qreal scale) {
  return {scaledLength(designed.width(), scale), scaledLength(designed.height(), scale)};
}

QFont scaledFont(const QFont& designed, qreal scale) {
  if (scale == 1.0) return designed;
  QFont font = designed;
  // A font sized in points reports a pixel size of -1, so each font keeps the unit it was designed
  // in.
  if (designed.pixelSize() > 0)
    font.setPixelSize(std::max(1, scaledLength(designed.pixelSize(), scale)));
  else if (designed.pointSizeF() > 0)
    font.setPointSizeF(designed.pointSizeF() * scale);
  return font;
}

const ScaledWindow* scaledWindowOf(const QWidget* control) {
  return control ? dynamic_cast<const ScaledWindow*>(control->window()) : nullptr;
}

// findChildren also descends into child dialogs; the window() test leaves their controls out.
void ScaledWindow::placeControls(QWidget& window) {
  for (QWidget* child : window.findChildren<QWidget*>())
    if (child->window() == &window)
      if (auto* control = dynamic_cast<PlacedControl*>(child)) control->rescale();
}

namespace {

// Along one axis: the room a window has beyond its designed size goes to a control by its
// anchors. Both edges: it grows; the far one: it moves; neither: it stays centred.
void anchor(int& start, int& length, int extra, bool nearEdge, bool farEdge) {
  if (extra <= 0) return;
  if (nearEdge && farEdge)
    length += extra;
  else if (farEdge)
    start += extra;
  else if (!nearEdge)
    start += extra / 2;
}

}  // namespace

void placeControl(QWidget& control, const Design& design) {
  const ScaledWindow* window = scaledWindowOf(&control);
  const qreal scale = window ? window->scaleFactor() : 1.0;
  if (design.fixedHeight >= 0) {
    const int top = design.hasPos ? design.pos.y() : 0;
    control.setFixedHeight(scaledLength(top + design.fixedHeight, scale) -
                           scaledLength(top, scale));
  }
  if (!design.hasPos && !design.hasSize) return;
  QRect rect = scaledRect(QRect(design.pos, design.size), scale);
  // The origin and the room are the window's: its own controls take them, and those inside a
  // group move with the group.
  if (window && control.parentWidget() == control.window()) {
    rect.translate(window->layoutOrigin());
    if (design.hasPos && design.hasSize) {
      int x = rect.x(), y = rect.y(), width = rect.width(), height = rect.height();
      anchor(x, width, window->extraRoom().width(), design.anchors & Qt::LeftEdge,
             design.anchors & Qt::RightEdge);
      anchor(y, height, window->extraRoom().height(), design.anchors & Qt::TopEdge,
             design.anchors & Qt::BottomEdge);
      rect = {x, y, width, height};
    }
  }
  if (design.ownWidth) rect.setWidth(control.width());
  // The height set above wins over the scaled one and over any stretch from the anchors.
  if (design.fixedHeight >= 0) rect.setHeight(control.height());
  if (design.hasPos && design.hasSize)
    control.setGeometry(rect);
  else if (design.hasPos)
    control.move(rect.topLeft());
  else
    control.resize(rect.size());
}

}  // namespace controls
