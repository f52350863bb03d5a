#pragma once

// How the program writes and reads its cells and names in text, wherever a text is made: the
// log, the self-check, the files, the handout, the input grid's keys.

#include <string>
#include <string_view>

namespace solver {

// The real minus sign (U+2212): what a formula set for reading shows, and what a student may
// type or paste for "-".
inline constexpr std::string_view kMinusSign = "\u2212";

// A typed text as a cell keeps it: the point is taken for the decimal comma, and the real minus
// sign (U+2212) and the en dash (U+2013) for "-", as the input grid's keys, a pasted block and a
// system file take them, so that a number copied from a handout goes back in; every other
// character stays.
std::string CellTextOfTyped(std::string_view typed);

// A cell as the log names it, 0-based column and row in: "[2 , 3]" for (1, 2).
std::string CellName(int col, int row);

// text for a box that wraps its lines: every cell name in it kept on one line, its blanks
// written as no-break spaces. A screen reader gets the text as it stands.
std::string KeepingCellNamesWhole(std::string_view text);

// text with every blank a no-break space: a formula ("rang A = 2", "4 − 3 = 1") that a box
// wrapping its lines keeps on one line.
std::string Unbroken(std::string_view text);

// Display width of UTF-8 text: one column a code point, which holds for the digits, letters,
// signs and subscripts a matrix shows.
std::size_t DisplayWidth(std::string_view text);

// text with every "-" written as the real minus sign.
std::string WithMinusSign(std::string_view text);

// text with every real minus sign written as "-".
std::string WithHyphenMinus(std::string_view text);

}  // namespace solver
