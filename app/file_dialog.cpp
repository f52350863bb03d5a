/*
 * Runs the modal open and save dialogs, which share one remembered folder. Each ask function sets
 * up a dialog at startFolder() and leaves running it to askPath, which stores the folder of an
 * accepted path, so the next dialog of either kind starts there. Cancelling leaves the remembered
 * folder as it was.
 */
#include "app/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace app {

namespace {

// Only for this run: the program keeps no settings.
QString& remembered() {
  static QString folder;
  return folder;
}

QString startFolder() {
  if (!remembered().isEmpty()) return remembered();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The platform can name a documents folder that does not exist on disk; the home folder stands
  // in then.
  return QDir(documents).exists() ? documents : QDir::homePath();
}

// Qt's dialog even where the platform has its own: see the header.
QString askPath(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QString path = dialog.selectedFiles().value(0);
  if (!path.isEmpty()) rememberFolderOf(path);
  return path;
}

}  // namespace

QString askOpenPath(QWidget* parent, const QString& caption, const QString& filters) {
  QFileDialog dialog(parent, caption, startFolder(), filters);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return askPath(dialog);
}

SavePath askSavePath(QWidget* parent, const QString& caption, const QStringList& filters,
                     const QString& suggestedName, const QString& defaultSuffix) {
  QFileDialog dialog(parent, caption, startFolder());
  dialog.setNameFilters(filters);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!defaultSuffix.isEmpty()) dialog.setDefaultSuffix(defaultSuffix);
  dialog.selectFile(suggestedName);
  SavePath chosen;
  chosen.path = askPath(dialog);
  // Read even after a cancel, so only an empty path tells the caller that nothing was chosen.
  chosen.filter = dialog.selectedNameFilter();
  return chosen;
}

// For "/a/b.txt" this keeps "/a"; a relative path is resolved against the current folder now, not
// when a dialog opens.
void rememberFolderOf(const QString& path) { remembered() = QFileInfo(path).absolutePath(); }

QString lastUsedFolder() { return remembered(); }

}  // namespace app
