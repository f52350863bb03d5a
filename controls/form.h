#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPushButton>
#include <QWidget>

#include "controls/handler.h"

namespace controls {

// A top-level window with a fixed layout of child controls placed by pixel position: client
// size, background colour, font, caption; sizeable, minimise box but no maximise box, no scroll
// bars of its own. Centred on the desktop when shown with showCentered().
class Form : public QWidget {
  Q_OBJECT
 public:
  explicit Form(QWidget* parent = nullptr);
  void setCaption(const QString& caption);
  QString caption() const;
  void setClientSize(int width, int height);
  void setColor(const QColor& color);
  void setFormFont(const QFont& font);
  void showCentered();
};

// A modal dialog: fixed border with a close box only, client size, colour, font, caption,
// centred each time it is shown. onActivate runs each time showModal() shows it (not when the
// user merely switches back to the program). Enter presses the default button unless the focused
// control uses Enter itself; Escape does not close the dialog.
class Dialog : public QDialog {
  Q_OBJECT
 public:
  explicit Dialog(QWidget* parent = nullptr);
  void setCaption(const QString& caption);
  void setClientSize(int width, int height);
  void setColor(const QColor& color);
  void setFormFont(const QFont& font);
  // Shows the dialog modally; returns QDialog::Accepted (OK) or Rejected (close box).
  int showModal();
  Handler onActivate;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace controls
