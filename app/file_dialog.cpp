#include "app/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

QString& lastFolder() {
  static QString folder;
  return folder;
}

QString askPath(QFileDialog& dialog) {
  // Qt's dialog even where the platform has its own: see the header.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QString path = dialog.selectedFiles().value(0);
  if (!path.isEmpty()) rememberFolderOf(path);
  return path;
}

}  // namespace

QString askOpenPath(QWidget* parent, const QString& caption, const QString& filters) {
  QFileDialog dialog(parent, caption, lastFolder(), filters);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return askPath(dialog);
}

QString askSavePath(QWidget* parent, const QString& caption, const QString& filters,
                    const QString& suggestedName) {
  QFileDialog dialog(parent, caption, lastFolder(), filters);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  dialog.selectFile(suggestedName);
  return askPath(dialog);
}

void rememberFolderOf(const QString& path) { lastFolder() = QFileInfo(path).absolutePath(); }

QString lastUsedFolder() { return lastFolder(); }
