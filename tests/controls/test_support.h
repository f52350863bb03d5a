#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

#include "controls/handler.h"
#include "controls/string_grid.h"

namespace controls_test {

// Collects what the failure wrapper would show, instead of a blocking box, while it lives.
class FailureLog {
 public:
  struct Failure {
    QString caption;
    QString text;
  };
  FailureLog();
  ~FailureLog();
  FailureLog(const FailureLog&) = delete;
  FailureLog& operator=(const FailureLog&) = delete;

  const std::vector<Failure>& failures() const { return failures_; }

 private:
  std::vector<Failure> failures_;
};

// Shows a top-level widget on the offscreen screen and makes it the active window, so that keys
// go where a user's focus would send them.
void showActive(QWidget* window);

// Mouse input through the window, as the platform delivers it: a double click arrives as press,
// release, double click, release, and a right click brings its context-menu event.
void doubleClick(QWidget* widget, QPoint pos);
void rightClick(QWidget* widget, QPoint pos);

// Types text key by key into whichever widget has the focus at each key, as a user does.
void typeIntoFocus(const QString& text);

// A disabled, read-only 5 x 4 grid with 80 x 18 cells, as the main window's working grid,
// placed at (left, top) in parent.
controls::StringGrid* makeWorkingGrid(QWidget* parent, int left, int top);

// The text of the tooltip on show, as the user reads it (its line breaks left out), and its
// window.
QString toolTipText();
QWidget* toolTipWidget();

// The colour of one pixel of the widget as drawn on screen.
QColor pixelAt(QWidget* widget, QPoint point);

}  // namespace controls_test
