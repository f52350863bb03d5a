// Reading a link's fragment from arbitrary bytes: it never crashes, and either refuses with a
// message that says the link did not open, or gives options in the lesson's ranges and a system
// the lesson takes, its cells as typed cells are. What it gives is written as a link that opens
// the same again, and is written the same once more; only a link longer than its bound may not be
// written, with its own message.

#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "lesson/link.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view fragment = fuzz::AsText(data, size);
  lesson::LinkContent content;
  const std::string error = fuzz::ErrorOf([&] { content = lesson::ReadLink(fragment); });
  if (!error.empty()) {
    FUZZ_CHECK(error.starts_with("Ссылка не открыта. "));
    return 0;
  }
  const lesson::Options& options = content.options;
  FUZZ_CHECK(content.task == "gauss");
  FUZZ_CHECK(lesson::kDigitsRange.contains(options.digits));
  FUZZ_CHECK(lesson::kVariablesRange.contains(options.n));
  FUZZ_CHECK(lesson::kEquationsRange.contains(options.m));
  FUZZ_CHECK(options.anySystem || options.m == options.n);
  FUZZ_CHECK(content.rows.size() == static_cast<std::size_t>(options.m));
  for (const std::vector<std::string>& row : content.rows) {
    FUZZ_CHECK(row.size() == static_cast<std::size_t>(options.n) + 1);
    for (const std::string& cell : row) {
      FUZZ_CHECK(!lesson::FirstTextFault(cell) &&
                 cell.find_first_of(".\t\r\n") == std::string::npos);
      FUZZ_CHECK(cell.find("\u2212") == std::string::npos &&
                 cell.find("\u2013") == std::string::npos);
    }
  }

  std::string written;
  const std::string refusal =
      fuzz::ErrorOf([&] { written = lesson::WriteLink(options, content.rows); });
  if (!refusal.empty()) {
    FUZZ_CHECK(refusal.starts_with("Система не поместится в ссылку"));
    return 0;
  }
  FUZZ_CHECK(written.size() <= lesson::kMaxLinkChars);
  lesson::LinkContent back;
  FUZZ_CHECK(fuzz::ErrorOf([&] { back = lesson::ReadLink(written); }).empty());
  FUZZ_CHECK(back.task == content.task && back.rows == content.rows);
  FUZZ_CHECK(back.options.n == options.n && back.options.m == options.m &&
             back.options.anySystem == options.anySystem &&
             back.options.approximate == options.approximate &&
             back.options.digits == options.digits && back.options.selfCheck == options.selfCheck);
  FUZZ_CHECK(lesson::WriteLink(back.options, back.rows) == written);
  return 0;
}
