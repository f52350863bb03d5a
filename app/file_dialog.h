#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Qt's own file dialog rather than the system's: the same dialog, in Russian, on Linux and on
// Windows, and one a test can fill in. Every dialog of a run starts in the folder last used.
namespace app {

struct SavePath {
  QString path;    // empty when the user cancelled
  QString filter;  // the name filter the user left chosen, one of the filters given
};

SavePath askSavePath(QWidget* parent, const QString& caption, const QStringList& filters,
                     const QString& suggestedName);

// The folder the next dialog opens in: the last one a file was chosen in during this run, else
// the user's documents.
QString lastFolder();
void rememberFolder(const QString& filePath);

}  // namespace app
