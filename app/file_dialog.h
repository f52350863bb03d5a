#pragma once

#include <QString>

class QWidget;

// The file dialogs of the program: Qt's own dialog rather than the platform's, so that it is the
// same dialog on Linux and on Windows, speaks Russian with Qt's texts, and tests can drive it.
// Each starts in the folder last used in this run (the working folder at first); nothing is kept
// after the program ends. filters as QFileDialog takes them, ";;" between them.

// The chosen file, or an empty text when the user cancels.
QString askOpenPath(QWidget* parent, const QString& caption, const QString& filters);

// The chosen file to write, or an empty text when the user cancels. The dialog proposes
// suggestedName, asks before replacing an existing file, and adds ".txt" to a name without a
// suffix.
QString askSavePath(QWidget* parent, const QString& caption, const QString& filters,
                    const QString& suggestedName);

// A file reached another way (the command line, a drop) makes its folder the last used too.
void rememberFolderOf(const QString& path);
QString lastUsedFolder();
