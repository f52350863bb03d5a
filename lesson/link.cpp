#include "lesson/link.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "lesson/tasks.h"
#include "numbers/error.h"
#include "solver/notation.h"

namespace lesson {

namespace {

// The keys in the order they are written; "v" comes first, "row" once for every equation.
constexpr const char* kKeys[] = {"v",      "task", "digits",    "exact",
                                 "lowest", "any",  "selfcheck", "row"};

constexpr char kNotOpened[] = "Ссылка не открыта. ";

[[noreturn]] void refuse(const std::string& reason) { throw numbers::Error(kNotOpened + reason); }

// A piece of the link as a message quotes it: as long as a message line can carry.
std::string shownPart(std::string_view raw) {
  constexpr std::size_t kLongest = 40;
  if (raw.size() <= kLongest) return "«" + std::string(raw) + "»";
  return "«" + std::string(raw.substr(0, kLongest)) + "…»";
}

// What stays as it is in a cell: the letters and digits, and the signs that a number holds and
// that neither separate the link's parts nor end a link where it is found in a text.
bool keptInLink(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return c == '-' || c == '.' || c == '_' || c == '~' || c == ',' || c == '/' || c == '+';
}

std::string encoded(const std::string& cell) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (const char c : cell) {
    const auto byte = static_cast<unsigned char>(c);
    if (keptInLink(byte)) {
      text += c;
    } else {
      text += '%';
      text += kHex[byte >> 4];
      text += kHex[byte & 15];
    }
  }
  return text;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The bytes of a piece of the link: each %XY is the byte XY, every other character itself (a
// browser leaves some as they were typed).
std::string decoded(std::string_view raw) {
  std::string bytes;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '%') {
      bytes += raw[i];
      continue;
    }
    const int high = i + 1 < raw.size() ? hexValue(raw[i + 1]) : -1;
    const int low = i + 2 < raw.size() ? hexValue(raw[i + 2]) : -1;
    if (high < 0 || low < 0)
      refuse("Неверный код " + shownPart(raw.substr(i, 3)) +
             ": после «%» нужны две шестнадцатеричные цифры");
    bytes += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return bytes;
}

// What a typed cell cannot hold, as a message says it: what a text file does not hold, and the
// separators of a file's cells and lines, which no key types into a cell.
std::optional<std::string> cellFault(std::string_view cell) {
  std::optional<TextFault> fault = FirstTextFault(cell);
  const std::size_t separator = cell.find_first_of("\t\r\n");
  if (separator != std::string_view::npos && (!fault || separator < fault->at))
    fault = TextFault{separator, false, static_cast<unsigned char>(cell[separator])};
  if (!fault) return std::nullopt;
  if (fault->notUtf8) return "текст не в кодировке UTF-8";
  return "управляющий символ с кодом " + std::to_string(fault->control);
}

std::string placeOf(std::size_t row, std::size_t col) {
  return "Строка " + std::to_string(row + 1) + ", столбец " + std::to_string(col + 1) + ": ";
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = text.find(separator, begin);
    parts.push_back(text.substr(begin, end == std::string_view::npos ? end : end - begin));
    if (end == std::string_view::npos) return parts;
    begin = end + 1;
  }
}

std::string knownKeys() {
  std::string text;
  const std::size_t count = std::size(kKeys);
  for (std::size_t i = 0; i < count; ++i)
    text += (i == 0 ? "" : i + 1 == count ? " и " : ", ") + std::string(kKeys[i]);
  return text;
}

std::string knownTasks() {
  std::string text;
  for (const TaskEntry& task : kTasks)
    text += (text.empty() ? "" : ", ") + shownPart(task.name) + " (" + task.title + ")";
  return text;
}

// One equation of the link: its cells as typed, each checked as a typed cell is.
std::vector<std::string> rowOf(std::string_view raw, std::size_t row) {
  std::vector<std::string> cells;
  for (const std::string_view part : split(raw, ';')) {
    const std::string cell = decoded(part);
    if (const std::optional<std::string> fault = cellFault(cell))
      refuse(placeOf(row, cells.size()) + *fault);
    CheckCellText(cell);
    cells.push_back(solver::CellTextOfTyped(cell));
  }
  return cells;
}

}  // namespace

