#include "app/guide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "controls/help.h"
#include "numbers/error.h"

QString guidePath() {
  const QDir programFolder(QCoreApplication::applicationDirPath());
  const QString installed =
      QDir::cleanPath(programFolder.filePath(QStringLiteral(GAUSS_GUIDE_FROM_BINDIR)));
  if (QFileInfo(installed).isFile()) return installed;
  // Not installed: run from the build folder (scripts/run, the tests), which holds a copy of its
  // own. The build folder is the first one up with CMake's cache in it.
  QDir folder = programFolder;
  do {
    if (folder.exists(QStringLiteral("CMakeCache.txt")))
      return folder.filePath(QStringLiteral(GAUSS_GUIDE_IN_BUILD));
  } while (folder.cdUp());
  return installed;
}

void openGuide() { openGuideAt(guidePath()); }

void openGuideAt(const QString& path) {
  if (!QFileInfo(path).isFile())
    throw numbers::Error("Руководство не найдено: нет файла «" +
                         QDir::toNativeSeparators(path).toStdString() + "»");
  controls::openLocalFile(path);
}
