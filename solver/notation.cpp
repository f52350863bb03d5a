#include "solver/notation.h"

namespace solver {

std::string CellTextOfTyped(std::string_view typed) {
  std::string text(typed);
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

std::string CellName(int col, int row) {
  return "[" + std::to_string(col + 1) + " , " + std::to_string(row + 1) + "]";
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
