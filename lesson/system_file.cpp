/*
 * Turns the bytes of a text file into rows of cell strings and rows back into text. Reading passes
 * through CheckedText, which tests the size, drops a byte order mark and refuses bad UTF-8 and
 * control characters; the lines that are not blank are then collected with their numbers, split by
 * CellsOfLine and counted against the expected width. Writing joins cells with tabs and refuses
 * content that reading would reject. No state is kept between calls, and a failed check throws
 * numbers::Error, so a caller gets a complete result or none.
 */
#include "lesson/system_file.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "lesson/russian.h"
#include "numbers/error.h"
#include "solver/limits.h"
#include "solver/notation.h"

namespace lesson {

namespace {

constexpr std::size_t kMinRows = solver::kMinVariables;
constexpr std::size_t kMaxEquations = solver::kMaxVariables;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Continuation bytes have the form 10xxxxxx, so only the top two bits are compared.
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Tab, CR and LF are the only controls a system file holds: they separate cells and lines.
bool isForeignControl(std::uint32_t code) {
  if (code == '\t' || code == '\r' || code == '\n') return false;
  return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

}  // namespace

// Decodes one code point at a time and stops at the first fault, whose offset is that of the
// sequence's lead byte, not of the byte that broke it. Empty text has no fault.
std::optional<TextFault> FirstTextFault(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    std::uint32_t code = 0;
    // The allowed range of the second byte narrows for the leads that could otherwise start an
    // overlong form, a surrogate or a code beyond U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead < 0x80) {
      length = 1;
      code = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0F;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      // Bytes 0x80 to 0xC1 and 0xF5 to 0xFF end here: a stray continuation, a lead that could only
      // begin an overlong form, or one beyond the Unicode range.
      return TextFault{i, true, 0};
    }
    // A sequence cut off by the end of the text is refused here, which also keeps byte(i + k)
    // below within bounds.
    if (text.size() - i < length) return TextFault{i, true, 0};
    for (std::size_t k = 1; k < length; ++k) {
      const unsigned char next = byte(i + k);
      if (!isContinuation(next) || (k == 1 && (next < low || next > high)))
        return TextFault{i, true, 0};
      // Each continuation byte adds six bits: for C3 A9 the lead gives 3, and (3 << 6) | 0x29 is
      // 0xE9.
      code = (code << 6) | (next & 0x3F);
    }
    // The test needs the decoded code: U+0085 is stored as C2 85, and a test of single bytes would
    // also hit continuation bytes of ordinary letters.
    if (isForeignControl(code)) return TextFault{i, false, code};
    i += length;
  }
  return std::nullopt;
}

namespace {

// The 1-based line of a byte: LF, CR LF and a lone CR each end a line.
std::size_t lineOf(std::string_view text, std::size_t at) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < at; ++i) {
    // The CR of a CR LF pair is skipped and its LF counted, so the pair adds one line. This
    // numbering has to agree with ForEachLine, since both feed the same kind of message.
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
      ++line;
  }
  return line;
}

std::string lineLabel(std::size_t line) { return "Строка " + std::to_string(line) + ": "; }

// The text must be the very view that FirstTextFault scanned, because fault.at is an offset into
// it.
[[noreturn]] void throwTextFault(std::string_view text, const TextFault& fault) {
  const std::string where = lineLabel(lineOf(text, fault.at));
  if (fault.notUtf8)
    throw numbers::Error(where + "текст не в кодировке UTF-8; сохраните файл в UTF-8");
  throw numbers::Error(where + "управляющий символ с кодом " + std::to_string(fault.control) +
                       " — это не текстовый файл");
}

// The text is a view into the caller's bytes, which must outlive it; the line number counts blank
// lines too, so messages match what an editor shows.
struct Equation {
  std::size_t line = 0;
  std::string_view text;
};

