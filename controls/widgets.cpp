#include "controls/widgets.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <utility>

#include "controls/announcement.h"
#include "controls/cut_text.h"

namespace controls {

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  // Enter presses the focused button, in a window as in a dialog.
  setAutoDefault(true);
  connect(this, &QPushButton::clicked, this, [this] {
    runHandler(onClick);
    passFocusOn();
    if (announcement) announce(announcement());
  });
}

void Button::setFocusAfterClick(std::initializer_list<QWidget*> controls) {
  focusAfterClick_.clear();
  for (QWidget* control : controls) focusAfterClick_.append(control);
}

void Button::passFocusOn() {
  for (const QPointer<QWidget>& control : focusAfterClick_) {
    if (control && control->isVisibleTo(control->window()) && control->isEnabled() &&
        control->focusPolicy() != Qt::NoFocus) {
      control->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
  // clicked is the user's toggle (mouse or space); setChecked from code does not emit it.
  connect(this, &QCheckBox::clicked, this, [this] { runHandler(onClick); });
}

Label::Label(const QString& caption, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setText(caption);
  resize(sizeHint());
}

void Label::setCaption(const QString& caption) {
  setText(caption);
  fitWidth();
}

QString Label::caption() const { return text(); }

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitWidth();
}

int Label::uncoveredWidth() const {
  const QWidget* parent = parentWidget();
  if (!parent) return width();
  // Later children are stacked above earlier ones. A sibling above that spans the label's whole
  // height hides everything of it from its left edge on.
  const QRect mine = geometry();
  int uncovered = width();
  bool above = false;
  for (const QObject* child : parent->children()) {
    if (child == this) {
      above = true;
      continue;
    }
    const auto* sibling = qobject_cast<const QWidget*>(child);
    if (!above || !sibling || sibling->isWindow() || sibling->isHidden()) continue;
    const QRect other = sibling->geometry();
    if (other.top() <= mine.top() && other.bottom() >= mine.bottom() &&
        other.left() > mine.left() && other.left() <= mine.right())
      uncovered = std::min(uncovered, other.left() - mine.left());
  }
  return uncovered;
}

bool Label::captionCut() const { return isCut(fontMetrics(), text(), uncoveredWidth()); }

void Label::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!captionCut()) return;
  // The mark in the highlight colour, as in a grid's cut cell, at the edge of what shows.
  QPainter painter(this);
  const QRect visible(0, 0, uncoveredWidth(), height());
  drawCutMark(painter, visible, palette().color(QPalette::Active, QPalette::Highlight),
              palette().color(QPalette::Window));
}

bool Label::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    if (captionCut()) {
      const auto* help = static_cast<QHelpEvent*>(event);
      showWholeText(help->globalPos(), text(), this, QRect(0, 0, uncoveredWidth(), height()));
      event->accept();
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QLabel::event(event);
}

void Label::fitWidth() {
  // Only the width follows: the height stays where the window placed it.
  resize(sizeHint().width(), height());
}

Edit::Edit(const QString& text, QWidget* parent) : QLineEdit(text, parent) { setReadOnly(true); }

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent) {}

QAction* PopupMenu::addItem(const QString& caption, Handler onClick) {
  QAction* action = addAction(caption);
  connect(action, &QAction::triggered, this,
          [onClick = std::move(onClick)] { runHandler(onClick); });
  return action;
}

GroupBox::GroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void GroupBox::setPopupMenu(PopupMenu* menu) { menu_ = menu; }

PopupMenu* GroupBox::popupMenu() const { return menu_; }

// A right click on a child that does not use it itself comes here: Qt passes a context-menu
// event up from a disabled widget (the working grid and its viewport) and from a label.
void GroupBox::contextMenuEvent(QContextMenuEvent* event) {
  if (!menu_) {
    event->ignore();
    return;
  }
  // popup() rather than exec(): the menu runs in the program's own event loop, and its item
  // runs its handler after the menu has closed.
  menu_->popup(event->globalPos());
  event->accept();
}

}  // namespace controls
