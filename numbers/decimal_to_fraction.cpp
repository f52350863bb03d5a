// DecimalToFraction: the fraction text of what the user typed into an input cell.
// Typed parts keep the 64-bit range of integer text. A text with a comma is read whole, both
// sides of a slash ("1,5/2" is three quarters, not three halves), and the part after a comma
// must be decimal digits only: blanks, signs or hex there would give values that approximate
// mode rejects.

#include <algorithm>
#include <cstdint>

#include "numbers/error.h"
#include "numbers/fraction.h"
#include "numbers/int64.h"

namespace numbers {

namespace {

using detail::FromInt64;

struct Pair {
  Integer num;
  Integer den;
};

bool AllDecimalDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A text with a comma and no slash: I·D + F over D = 10^L, reduced, the sign taken from the
// text.
Pair CommaValue(std::string_view text) {
  const std::size_t comma = text.find(',');
  const std::string_view integer_part = text.substr(0, comma);
  const std::string_view fractional_part = text.substr(comma + 1);
  Integer integer = FromInt64(ReadInt64(integer_part));  // read first
  if (!AllDecimalDigits(fractional_part)) throwNotInteger(fractional_part);
  const Integer fraction = FromInt64(ReadInt64(fractional_part));
  const std::size_t length = fractional_part.size();
  if (length >= 19) throwInvalidOperation();  // 10^L would not fit
  Integer den;
  mpz_ui_pow_ui(den.get_mpz_t(), 10, length);
  const std::size_t first = text.find_first_not_of(' ');
  const bool negative = first != std::string_view::npos && text[first] == '-';
  if (negative) integer = -integer;  // the magnitude of the integer part
  Integer num = integer * den + fraction;
  ReduceFraction(num, den);
  if (negative) num = -num;
  return {std::move(num), std::move(den)};
}

// One side of a slash, converted as a slash-free typed text would be.
Pair TypedValue(std::string_view side) {
  if (side.find(',') != std::string_view::npos) return CommaValue(side);
  return {FromInt64(ReadInt64(side)), Integer(1)};
}

}  // namespace

std::string DecimalToFraction(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (text.find(',') == std::string_view::npos) {
    // ParseFraction with typed (64-bit) integers, then FractionToStr: no reduction.
    if (slash == std::string_view::npos)
      return FractionToStr(FromInt64(ReadInt64(text)), Integer(1));
    const Integer num = FromInt64(ReadInt64(text.substr(0, slash)));
    const Integer den = FromInt64(ReadInt64(text.substr(slash + 1)));
    return FractionToStr(num, den);
  }
  if (slash == std::string_view::npos) {
    const Pair value = CommaValue(text);
    return FractionToStr(value.num, value.den);
  }
  const Pair dividend = TypedValue(text.substr(0, slash));
  const Pair divisor = TypedValue(text.substr(slash + 1));
  Integer num = dividend.num * divisor.den;
  Integer den = dividend.den * divisor.num;
  ReduceFraction(num, den);
  return FractionToStr(num, den);
}

}  // namespace numbers
