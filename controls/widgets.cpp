#include "controls/widgets.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <utility>

namespace controls {

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  // Enter presses the focused button, in a window as in a dialog.
  setAutoDefault(true);
  connect(this, &QPushButton::clicked, this, [this] {
    runHandler(onClick);
    passFocusOn();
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
