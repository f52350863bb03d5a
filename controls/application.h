#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>
#include <QWidget>

#include "controls/handler.h"

namespace controls {

// The application object: the title labels the task-bar button and captions the error box. Qt's
// own texts (the context menus of edits and scroll bars, standard buttons) speak Russian, as the
// whole window does, whatever the system's locale.
class Application {
 public:
  Application(int& argc, char** argv);
  static void setTitle(const QString& title);
  static QString title();
  int run();  // the message loop; returns when the main window is closed

  // Runs work once, as a handler, after the window's first paint has gone to the screen: for
  // what the window does not need in order to appear, so that it appears without waiting for it.
  // Nothing runs if the window is destroyed before it is painted.
  static void afterFirstPaint(QWidget& window, Handler work);

 private:
  QApplication app_;
  QTranslator toolkitTexts_;
};

}  // namespace controls
