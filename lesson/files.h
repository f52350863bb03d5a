#pragma once

// Files for the front ends without Qt: a system file read with a bound on what is read, and a
// text written whole or not at all. The window reads and writes through Qt (QFile, QSaveFile)
// with the same messages.
//
// Paths are UTF-8, as a terminal passes them on.

#include <string>

namespace lesson {

// The bytes of the system file at path, never more than kSystemFileMaxBytes plus one (which the
// format then refuses): the size is asked before anything is read, and only a regular file is
// opened, so that a pipe or a device cannot hold the program up. Throws numbers::Error:
//   "Файл «…» не найден", "«…» — это папка, а не файл", "«…» — не обычный файл",
//   "Файл «…» не удаётся прочитать: нет доступа", "Файл «…» не удаётся прочитать",
//   "Файл слишком большой: больше 1 МиБ (1048576 байт)"
std::string ReadSystemFileBytes(const std::string& path);

// Writes text to path whole or not at all: into a temporary file beside it («path.part»), renamed
// over it once every byte is written, so that a failure leaves an earlier file as it was. Throws
// numbers::Error with failure when the file cannot be written.
void WriteWhole(const std::string& path, const std::string& text, const std::string& failure);

}  // namespace lesson
