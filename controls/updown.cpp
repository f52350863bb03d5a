#include "controls/updown.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cstdlib>

#include "controls/handler.h"

namespace controls {

namespace {

// Held down, an arrow repeats after a pause, as spin arrows do.
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 100;

}  // namespace

// What a screen reader meets: a spin box with the position as its value. The widget alone would
// be an anonymous client area whose value only the field beside it shows.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit UpDownAccessible(UpDown* upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

  static QAccessibleInterface* create(const QString& className, QObject* object) {
    auto* upDown = qobject_cast<UpDown*>(object);
    if (!upDown || className != QLatin1String(UpDown::staticMetaObject.className())) return nullptr;
    return new UpDownAccessible(upDown);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QVariant currentValue() const override { return upDown()->position(); }
  QVariant minimumValue() const override { return upDown()->minimum(); }
  QVariant maximumValue() const override { return upDown()->maximum(); }
  QVariant minimumStepSize() const override { return 1; }

  // Arrow by arrow, each with its onClick, as if the user pressed them: the window's handler must
  // see every change, or the field beside the spin would show a stale number.
  void setCurrentValue(const QVariant& value) override {
    UpDown* spin = upDown();
    const int target = std::clamp(value.toInt(), spin->minimum(), spin->maximum());
    const UpDown::Arrow arrow = target > spin->position() ? UpDown::Arrow::Up : UpDown::Arrow::Down;
    // Bounded by the distance: a handler that moved the spin itself must not keep us stepping.
    for (int n = std::abs(target - spin->position()); n > 0 && spin->isEnabled(); --n)
      spin->step(arrow);
  }

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
  }

  void doAction(const QString& name) override {
    if (name == increaseAction() || name == decreaseAction()) {
      if (upDown()->isEnabled())
        upDown()->step(name == increaseAction() ? UpDown::Arrow::Up : UpDown::Arrow::Down);
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  UpDown* upDown() const { return static_cast<UpDown*>(widget()); }
};

UpDown::UpDown(QWidget* parent) : Placed(parent) {
  [[maybe_unused]] static const bool accessible =
      (QAccessible::installFactory(&UpDownAccessible::create), true);
  // Reached by Tab for the Up and Down keys; a click does not take the focus from the field
  // beside it.
  setFocusPolicy(Qt::TabFocus);
  repeat_.setSingleShot(true);
  connect(&repeat_, &QTimer::timeout, this, [this] {
    if (pressed_ == 0 || !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
      release();
      return;
    }
    step(pressed_ > 0 ? Arrow::Up : Arrow::Down);
    // Restarted only now: a handler that shows a modal box must not be stepped on behind it.
    if (pressed_ != 0) repeat_.start(kRepeatIntervalMs);
  });
}

void UpDown::setRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
  position_ = std::clamp(position_, minimum_, maximum_);
  update();
}

int UpDown::minimum() const { return minimum_; }

int UpDown::maximum() const { return maximum_; }

void UpDown::setPosition(int position) {
  // Code sets the position silently: onClick is the user's event only.
  const int clamped = std::clamp(position, minimum_, maximum_);
  if (clamped == position_) return;
  position_ = clamped;
  positionChanged();
}

int UpDown::position() const { return position_; }

QSize UpDown::sizeHint() const { return {17, 25}; }

QRect UpDown::arrowRect(Arrow arrow) const {
  const int upper = height() / 2;
  return arrow == Arrow::Up ? QRect(0, 0, width(), upper)
                            : QRect(0, upper, width(), height() - upper);
}

void UpDown::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (Arrow arrow : {Arrow::Up, Arrow::Down}) {
    QStyleOption option;
    option.initFrom(this);
    option.rect = arrowRect(arrow);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    const bool held = pressed_ == (arrow == Arrow::Up ? 1 : -1);
    option.state |= held ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
    // The arrow glyph sits in the middle of its half; the common style greys it when disabled.
    style()->drawPrimitive(
        arrow == Arrow::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &option,
        &painter, this);
  }
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

void UpDown::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  event->accept();
  const Arrow arrow =
      arrowRect(Arrow::Up).contains(event->position().toPoint()) ? Arrow::Up : Arrow::Down;
  pressed_ = arrow == Arrow::Up ? 1 : -1;
  update();
  step(arrow);
  if (pressed_ != 0) repeat_.start(kRepeatDelayMs);
}

void UpDown::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click has already stepped when it arrives as a press; where
  // the platform sends the double click instead of that press, it steps here.
  if (pressed_ == 0)
    mousePressEvent(event);
  else
    event->accept();
}

void UpDown::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  event->accept();
  release();
}

bool UpDown::stepByKey(const QKeyEvent& event) {
  if (event.key() != Qt::Key_Up && event.key() != Qt::Key_Down) return false;
  if (isEnabled()) step(event.key() == Qt::Key_Up ? Arrow::Up : Arrow::Down);
  return true;
}

void UpDown::keyPressEvent(QKeyEvent* event) {
  if (stepByKey(*event))
    event->accept();
  else
    QWidget::keyPressEvent(event);
}

void UpDown::setField(QWidget* field) { field->installEventFilter(this); }

// The read-only field has no use for Up and Down: without this they would only rise to the group
// box and do nothing.
bool UpDown::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && stepByKey(*static_cast<QKeyEvent*>(event))) return true;
  return QWidget::eventFilter(watched, event);
}

void UpDown::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::EnabledChange && !isEnabled()) release();
}

void UpDown::hideEvent(QHideEvent* event) {
  release();
  QWidget::hideEvent(event);
}

void UpDown::release() {
  repeat_.stop();
  if (pressed_ != 0) {
    pressed_ = 0;
    update();
  }
}

void UpDown::positionChanged() {
  update();
  // A screen reader announces the new value, whoever changed it.
  QAccessibleValueChangeEvent event(this, position_);
  QAccessible::updateAccessibility(&event);
}

void UpDown::step(Arrow arrow) {
  const int next = position_ + (arrow == Arrow::Up ? 1 : -1);
  // At a limit the arrow does nothing at all: no change, no event.
  if (next < minimum_ || next > maximum_) return;
  position_ = next;
  positionChanged();
  if (onClick) runHandler([this, arrow] { onClick(arrow); });
}

}  // namespace controls
