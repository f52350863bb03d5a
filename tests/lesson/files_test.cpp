// The files of the front ends without Qt: a system file read with its bound, and a text written
// whole or not at all.

#include "lesson/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "lesson/system_file.h"
#include "testing/error_of.h"

namespace {

namespace fs = std::filesystem;
using testkit::ErrorOf;

// A folder of its own for each test, gone at the end.
class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / (std::string("files-test-") + test->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // ASCII names: a test builds them as narrow strings.
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  static void put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }

  fs::path dir_;
};

TEST_F(Files, ReadTheWholeFileUpToTheBound) {
  const std::string small = "1;2;3\r\n4;5;6\n";
  const std::string largest(lesson::kSystemFileMaxBytes, '7');
  for (const std::string& bytes : {small, largest}) {
    put(path("task.txt"), bytes);
    std::string read;
    ASSERT_EQ(ErrorOf([&] { read = lesson::ReadSystemFileBytes(path("task.txt")); }), "");
    EXPECT_EQ(read, bytes);
  }
}

// What is no system file is refused before a byte of it is read, with what it is.
TEST_F(Files, RefuseWhatIsNoSystemFile) {
  put(path("large.txt"), std::string(lesson::kSystemFileMaxBytes + 1, '7'));
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {path("missing.txt"), "Файл «" + path("missing.txt") + "» не найден"},
      {dir_.string(), "«" + dir_.string() + "» — это папка, а не файл"},
      {path("large.txt"), "Файл слишком большой: больше 1 МиБ (1048576 байт)"},
#ifndef _WIN32
      {"/dev/zero", "«/dev/zero» — не обычный файл"},
#endif
  };
  for (const auto& refused : cases) {
    SCOPED_TRACE(refused.path);
    EXPECT_EQ(ErrorOf([&] { lesson::ReadSystemFileBytes(refused.path); }), refused.message);
  }
}

TEST_F(Files, WriteANewFileAndReplaceAnOldOne) {
  const std::string target = path("system.txt");
  lesson::WriteWhole(target, "1\t2\t3\n", "failed");
  EXPECT_EQ(contents(target), "1\t2\t3\n");
  lesson::WriteWhole(target, "4\t5\t6\n7\t8\t9\n", "failed");
  EXPECT_EQ(contents(target), "4\t5\t6\n7\t8\t9\n");
  // Nothing left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// A write that fails throws the given message and leaves the old file as it was: here the
// temporary file beside the target cannot be made, a folder standing in its place; or there is
// no folder at all.
TEST_F(Files, AFailedWriteLeavesTheOldFileWhole) {
  const std::string target = path("system.txt");
  put(target, "old\n");
  fs::create_directory(target + ".part");
  EXPECT_EQ(ErrorOf([&] { lesson::WriteWhole(target, "new\n", "не записано"); }), "не записано");
  EXPECT_EQ(contents(target), "old\n");
  EXPECT_TRUE(fs::is_directory(target + ".part"));

  const std::string nowhere = path("missing/system.txt");
  EXPECT_EQ(ErrorOf([&] { lesson::WriteWhole(nowhere, "new\n", "не записано"); }), "не записано");
  EXPECT_FALSE(fs::exists(nowhere));

  // A folder as the target: written beside it, but never renamed over it.
  const std::string folder = path("folder");
  fs::create_directory(folder);
  EXPECT_EQ(ErrorOf([&] { lesson::WriteWhole(folder, "new\n", "не записано"); }), "не записано");
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_FALSE(fs::exists(folder + ".part"));
}

}  // namespace
