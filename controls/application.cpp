#include "controls/application.h"

namespace controls {

namespace {

// Kept here rather than as the application's display name: Qt appends a display name to every
// window caption on some platforms, and our captions must read exactly as designed.
QString& storedTitle() {
  static QString title;
  return title;
}

}  // namespace

Application::Application(int& argc, char** argv) : app_(argc, argv) {}

void Application::setTitle(const QString& title) { storedTitle() = title; }

QString Application::title() { return storedTitle(); }

int Application::run() { return QApplication::exec(); }

}  // namespace controls