std::string WriteLink(const Options& options, const SystemRows& rows) {
  std::string text = std::string("v=") + kLinkVersion + "&task=" + kTasks[0].name +
                     "&digits=" + std::to_string(options.digits);
  if (!options.approximate) text += "&exact";
  if (options.lowestTerms) text += "&lowest";
  if (options.anySystem) text += "&any";
  if (options.selfCheck) text += "&selfcheck";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    text += "&row=";
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      // What reading would refuse stays out of the link, which must open as it was made.
      if (const std::optional<std::string> fault = cellFault(rows[r][c]))
        throw numbers::Error(placeOf(r, c) + *fault + " — такую ячейку нельзя записать в ссылку");
      if (c > 0) text += ';';
      text += encoded(rows[r][c]);
    }
  }
  if (text.size() > kMaxLinkChars)
    throw numbers::Error("Система не поместится в ссылку: в ссылке было бы больше " +
                         std::to_string(kMaxLinkChars) + " знаков. Сохраните систему в файл");
  return text;
}

LinkContent ReadLink(std::string_view fragment) {
  if (fragment.starts_with('#')) fragment.remove_prefix(1);
  if (fragment.size() > kMaxLinkChars)
    refuse("В ней больше " + std::to_string(kMaxLinkChars) + " знаков после «#»");
  // Empty items, such as an "&" left at the end, stand for nothing.
  std::vector<std::string_view> items;
  for (const std::string_view item : split(fragment, '&'))
    if (!item.empty()) items.push_back(item);

  const std::string version = std::string("v=") + kLinkVersion;
  if (items.empty() || !items.front().starts_with("v="))
    refuse("Она не на систему: после «#» должно идти " + shownPart(version) +
           (items.empty() ? std::string() : ", а идёт " + shownPart(items.front())));
  if (items.front() != version)
    refuse("Её вид " + shownPart(items.front()) +
           " эта страница не знает: она читает ссылки вида " + shownPart(version));

  LinkContent content;
  std::vector<std::string_view> seen = {"v"};
  std::optional<std::string> digits;
  std::vector<std::string_view> rows;
  for (std::size_t i = 1; i < items.size(); ++i) {
    const std::string_view item = items[i];
    const std::size_t equals = item.find('=');
    const std::string_view key = item.substr(0, equals);
    const bool hasValue = equals != std::string_view::npos;
    const std::string_view value = hasValue ? item.substr(equals + 1) : std::string_view();
    const bool known = std::find(std::begin(kKeys), std::end(kKeys), key) != std::end(kKeys);
    if (!known) refuse("Непонятная часть " + shownPart(item) + ": страница знает " + knownKeys());
    if (key == "row") {
      if (!hasValue) refuse("У части «row» нет значения: нужно «row=…»");
      rows.push_back(value);
      continue;
    }
    if (std::find(seen.begin(), seen.end(), key) != seen.end())
      refuse("Часть " + shownPart(key) + " в ней дважды");
    seen.push_back(key);
    const bool flag = key == "exact" || key == "lowest" || key == "any" || key == "selfcheck";
    if (flag && hasValue)
      refuse("У части " + shownPart(key) + " не бывает значения: " + shownPart(item));
    if (!flag && !hasValue)
      refuse("У части " + shownPart(key) + " нет значения: нужно «" + std::string(key) + "=…»");
    if (key == "task") {
      const std::string task = decoded(value);
      const auto found = std::find_if(std::begin(kTasks), std::end(kTasks),
                                      [&](const TaskEntry& known) { return task == known.name; });
      if (found == std::end(kTasks))
        refuse("Задачи " + shownPart(value) + " эта страница не знает: есть только " +
               knownTasks());
      content.task = found->name;
    } else if (key == "digits") {
      digits = std::string(value);
    } else if (key == "exact") {
      content.options.approximate = false;
    } else if (key == "lowest") {
      content.options.lowestTerms = true;
    } else if (key == "any") {
      content.options.anySystem = true;
    } else if (key == "selfcheck") {
      content.options.selfCheck = true;
    }
  }

  // The digits as the lesson takes a typed number: the text quoted as it stands in the link.
  if (digits) {
    const std::string text = decoded(*digits);
    try {
      content.options.digits = WholeNumberOf(text, kDigitsRefusal, kDigitsRange);
      CheckRange(content.options.digits, kDigitsRange, kDigitsRefusal);
    } catch (const numbers::Error&) {
      refuse(RangeFailure(kDigitsRefusal, *digits, kDigitsRange));
    }
  }
  if (rows.empty()) refuse("В ней нет системы: нужна часть «row=…» на каждое уравнение");
  for (const std::string_view row : rows) content.rows.push_back(rowOf(row, content.rows.size()));
  try {
    CheckSystemShape(content.rows, content.options.anySystem);
  } catch (const numbers::Error& error) {
    refuse(error.what());
  }
  content.options.n = static_cast<int>(content.rows.front().size()) - 1;
  content.options.m = static_cast<int>(content.rows.size());
  return content;
}

}  // namespace lesson
