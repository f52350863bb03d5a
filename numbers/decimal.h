#pragma once

// Approximate numbers: decimal text with a comma, read into 80-bit extended values, computed
// with explicit checks instead of hardware traps, and rounded back to text by RoundToStr.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace numbers {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "approximate arithmetic needs the 80-bit extended type with a 64-bit mantissa");

// Reads decimal text: blanks, optional sign, digits with at most one comma, optional exponent,
// blanks. The exact decimal value is rounded once to the nearest extended value, ties to even.
// Throws "'%s' is not a valid floating point value" naming the whole text.
Extended ReadDecimal(std::string_view text);

// Extended arithmetic with the errors of the floating-point environment checked explicitly:
// "Floating point overflow" for an infinite result of finite operands, "Floating point division
// by zero" for x/0 with x != 0, "Invalid floating point operation" for 0/0.
Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);

// Stores an extended value into a double, rounding to nearest; "Floating point overflow" when
// the rounded value lies beyond the double range.
void StoreDouble(double& target, Extended value);

// Rounds value to digits (1..8) decimals by the two-stage rule and writes its decimal text;
// value is replaced by the value of that text (read as extended, then rounded to double).
void RoundToStr(double& value, std::string& text, std::uint8_t digits);

// The rounding variables every approximate computation goes through: the caller stores its
// result into RoundValue, calls RoundToStr(RoundValue, RoundText, Digits) and copies RoundText.
extern double RoundValue;
extern std::string RoundText;

}  // namespace numbers
