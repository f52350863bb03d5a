/*
 * Reads a bounded file into memory and replaces a file by way of a temporary one, both turning
 * failures into numbers::Error and both passing their UTF-8 names through pathOf first.
 */
#include "lesson/files.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "lesson/system_file.h"
#include "numbers/error.h"

namespace lesson {

namespace {

namespace fs = std::filesystem;

// The path of a UTF-8 name on every system: Windows would read a narrow string in its code page.
fs::path pathOf(const std::string& name) {
  return fs::path(std::u8string(name.begin(), name.end()));
}

}  // namespace

std::string ReadSystemFileBytes(const std::string& path) {
  const fs::path file = pathOf(path);
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  // A status that cannot be determined also counts as not existing, so it ends in this message
  // too.
  if (!fs::exists(status)) throw numbers::Error("Файл «" + path + "» не найден");
  if (fs::is_directory(status)) throw numbers::Error("«" + path + "» — это папка, а не файл");
  if (!fs::is_regular_file(status)) throw numbers::Error("«" + path + "» — не обычный файл");
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw numbers::Error("Файл «" + path + "» не удаётся прочитать: нет доступа");
  // When file_size fails it returns the largest uintmax_t, which is refused here as well.
  if (fs::file_size(file, error) > kSystemFileMaxBytes) ThrowSystemFileTooLarge();
  // One byte over the bound, should the file have grown since it was asked.
  std::string bytes(kSystemFileMaxBytes + 1, '\0');
  stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Reaching the end early sets eofbit and failbit, as for any file within the bound, so only
  // badbit means failure.
  if (stream.bad()) throw numbers::Error("Файл «" + path + "» не удаётся прочитать");
  bytes.resize(static_cast<std::size_t>(stream.gcount()));
  return bytes;
}

void WriteWhole(const std::string& path, const std::string& text, const std::string& failure) {
  const fs::path target = pathOf(path);
  fs::path temporary = target;
  temporary += ".part";
  std::error_code error;
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) throw numbers::Error(failure);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a full disk may show only in the check after it.
    file.close();
    if (!file) {
      fs::remove(temporary, error);
      throw numbers::Error(failure);
    }
  }
  fs::rename(temporary, target, error);
  if (error) {
    fs::remove(temporary, error);
    throw numbers::Error(failure);
  }
}

}  // namespace lesson
