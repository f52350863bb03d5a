#pragma once

// A window's scale at run time, for a projector: its controls are placed, sized and given their
// fonts in the pixels of the design (100 %), and stand at that times the window's scale. A
// control keeps what it was given, so the window's code places it in designed pixels whatever
// the scale is, and a change of scale places every control again. At 100 % a control is placed
// exactly as given.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <Qt>

namespace controls {

// The steps a window's scale goes through, in percent.
inline constexpr int kScaleSteps[] = {100, 125, 150, 175, 200, 250, 300};

// Designed pixels at a scale. A rectangle's edges are each rounded, so that controls that touch or
// overlap by a pixel at 100 % still do at any scale.
int scaledLength(int designed, qreal scale);
QRect scaledRect(const QRect& designed, qreal scale);
QSize scaledSize(const QSize& designed, qreal scale);
// The font at the scale: its pixel (or point) size times the scale; the same font at 1.
QFont scaledFont(const QFont& designed, qreal scale);

// A window whose controls are placed in designed pixels (Form, Dialog): its scale, its client
// size at 100 %, and the room its controls are placed in.
class ScaledWindow {
 public:
  virtual ~ScaledWindow() = default;
  int scalePercent() const { return percent_; }
  qreal scaleFactor() const { return percent_ / 100.0; }
  QSize designedClientSize() const { return designedClient_; }
  // Where the designed layout's top left corner stands in the client area: not the corner when
  // the window centres its layout (a maximised main window).
  QPoint layoutOrigin() const { return origin_; }
  // How much larger the client area is than the designed one at the scale, for the controls
  // anchored to its right or bottom edge (a resizable dialog); empty where the window centres.
  QSize extraRoom() const { return extra_; }

 protected:
  // Places every control of the window again, at the scale, origin and room set now.
  static void placeControls(QWidget& window);

  int percent_ = 100;
  QSize designedClient_;
  QPoint origin_;
  QSize extra_;
  QFont designedFont_;
  bool hasFont_ = false;
};

// The scaled window a control stands in; null when its window is of another kind.
const ScaledWindow* scaledWindowOf(const QWidget* control);

// What a control was given, in designed pixels.
struct Design {
  QPoint pos;
  QSize size{0, 0};
  bool hasPos = false;
  bool hasSize = false;
  int fixedHeight = -1;   // set by setFixedHeight
  bool ownWidth = false;  // the control sets its width itself (a label follows its caption)
  Qt::Edges anchors = Qt::LeftEdge | Qt::TopEdge;
  QFont font;
  bool hasFont = false;
};

// Places a control as its design says, at its window's scale.
void placeControl(QWidget& control, const Design& design);

class PlacedControl {
 public:
  virtual ~PlacedControl() = default;
  // Takes the window's scale again: the font, then the place.
  virtual void rescale() = 0;
};

// A control of ours on a Qt widget: the window's code places it, sizes it and sets its font in
// designed pixels through these, which hide the widget's own. Qt's own calls on the widget (and
// calls through a plain QWidget pointer) set the pixels as they are.
template <class Base>
class Placed : public Base, public PlacedControl {
 public:
  using Base::Base;

  void move(int x, int y) {
    design_.pos = {x, y};
    design_.hasPos = true;
    place();
  }
  void move(const QPoint& pos) { move(pos.x(), pos.y()); }
  void resize(int width, int height) {
    design_.size = {width, height};
    design_.hasSize = true;
    place();
  }
  void resize(const QSize& size) { resize(size.width(), size.height()); }
  void setGeometry(int x, int y, int width, int height) {
    design_.pos = {x, y};
    design_.size = {width, height};
    design_.hasPos = design_.hasSize = true;
    place();
  }
  void setGeometry(const QRect& rect) {
    setGeometry(rect.x(), rect.y(), rect.width(), rect.height());
  }
  void setFixedHeight(int height) {
    design_.fixedHeight = height;
    place();
  }
  void setFont(const QFont& font) {
    design_.font = font;
    design_.hasFont = true;
    Base::setFont(scaledFont(font, scale()));
  }
  // The edges of a resizable window the control keeps its distance to when the window is larger
  // than its client size: left and right, it grows with the window; neither, it stays centred.
  // Left and top unless set.
  void setAnchors(Qt::Edges edges) {
    design_.anchors = edges;
    place();
  }
  // The place and size as given, in designed pixels.
  QRect designedGeometry() const { return {design_.pos, design_.size}; }

  void rescale() override {
    if (design_.hasFont) Base::setFont(scaledFont(design_.font, scale()));
    place();
  }

 protected:
  qreal scale() const {
    const ScaledWindow* window = scaledWindowOf(this);
    return window ? window->scaleFactor() : 1.0;
  }
  void place() { placeControl(*this, design_); }
  Design design_;
};

}  // namespace controls
