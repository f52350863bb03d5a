#include "app/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace app {

namespace {
// Only for this run: the program keeps no settings.
QString& folder() {
  static QString last;
  return last;
}
}  // namespace

QString lastFolder() {
  if (!folder().isEmpty()) return folder();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(documents).exists() ? documents : QDir::homePath();
}

void rememberFolder(const QString& filePath) { folder() = QFileInfo(filePath).absolutePath(); }

SavePath askSavePath(QWidget* parent, const QString& caption, const QStringList& filters,
                     const QString& suggestedName) {
  QFileDialog dialog(parent, caption, lastFolder());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  dialog.selectFile(suggestedName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const SavePath chosen{dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
  rememberFolder(chosen.path);
  return chosen;
}

}  // namespace app
