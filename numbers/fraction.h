#pragma once

// Exact numbers: fraction text "p/q" or "p", computed with integers of any size. Results that
// fit in signed 64 bits are exactly those of 64-bit arithmetic with the partial reduction by
// 2, 3 and 5; larger ones are divided by their greatest common divisor and kept whole.

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/decimal.h"

namespace numbers {

using Integer = mpz_class;

// Integer text: blanks, optional sign, decimal digits or a hex number after "$", "x", "X", "0x"
// or "0X"; nothing after the digits. Throws "'%s' is not a valid integer value".
std::int64_t ReadInt64(std::string_view text);  // within -2^63 .. 2^63-1
Integer ReadInteger(std::string_view text);     // any size
// The same readings without the failure: empty for every text that they reject.
std::optional<std::int64_t> TryReadInt64(std::string_view text);
std::optional<Integer> TryReadInteger(std::string_view text);

// Plain decimal integer text, "-" before a negative number.
std::string IntegerToStr(const Integer& value);

// Numerator before the first "/", denominator after it (1 when there is no slash). Integers of
// any size; the numerator is stored before the denominator is read.
void ParseFraction(std::string_view text, Integer& num, Integer& den);
// Whether ParseFraction reads text rather than failing.
bool IsFractionText(std::string_view text);

// Partial reduction: a divisible pair becomes (quotient, 1), otherwise common factors 2, 3, 5 are
// cancelled. "Division by zero" for a zero denominator.
void ReduceFraction(Integer& num, Integer& den);
// Lowest terms: both divided by their greatest common divisor, the denominator positive (the
// sign in the numerator), zero as 0/1. "Division by zero" for a zero denominator. Integers of
// any size, so no value overflows here (-2^63/-1 is 2^63/1).
void ReduceToLowest(Integer& num, Integer& den);

// a op b as a reduced pair; the outputs are written only on success.
void MulFraction(std::string_view a, std::string_view b, Integer& num, Integer& den);
void DivFraction(std::string_view a, std::string_view b, Integer& num, Integer& den);
void AddFraction(std::string_view a, std::string_view b, Integer& num, Integer& den);
void SubFraction(std::string_view a, std::string_view b, Integer& num, Integer& den);
// The same in lowest terms (ReduceToLowest), for the option that asks for them.
void MulFractionLowest(std::string_view a, std::string_view b, Integer& num, Integer& den);
void DivFractionLowest(std::string_view a, std::string_view b, Integer& num, Integer& den);
void AddFractionLowest(std::string_view a, std::string_view b, Integer& num, Integer& den);
void SubFractionLowest(std::string_view a, std::string_view b, Integer& num, Integer& den);

// Fraction text of a pair; both members negative are written positive; no reduction.
// "Division by zero" for a zero denominator.
std::string FractionToStr(const Integer& num, const Integer& den);

// The fraction text of what the user typed into an input cell (64-bit range for typed parts).
std::string DecimalToFraction(std::string_view text);

// Whether DecimalToFraction converts text rather than failing, by the same rules: for what is
// not an error of the program when it does not read, such as a student's typed answer.
bool IsTypedFraction(std::string_view text);

// The nearest extended value of an integer of any size, ties to even (exact within 64 bits);
// "Floating point overflow" beyond the extended range.
Extended ToExtended(const Integer& value);

}  // namespace numbers
