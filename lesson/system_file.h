#pragma once

// A system of equations kept in a text file, as a teacher prepares it in an editor or a
// spreadsheet: one equation per line, its n coefficients and the right-hand side as the cells of
// the input grid.
//
// Reading. The bytes must be UTF-8 text (a byte order mark at the start is allowed and skipped)
// of at most kSystemFileMaxBytes. Lines end in LF, CR LF or a lone CR. A line that is empty or
// holds only blanks is skipped; every other line is an equation. A line holding a tab is split at
// its tabs, any other line at its ";" (the comma is the decimal separator), so each line chooses
// its separator on its own, and a ";" in a tab-separated line stays part of its cell. There must
// be 2 to 10 equations, each of n + 1 cells where n is their number. Each cell is taken as if
// typed into the input grid: "." becomes ",", the minus sign (U+2212) and the en dash "-", every
// other character stays, blanks included (the number reading accepts blanks around a number, and
// a cell keeps what the user typed). No quoting: a quote is a character of its cell.
//
// Every fault throws numbers::Error with a Russian message that names the line at fault (1-based,
// blank lines counted, as an editor numbers them) wherever one line is at fault:
//   "Файл слишком большой: больше 1 МиБ (1048576 байт)"
//   "Строка 3: текст не в кодировке UTF-8; сохраните файл в UTF-8"
//   "Строка 3: управляющий символ с кодом 0 — это не текстовый файл"  (every C0 control but tab,
//       CR and LF, DEL and the C1 controls: what binary files are full of and no text has)
//   "В файле нет ни одного уравнения: нужно от 2 до 10, по одному в строке"
//   "В файле одно уравнение (строка 3), а нужно от 2 до 10, по одному в строке"
//   "Строка 14: 11-е уравнение, а уравнений может быть не больше 10"
//   "Строка 2: в ней 3 ячейки, а нужно 5 (4 коэффициента и правая часть); ячейки разделяются
//       табуляцией или «;»"
// The first fault in the file's order wins among the text faults, which are looked for before the
// equations are counted.
//
// Writing. Each row becomes one line of its cells separated by tabs, ended by LF, in UTF-8
// without a byte order mark (but for a first cell that begins with U+FEFF, which would be taken
// for one): what reading takes back cell for cell (a cell holding "." comes back with ",", as if
// typed). A cell that a line of text cannot carry (a tab, a line end or another
// control character) throws, naming its place, and so does a text that reading would find too
// large:
//   "Строка 2, столбец 3: в ячейке управляющий символ, такую ячейку нельзя записать в файл"
//   "Система не поместится в файл: больше 1 МиБ (1048576 байт), такой файл не откроется"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// The largest system file read: ten equations of eleven cells leave room for cells of thousands
// of digits, and a bigger file is something else.
inline constexpr std::size_t kSystemFileMaxBytes = 1048576;

// The cell texts, row by row, each row n + 1 cells (UTF-8).
using SystemRows = std::vector<std::vector<std::string>>;

// The bytes of a system file as rows of cell texts; throws numbers::Error as described above.
SystemRows ReadSystemFile(std::string_view bytes);

// The same for a system of any size, as a lesson that examines every kind of system takes it:
// 1 to 10 equations, each of n + 1 cells, where n (2 to 10) is set by the first equation. Its
// own messages, besides the faults of the text and "…-е уравнение, а уравнений может быть не
// больше 10":
//   "В файле нет ни одного уравнения: нужно от 1 до 10, по одному в строке"
//   "Строка 1: в ней 2 ячейки, а нужно от 3 до 11 (от 2 до 10 коэффициентов и правая часть);
//       ячейки разделяются табуляцией или «;»"
//   "Строка 2: в ней 3 ячейки, а нужно 5 (4 коэффициента и правая часть); …", for a later line
//       whose cells differ from the first's
SystemRows ReadAnySystemFile(std::string_view bytes);

// The text of a system file holding the rows; throws numbers::Error for a cell it cannot carry.
std::string WriteSystemFile(const SystemRows& rows);

// What is wrong with a text at some byte, if anything: not UTF-8, or a control character that
// text files do not hold.
struct TextFault {
  std::size_t at = 0;  // the first byte of the faulty character
  bool notUtf8 = false;
  std::uint32_t control = 0;  // the control character's code, when notUtf8 is false
};

// The first fault of text, decoding UTF-8 strictly (no overlong forms, no surrogates, nothing
// beyond U+10FFFF, no sequence cut short); tab, CR and LF are the only control characters it
// lets pass, as a system file's separators. A typed cell is held to the same, and to no tab, CR
// or LF at all.
std::optional<TextFault> FirstTextFault(std::string_view text);

// The pieces of the reading above, for a file of another shape in the same syntax (a chain of
// matrices, lesson/solution_check.h). CheckedText: the bytes after the size, the byte order mark
// and the text faults, with the messages above; a view into bytes. ForEachLine: each line of
// text with its 1-based number, blank lines included, ended as above. CellsOfLine: a line's
// cells as reading takes them, each as if typed.
std::string_view CheckedText(std::string_view bytes);
void ForEachLine(std::string_view text,
                 const std::function<void(std::size_t number, std::string_view line)>& visit);
bool IsBlankLine(std::string_view line);
std::vector<std::string> CellsOfLine(std::string_view line);

// "Файл слишком большой: …", for a reader that knows a file's size before reading it.
[[noreturn]] void ThrowSystemFileTooLarge();

}  // namespace lesson
