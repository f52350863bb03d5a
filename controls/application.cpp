#include "controls/application.h"

#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <utility>

namespace controls {

namespace {

// Kept here rather than as the application's display name: Qt appends a display name to every
// window caption on some platforms, and our captions must read exactly as designed.
QString& storedTitle() {
  static QString title;
  return title;
}

// Waits for the first paint event of a window. The paint is part of a repaint that ends with the
// picture going to the screen, so the work is handed to the event loop, which runs it after
// that. A child of the window: it goes with the window, and the work with it.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget& window, Handler work) : QObject(&window), work_(std::move(work)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        runHandler(work_);
        deleteLater();
      });
    }
    return false;
  }

 private:
  Handler work_;
};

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

void Application::afterFirstPaint(QWidget& window, Handler work) {
  new FirstPaintWatch(window, std::move(work));
}

}  // namespace controls
