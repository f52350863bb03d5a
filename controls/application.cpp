#include "controls/application.h"

#include <QLibraryInfo>
#include <QLocale>

namespace controls {

namespace {

// Kept here rather than as the application's display name: Qt appends a display name to every
// window caption on some platforms, and our captions must read exactly as designed.
QString& storedTitle() {
  static QString title;
  return title;
}

}  // namespace

Application::Application(int& argc, char** argv) : app_(argc, argv) {
  // Russian, not the system locale's language: the window is Russian on every system. Without
  // the translations installed Qt's texts stay English, and the program works on.
  if (toolkitTexts_.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&toolkitTexts_);
}

void Application::setTitle(const QString& title) { storedTitle() = title; }

QString Application::title() { return storedTitle(); }

int Application::run() { return QApplication::exec(); }

}  // namespace controls
