#pragma once

// Approximate numbers: decimal text with a comma, read into 80-bit extended values
// (numbers/extended.h), and rounded back to text by RoundToStr.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/extended.h"

namespace numbers {

// Reads decimal text: blanks, optional sign, digits with at most one comma, optional exponent,
// blanks. The exact decimal value is rounded once to the nearest extended value, ties to even.
// Throws "'%s' is not a valid floating point value" naming the whole text.
Extended ReadDecimal(std::string_view text);

// The same reading without the failure: empty for every text that ReadDecimal rejects. For what
// is not an error of the program when it does not read, such as a student's typed answer.
std::optional<Extended> TryReadDecimal(std::string_view text);

// A value rounded for a cell: its decimal text, and the value of that text read as extended and
// rounded to the nearest double.
struct Rounded {
  std::string text;
  double value = 0;
};

// Writes value as decimal text with at most digits (1..8) decimals, in two stages:
// 1. its magnitude m is rounded, ties to even, to a multiple of 10^(e - 17), where e is 0 for m
//    below 10 and otherwise floor(k * log10 2) for the power of two 2^k <= m < 2^(k + 1),
//    plus 1 when m / 10^e is 16 or more: 17 decimals below 16, 18 or 19 significant digits
//    above, integer digits below that position written as 0;
// 2. that is cut after `digits` decimals, rounded half away from zero on the first digit cut off.
// The text has no trailing zeros after the comma, no comma without decimals, never "-0", never
// an exponent, and all integer digits. Fails with "Floating point overflow" for a value that is
// not finite.
Rounded RoundToStr(double value, std::uint8_t digits);

// What every approximate result goes through before it is written to a cell: stored into a
// double (failing with "Floating point overflow" beyond the double range), then RoundToStr.
Rounded RoundResult(const Extended& result, std::uint8_t digits);

}  // namespace numbers