bool isBlank(std::string_view line) {
  // Only spaces make a line blank. A line holding a single tab counts as an equation and splits
  // into two cells.
  return line.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

void ForEachLine(std::string_view text,
                 const std::function<void(std::size_t number, std::string_view line)>& visit) {
  std::size_t line = 1;
  std::size_t begin = 0;
  while (begin <= text.size()) {
    const std::size_t end = text.find_first_of("\r\n", begin);
    visit(line,
          text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
    if (end == std::string_view::npos) break;
    // compare clips its range at the end of the text, so a lone CR there is simply unequal and
    // advances by one.
    begin = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    ++line;
  }
}

bool IsBlankLine(std::string_view line) { return isBlank(line); }

namespace {

// The lines that hold equations, each with its line number.
std::vector<Equation> equationLines(std::string_view text) {
  std::vector<Equation> equations;
  ForEachLine(text, [&](std::size_t line, std::string_view content) {
    if (isBlank(content)) return;
    // Tested before the push, so the error names the first line over the limit.
    if (equations.size() == kMaxEquations)
      throw numbers::Error(lineLabel(line) + std::to_string(kMaxEquations + 1) +
                           "-е уравнение, а уравнений может быть не больше " +
                           std::to_string(kMaxEquations));
    equations.push_back({line, content});
  });
  return equations;
}

// A cell as the input grid's key filter would have entered it, typed character by character.
std::string typed(std::string_view cell) { return solver::CellTextOfTyped(cell); }

}  // namespace

// One tab anywhere makes tab the separator for the whole line, and «;» then stays inside its cell:
// "1;2\t3" gives two pieces, "1;2" and "3". The result has at least one cell, and a trailing
// separator adds another.
std::vector<std::string> CellsOfLine(std::string_view line) {
  const char separator = line.find('\t') != std::string_view::npos ? '\t' : ';';
  std::vector<std::string> cells;
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = line.find(separator, begin);
    cells.push_back(typed(line.substr(begin, end == std::string_view::npos ? end : end - begin)));
    if (end == std::string_view::npos) return cells;
    begin = end + 1;
  }
}

void ThrowSystemFileTooLarge() {
  throw numbers::Error("Файл слишком большой: больше 1 МиБ (" +
                       std::to_string(kSystemFileMaxBytes) + " байт)");
}

namespace {

[[noreturn]] void throwCellCount(const Equation& equation, std::size_t cells, std::size_t n) {
  throw numbers::Error(lineLabel(equation.line) + "в ней " +
                       CountOf(cells, "ячейка", "ячейки", "ячеек") + ", а нужно " +
                       std::to_string(n + 1) + " (" +
                       CountOf(n, "коэффициент", "коэффициента", "коэффициентов") +
                       " и правая часть); ячейки разделяются табуляцией или «;»");
}

// The equation lines of a file whose text has passed the checks of its bytes.
std::vector<Equation> checkedEquations(std::string_view bytes) {
  return equationLines(CheckedText(bytes));
}

}  // namespace

// The size is tested first, so an oversized file is never scanned, and it includes the byte order
// mark. The result is a view into the caller's bytes.
std::string_view CheckedText(std::string_view bytes) {
  if (bytes.size() > kSystemFileMaxBytes) ThrowSystemFileTooLarge();
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  if (const std::optional<TextFault> fault = FirstTextFault(bytes)) throwTextFault(bytes, *fault);
  return bytes;
}

// Reads a square system: the number of equations fixes the width, so three equations need four
// cells each.
SystemRows ReadSystemFile(std::string_view bytes) {
  const std::vector<Equation> equations = checkedEquations(bytes);
  const std::string count =
      RangeText(solver::kMinVariables, solver::kMaxVariables) + ", по одному в строке";
  if (equations.empty()) throw numbers::Error("В файле нет ни одного уравнения: нужно " + count);
  if (equations.size() < kMinRows)
    throw numbers::Error("В файле одно уравнение (строка " + std::to_string(equations[0].line) +
                         "), а нужно " + count);

  const std::size_t n = equations.size();
  SystemRows rows;
  rows.reserve(n);
  for (const Equation& equation : equations) {
    std::vector<std::string> cells = CellsOfLine(equation.text);
    if (cells.size() != n + 1) throwCellCount(equation, cells.size(), n);
    rows.push_back(std::move(cells));
  }
  return rows;
}

// Unlike ReadSystemFile, the number of equations need not match the unknowns: the first line's
// width sets them, and a single equation is accepted.
SystemRows ReadAnySystemFile(std::string_view bytes) {
  const std::vector<Equation> equations = checkedEquations(bytes);
  if (equations.empty())
    throw numbers::Error("В файле нет ни одного уравнения: нужно " +
                         RangeText(solver::kMinRows, solver::kMaxRows) + ", по одному в строке");
  SystemRows rows;
  rows.reserve(equations.size());
  std::size_t n = 0;
  for (const Equation& equation : equations) {
    std::vector<std::string> cells = CellsOfLine(equation.text);
    if (rows.empty()) {
      // The first equation sets the number of unknowns.
      n = cells.size() - 1;
      // The subtraction above cannot wrap, as CellsOfLine returns at least one cell; a line
      // without separators gives n = 0 and is refused here.
      if (n < solver::kMinVariables || n > solver::kMaxVariables)
        throw numbers::Error(
            lineLabel(equation.line) + "в ней " +
            CountOf(cells.size(), "ячейка", "ячейки", "ячеек") + ", а нужно " +
            RangeText(solver::kMinVariables + 1, solver::kMaxColumns) + " (" +
            RangeText(solver::kMinVariables, solver::kMaxVariables) +
            " коэффициентов и правая часть); ячейки разделяются табуляцией или «;»");
    } else if (cells.size() != n + 1) {
      throwCellCount(equation, cells.size(), n);
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

std::string WriteSystemFile(const SystemRows& rows) {
  std::string text;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      // FirstTextFault lets tab, CR and LF through, so the check below looks for them separately;
      // inside a cell they would split it on reading.
      const std::string& cell = rows[r][c];
      // Reading must give the cell back: whatever it would refuse or take for a separator stays
      // out of the file.
      if (cell.find_first_of("\t\r\n") != std::string::npos || FirstTextFault(cell))
        throw numbers::Error("Строка " + std::to_string(r + 1) + ", столбец " +
                             std::to_string(c + 1) +
                             ": в ячейке управляющий символ, такую ячейку нельзя записать в файл");
      if (c > 0) text += '\t';
      text += cell;
    }
    text += '\n';
  }
  // Reading skips one byte order mark: a first cell that begins with U+FEFF keeps it behind one.
  if (text.starts_with(kByteOrderMark)) text.insert(0, kByteOrderMark);
  // Measured after the extra mark is added, since CheckedText counts it against the same limit.
  if (text.size() > kSystemFileMaxBytes)
    throw numbers::Error("Система не поместится в файл: больше 1 МиБ (" +
                         std::to_string(kSystemFileMaxBytes) + " байт), такой файл не откроется");
  return text;
}

}  // namespace lesson
