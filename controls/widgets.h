#pragma once

// The simple controls: buttons, check box, labels, read-only edits, group box with popup menu.
// Their events run through runHandler, and only on the user's action.

#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "controls/fonts.h"
#include "controls/handler.h"
#include "controls/scale.h"

namespace controls {

class Button : public Placed<QPushButton> {
  Q_OBJECT
 public:
  Button(const QString& caption, QWidget* parent);
  Handler onClick;
  // Where the keyboard goes on after a click, once its handler has run and any failure has been
  // shown: to the first of these controls that can take the focus (shown, enabled, focusable).
  // When none can, the focus stays where it is, or moves on in tab order off a control the click
  // disabled. A button that should keep the focus while it stays usable names itself first.
  void setFocusAfterClick(std::initializer_list<QWidget*> controls);
  // What a screen reader is told once a click is over, any failure shown and the keyboard moved
  // on (see announce); read at that moment. Empty: nothing.
  std::function<QString()> announcement;
  // Runs once a click's handler is over and any failure has been shown, before the keyboard
  // moves on, with the texts of the failures the click met; through runHandler.
  std::function<void(const QStringList& failures)> afterClick;

 private:
  void passFocusOn();
  QList<QPointer<QWidget>> focusAfterClick_;
};

// onClick runs when the user toggles the box (click or space), never when code sets the state.
class CheckBox : public Placed<QCheckBox> {
  Q_OBJECT
 public:
  CheckBox(const QString& caption, QWidget* parent);
  Handler onClick;
};

// A caption whose width follows its text and font (the height stays as placed). Plain text, drawn
// from the top left; a disabled label is greyed by the palette. Where a control stacked above it
// covers the rest of a long caption, the caption is cut there: the visible part ends in a mark,
// and hovering it shows the whole caption. A label hidden, or not shown yet in a window already
// shown, takes its width when it is shown.
class Label : public Placed<QLabel> {
  Q_OBJECT
 public:
  Label(const QString& caption, QWidget* parent);
  void setCaption(const QString& caption);
  QString caption() const;

  // The width of the part no sibling above covers, from the left.
  int uncoveredWidth() const;
  // The caption's width in designed pixels, for placing what follows it: at the window's scale
  // the caption is at most this wide times the scale.
  int designedWidth() const;

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool measuredLater() const;
  void fitWidth();
  bool captionCut() const;

  bool widthStale_ = false;  // the caption or the font changed while the label was not shown
};

class Edit : public Placed<QLineEdit> {
  Q_OBJECT
 public:
  Edit(const QString& text, QWidget* parent);  // read-only

 private:
  Edit(const QString& text, QWidget* parent, const ChildrenFontAsDefault&);
};

class PopupMenu : public QMenu {
  Q_OBJECT
 public:
  explicit PopupMenu(QWidget* parent);
  // An item; with a key, the key runs it from anywhere in the menu's window, and a greyed item's
  // key does nothing.
  QAction* addItem(const QString& caption, Handler onClick, const QKeySequence& key = {});
  // The same with several keys, the first shown in the menu.
  QAction* addItem(const QString& caption, Handler onClick, const QList<QKeySequence>& keys);
};

// The name under which QPixmap::load keeps the picture of a file in Qt's pixmap cache. Qt does not
// publish it; the tests hold it to Qt's own.
QString loadedPixmapKey(const QString& fileName);

// A right click anywhere inside the box, over disabled children too, opens its popup menu. For
// the keyboard the window opens it (Form::setKeyboardMenu), and a screen reader finds it as the
// box's action.
class GroupBox : public Placed<QGroupBox> {
  Q_OBJECT
 public:
  GroupBox(const QString& caption, QWidget* parent);
  void setPopupMenu(PopupMenu* menu);
  PopupMenu* popupMenu() const;
  // Opens the menu at the box's top left corner with its first item active, as a menu opened by
  // a key is; returns false when the box has no menu.
  bool openMenuByKeyboard();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  PopupMenu* menu_ = nullptr;
};

}  // namespace controls
