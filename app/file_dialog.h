#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The file dialogs of the program: Qt's own dialog rather than the platform's, so that it is the
// same dialog on Linux and on Windows, speaks Russian with Qt's texts, and tests can drive it.
// Each starts in the folder last used in this run (the user's documents at first); nothing is
// kept after the program ends.
namespace app {

// The chosen file, or an empty text when the user cancels. filters as QFileDialog takes them,
// ";;" between them.
QString askOpenPath(QWidget* parent, const QString& caption, const QString& filters);

struct SavePath {
  QString path;    // empty when the user cancelled
  QString filter;  // the name filter the user left chosen, one of those given
};

// The file to write. The dialog proposes suggestedName, asks before replacing an existing file,
// and adds defaultSuffix (when given) to a name without a suffix.
SavePath askSavePath(QWidget* parent, const QString& caption, const QStringList& filters,
                     const QString& suggestedName, const QString& defaultSuffix = {});

// A file reached another way (the command line, a drop) makes its folder the last used too.
void rememberFolderOf(const QString& path);
// The folder last used in this run; empty before the first.
QString lastUsedFolder();

}  // namespace app
