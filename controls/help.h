#pragma once

#include <QString>
#include <QUrl>
#include <functional>

#include "controls/handler.h"

namespace controls {

// F1 (or a keyboard's Help key) in any window of the program, dialogs, message boxes and open
// menus included, runs help as a handler, so that a failure is shown as every failure is. Only
// one help: setting it again replaces the last.
void setHelpKey(Handler help);

// Opens a file of this computer with the program the system opens such files with: a web page
// in the browser. Throws when the system has none or refuses.
void openLocalFile(const QString& path);

// What openLocalFile hands its file URL to; true when the system took it. Tests put a recorder
// here instead of starting a browser. An empty opener restores the system's.
using UrlOpener = std::function<bool(const QUrl& url)>;
void setUrlOpener(UrlOpener opener);

}  // namespace controls
