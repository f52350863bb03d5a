#pragma once

// Internal to the numbers library: the value of a run of digits that has already been checked.

#include <gmpxx.h>

#include <string_view>

namespace numbers::detail {

// The value of digits, a non-empty run of digits of the base (10 or 16, letters in either case)
// that the caller has checked. Sub-quadratic in the length; never hands text to GMP's parsers.
mpz_class DigitsToInteger(std::string_view digits, unsigned base);

// The value of one digit character of base 10 or 16, or -1 when it is not one.
constexpr int DigitValue(char c, unsigned base) {
  if (c >= '0' && c <= '9') return c - '0';
  if (base == 16) {
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  }
  return -1;
}

// The start both number syntaxes share: any number of blanks (the space only), then an optional
// "+" or "-". Returns the position after them; negative tells whether the sign was "-".
constexpr std::size_t SkipBlanksAndSign(std::string_view text, bool& negative) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  return i;
}

}  // namespace numbers::detail
