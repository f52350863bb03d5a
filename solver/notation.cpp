/*
 * Converts text between the forms in which it is typed, kept in cells, logged and shown. The
 * functions work from their arguments and a few constants alone, so they can be called in any
 * order. Text is walked byte by byte as UTF-8: a sign of several bytes is matched as a whole
 * sequence, and bytes that match nothing are copied as they are.
 */
#include "solver/notation.h"

namespace solver {

std::string CellTextOfTyped(std::string_view typed) {
  static constexpr std::string_view kEnDash = "\u2013";
  std::string text;
  text.reserve(typed.size());
  for (std::size_t i = 0; i < typed.size();) {
    const std::string_view rest = typed.substr(i);
    if (rest.starts_with(kMinusSign) || rest.starts_with(kEnDash)) {
      text += '-';
      i += kMinusSign.size();  // both are three bytes in UTF-8
    } else {
      text += typed[i] == '.' ? ',' : typed[i];
      ++i;
    }
  }
  return text;
}

// A cell's name is "[", digits, the separator, digits, "]"; only its separator has blanks.
namespace {
constexpr std::string_view kSeparator = " , ";
constexpr std::string_view kNoBreakSeparator = "\u00a0,\u00a0";
}  // namespace

std::string CellName(int col, int row) {
  return "[" + std::to_string(col + 1) + std::string(kSeparator) + std::to_string(row + 1) + "]";
}

std::string KeepingCellNamesWhole(std::string_view text) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A digit is required on both sides, so " , " elsewhere keeps its plain blanks; i > 0 guards
    // the look back, the length test the look ahead.
    if (text.substr(i, kSeparator.size()) == kSeparator && i > 0 && digit(text[i - 1]) &&
        i + kSeparator.size() < text.size() && digit(text[i + kSeparator.size()])) {
      shown += kNoBreakSeparator;
      // The loop's own ++i takes the last byte of the separator.
      i += kSeparator.size() - 1;
    } else {
      shown += text[i];
    }
  }
  return shown;
}

std::string Unbroken(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (c == ' ')
      kept += "\u00a0";
    else
      kept += c;
  }
  return kept;
}

std::size_t DisplayWidth(std::string_view text) {
  std::size_t columns = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "−2" is four bytes but two
  // columns.
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columns;
  return columns;
}

std::string WithMinusSign(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    if (c == '-')
      shown += kMinusSign;
    else
      shown += c;
  }
  return shown;
}

std::string WithHyphenMinus(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Near the end substr returns fewer bytes, which cannot equal the sign, so no separate length
    // check is needed.
    if (text.substr(i, kMinusSign.size()) == kMinusSign) {
      plain += '-';
      i += kMinusSign.size() - 1;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

}  // namespace solver
