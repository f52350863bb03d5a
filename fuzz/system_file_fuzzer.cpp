// Reading a system file from arbitrary bytes: it never crashes, and either gives a system of 2 to
// 10 equations of n + 1 cells each, as typed cells that a line can carry, or refuses with a
// message. What it gives is written and read back to the same cells. Read as a system of any
// size, the same bytes give 1 to 10 equations of one size, 3 to 11 cells each, and any file the
// square reading takes comes out the same.

#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "lesson/system_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::AsText(data, size);
  lesson::SystemRows any;
  if (fuzz::ErrorOf([&] { any = lesson::ReadAnySystemFile(bytes); }).empty()) {
    FUZZ_CHECK(!any.empty() && any.size() <= 10);
    for (const std::vector<std::string>& row : any)
      FUZZ_CHECK(row.size() == any.front().size() && row.size() >= 3 && row.size() <= 11);
  }
  lesson::SystemRows rows;
  const std::string error = fuzz::ErrorOf([&] { rows = lesson::ReadSystemFile(bytes); });
  if (!error.empty()) return 0;
  FUZZ_CHECK(rows == any);
  FUZZ_CHECK(rows.size() >= 2 && rows.size() <= 10);
  for (const std::vector<std::string>& row : rows) {
    FUZZ_CHECK(row.size() == rows.size() + 1);
    // The key filter's point and minus signs never survive, nor does anything that separates
    // cells or lines.
    for (const std::string& cell : row) {
      FUZZ_CHECK(cell.find_first_of(".\t\r\n") == std::string::npos);
      FUZZ_CHECK(cell.find("\u2212") == std::string::npos &&
                 cell.find("\u2013") == std::string::npos);
    }
  }
  // Written, the rows take no more room than the file did, but for a last line end it lacked and
  // a byte order mark before a first cell that begins with U+FEFF where the file had a blank line
  // (3 bytes at most in all): only a file near the largest size could come back too large.
  if (size + 3 > lesson::kSystemFileMaxBytes) return 0;
  std::string text;
  FUZZ_CHECK(fuzz::ErrorOf([&] { text = lesson::WriteSystemFile(rows); }).empty());
  FUZZ_CHECK(text.size() <= size + 3);
  lesson::SystemRows back;
  FUZZ_CHECK(fuzz::ErrorOf([&] { back = lesson::ReadSystemFile(text); }).empty());
  FUZZ_CHECK(back == rows);
  return 0;
}
