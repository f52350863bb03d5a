#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "controls/handler.h"
#include "controls/scale.h"

namespace controls {

// A top-level window with a fixed layout of child controls placed by pixel position: client
// size, background colour, font, caption; sizeable but never below its client size, minimise box
// but no maximise box, no scroll bars of its own. Centred on the desktop when shown with
// showCentered(). It scales at run time (ScaledWindow): the client size, its least size, the
// font and every control with it. Maximised all the same (by a window manager's key or menu), it
// takes the largest scale that fits and centres the layout; restored, it goes back to the scale
// it had.
class GroupBox;

class Form : public QWidget, public ScaledWindow {
  Q_OBJECT
 public:
  explicit Form(QWidget* parent = nullptr);
  // The group whose popup menu the Menu key and Shift+F10 open, on any control of the window
  // that has no context menu of its own.
  void setKeyboardMenu(GroupBox* group);

  // While one is held, a focused control that gets disabled keeps the focus instead of handing it
  // to the next control in the tab order: a button's handler runs under a hold, and the button
  // decides where the keyboard goes once the handler is done. So a screen reader hears of no
  // control the keyboard merely passes on the way.
  class FocusHold {
   public:
    explicit FocusHold(Form* form);
    ~FocusHold();
    FocusHold(const FocusHold&) = delete;
    FocusHold& operator=(const FocusHold&) = delete;

   private:
    QPointer<Form> form_;
  };
  void setCaption(const QString& caption);
  QString caption() const;
  // In designed pixels, as the controls are placed.
  void setClientSize(int width, int height);
  void setColor(const QColor& color);
  void setFormFont(const QFont& font);
  void showCentered();

  // The scale, a step of kScaleSteps, at most largestScale(). The window grows or shrinks about
  // its centre and stays within the screen's work area.
  void setScale(int percent);
  // The largest step at which the window fits the work area of its screen, frame included;
  // maximised, its client area.
  int largestScale() const;
  // The next step up (direction > 0) or down within 100 % .. largestScale(); the scale itself
  // where there is none.
  int nextScale(int direction) const;
  // Shows the controls created since the window was shown, as showing the window shows its
  // controls: all but those hidden on purpose. A window can so be shown before its controls are
  // created, which the window system maps meanwhile; nothing is painted before the event loop runs.
  void showNewControls();

  // A file dragged from a file manager opens wherever it is dropped on the window, also over the
  // log and the cell editor, which would otherwise take it as text. Only a drag of exactly one
  // local file is taken; any other drag goes on to the controls. The handler runs through
  // runHandler once the drop is over, so that an error box does not hold up the drag's source.
  void setFileDropHandler(std::function<void(const QString& path)> handler);

 signals:
  // After every change of the scale: the user's, and a maximised window's fitting.
  void scaleChanged(int percent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  bool maximised() const;
  void applyScale(int percent);
  // before: the client area's place and size, frame: the frame's, as they were.
  void resizeAboutCentre(const QSize& size, const QRect& before, const QRect& frame);
  // Maximised: the largest scale that fits, unless the user chose another since, and the layout
  // centred.
  void fitMaximised();
  bool centreLayout();  // true when the origin moved

  GroupBox* keyboardMenu_ = nullptr;
  bool wasMaximised_ = false;
  bool fitsMaximised_ = false;  // maximised and not scaled by the user since
  int scaleBeforeMaximised_ = 100;
  int focusHolds_ = 0;
  std::function<void(const QString& path)> onFileDropped_;
};

// A modal dialog: fixed border with a close box only (or sizeable, setResizable), client size,
// colour, font, caption, centred each time it is shown. It scales as a Form does, at the scale
// set or, where it follows its owner, at its owner window's scale each time it is shown. onActivate
// runs each time showModal() shows it (not when the user merely switches back to the program).
// Enter presses the default button unless the focused control uses Enter itself; Escape closes the
// dialog as the close box does.
class Dialog : public QDialog, public ScaledWindow {
  Q_OBJECT
 public:
  explicit Dialog(QWidget* parent = nullptr);
  void setCaption(const QString& caption);
  void setClientSize(int width, int height);
  // Sizeable: the client size is the least, and the room beyond it goes to the controls by their
  // anchors (Placed::setAnchors).
  void setResizable(bool resizable);
  void setScale(int percent);
  // Takes the scale of the window it belongs to (a Form) each time showModal() shows it.
  void setScaleFollowsOwner(bool follows);
  void setColor(const QColor& color);
  void setFormFont(const QFont& font);
  // Shows the dialog modally; returns QDialog::Accepted (OK) or Rejected (close box).
  int showModal();
  Handler onActivate;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void applyClientSize();
  bool resizable_ = false;
  bool followsOwner_ = false;
};

}  // namespace controls
