#include "controls/help.h"

#include <QtGui/qtguiglobal.h>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPointer>
#include <stdexcept>
#include <utility>

#if QT_CONFIG(desktopservices)
#include <QDesktopServices>
#elif defined(Q_OS_WIN)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>
#endif

namespace controls {

namespace {

// One filter on the whole application rather than a shortcut per window: a shortcut of the main
// window is blocked while a modal dialog is up, and every dialog would need its own.
class HelpKey : public QObject {
 public:
  explicit HelpKey(QObject* application) : QObject(application) {
    application->installEventFilter(this);
  }
  Handler help;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A key reaches the window system's window first and then the widget with the focus; the
    // widget's turn is the one to take, and taking it stops the key there.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool helpKey = key->key() == Qt::Key_Help ||
                         (key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) ==
                                                          Qt::NoModifier);  // Shift+F1 is Qt's own
    if (!helpKey) return false;
    // A held key would open the browser again with every repeat.
    if (!key->isAutoRepeat()) runHandler(help);
    return true;
  }
};

QPointer<HelpKey>& installedKey() {
  static QPointer<HelpKey> key;
  return key;
}

UrlOpener& installedOpener() {
  static UrlOpener opener;
  return opener;
}

bool openWithSystem(const QUrl& url) {
#if QT_CONFIG(desktopservices)
  return QDesktopServices::openUrl(url);
#elif defined(Q_OS_WIN)
  // The Windows build of Qt leaves its desktop services out; the shell opens a file by its type.
  const QString path = QDir::toNativeSeparators(url.toLocalFile());
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, L"open", reinterpret_cast<const wchar_t*>(path.utf16()), nullptr,
                    nullptr, SW_SHOWNORMAL));
  return result > 32;  // its way of saying it started something
#else
  (void)url;
  return false;
#endif
}

}  // namespace

void setHelpKey(Handler help) {
  QPointer<HelpKey>& key = installedKey();
  if (!key) key = new HelpKey(QCoreApplication::instance());
  key->help = std::move(help);
}

void openLocalFile(const QString& path) {
  const QUrl url = QUrl::fromLocalFile(path);
  const UrlOpener& opener = installedOpener();
  if (!(opener ? opener(url) : openWithSystem(url)))
    throw std::runtime_error("Не удалось открыть «" + QDir::toNativeSeparators(path).toStdString() +
                             "»: в системе нет программы для просмотра таких файлов");
}

void setUrlOpener(UrlOpener opener) { installedOpener() = std::move(opener); }

}  // namespace controls
