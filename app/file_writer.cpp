/*
 * Turns a failed open, a short write or a failed commit into one exception; uncommitted, QSaveFile
 * drops its temporary file.
 */
#include "app/file_writer.h"

#include <QSaveFile>

#include "numbers/error.h"

void writeWhole(const QString& path, const std::string& bytes, const QString& failure) {
  QSaveFile file(path);
  const auto size = static_cast<qint64>(bytes.size());
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), size) != size || !file.commit())
    throw numbers::Error(failure.toStdString());
}
