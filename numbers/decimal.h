#pragma once

// Approximate numbers: decimal text with a comma, read into 80-bit extended values
// (numbers/extended.h), and rounded back to text by RoundToStr.

#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/extended.h"

namespace numbers {

// Reads decimal text: blanks, optional sign, digits with at most one comma, optional exponent,
// blanks. The exact decimal value is rounded once to the nearest extended value, ties to even.
// Throws "'%s' is not a valid floating point value" naming the whole text.
Extended ReadDecimal(std::string_view text);

// Rounds value to digits (1..8) decimals by the two-stage rule and writes its decimal text;
// value is replaced by the value of that text (read as extended, then rounded to double).
void RoundToStr(double& value, std::string& text, std::uint8_t digits);

// The rounding variables every approximate computation goes through: the caller stores its
// result into RoundValue, calls RoundToStr(RoundValue, RoundText, Digits) and copies RoundText.
extern double RoundValue;
extern std::string RoundText;

}  // namespace numbers
