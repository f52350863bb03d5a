#pragma once

#include <QApplication>
#include <QString>

namespace controls {

// The application object: the title labels the task-bar button and captions the error box.
class Application {
 public:
  Application(int& argc, char** argv);
  static void setTitle(const QString& title);
  static QString title();
  int run();  // the message loop; returns when the main window is closed

 private:
  QApplication app_;
};

}  // namespace controls
