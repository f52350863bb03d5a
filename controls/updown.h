#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

#include "controls/scale.h"

namespace controls {

class UpDownAccessible;

// Vertical spin arrows bound to nothing: a position within [minimum, maximum], no wrap-around.
// The upper half is the up arrow, the lower half the down arrow, stepping again while held;
// Up/Down keys work while focused, and on the field that shows the number beside the arrows
// (setField). Disabled, it is greyed and takes no input.
// onClick runs only after a change made by the user: never for setPosition, never for an arrow
// pressed at its limit. Assistive tools see a spin box whose value is the position; a value or
// an increase/decrease they set counts as the user's.
class UpDown : public Placed<QWidget> {
  Q_OBJECT
 public:
  enum class Arrow { Up, Down };
  explicit UpDown(QWidget* parent);
  void setRange(int minimum, int maximum);
  int minimum() const;
  int maximum() const;
  void setPosition(int position);
  int position() const;
  std::function<void(Arrow)> onClick;
  // The field beside the arrows that shows the number: Up and Down pressed there turn the spin as
  // on the arrows themselves. The spin still writes nothing into it; its handler does.
  void setField(QWidget* field);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class UpDownAccessible;
  QRect arrowRect(Arrow arrow) const;
  void step(Arrow arrow);
  void release();  // ends a press: no more repeats, the arrow drawn raised again
  void positionChanged();
  bool stepByKey(
      const QKeyEvent& event);  // Up or Down: steps when enabled; false for any other key
  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
  int pressed_ = 0;  // 1 up, -1 down, 0 none: drawn sunken while held
  QTimer repeat_;    // steps again while an arrow is held
};

}  // namespace controls
