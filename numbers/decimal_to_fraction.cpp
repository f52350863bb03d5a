// DecimalToFraction: the fraction text of what the user typed into an input cell.
// Typed parts keep the 64-bit range of integer text. A text with a comma is read whole, both
// sides of a slash ("1,5/2" is three quarters, not three halves), and the part after a comma
// must be decimal digits only: blanks, signs or hex there would give values that approximate
// mode rejects.
//
// The conversion is written once, over a way of failing: DecimalToFraction throws the message of
// the first failure met, while IsTypedFraction only learns that there was one. So the check can
// never accept a text that the conversion rejects, or the other way round.

#include <algorithm>
#include <cstdint>
#include <optional>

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

// The failures of the conversion, each with its message.
struct Throw {
  [[noreturn]] void notInteger(std::string_view part) const { throwNotInteger(part); }
  [[noreturn]] void invalidOperation() const { throwInvalidOperation(); }
  [[noreturn]] void divisionByZero() const { throwDivisionByZero(); }
};

// The failures of the conversion, only noticed: the conversion then yields nothing.
struct Notice {
  void notInteger(std::string_view) const {}
  void invalidOperation() const {}
  void divisionByZero() const {}
};

bool AllDecimalDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

template <class Fail>
std::optional<Integer> TypedInteger(std::string_view text, const Fail& fail) {
  const std::optional<std::int64_t> value = TryReadInt64(text);
  if (!value) {
    fail.notInteger(text);
    return std::nullopt;
  }
  return FromInt64(*value);
}

// A pair that ReduceFraction and FractionToStr accept: its denominator is not zero.
template <class Fail>
bool NonZeroDenominator(const Integer& den, const Fail& fail) {
  if (den != 0) return true;
  fail.divisionByZero();
  return false;
}

// A text with a comma and no slash: I·D + F over D = 10^L, reduced, the sign taken from the
// text.
template <class Fail>
std::optional<Pair> CommaValue(std::string_view text, const Fail& fail) {
  const std::size_t comma = text.find(',');
  const std::string_view integer_part = text.substr(0, comma);
  const std::string_view fractional_part = text.substr(comma + 1);
  std::optional<Integer> integer = TypedInteger(integer_part, fail);  // read first
  if (!integer) return std::nullopt;
  if (!AllDecimalDigits(fractional_part)) {
    fail.notInteger(fractional_part);
    return std::nullopt;
  }
  const std::optional<Integer> fraction = TypedInteger(fractional_part, fail);
  if (!fraction) return std::nullopt;
  const std::size_t length = fractional_part.size();
  if (length >= 19) {  // 10^L would not fit
    fail.invalidOperation();
    return std::nullopt;
  }
  Integer den;
  mpz_ui_pow_ui(den.get_mpz_t(), 10, length);
  const std::size_t first = text.find_first_not_of(' ');
  const bool negative = first != std::string_view::npos && text[first] == '-';
  if (negative) *integer = -*integer;  // the magnitude of the integer part
  Integer num = *integer * den + *fraction;
  ReduceFraction(num, den);
  if (negative) num = -num;
  return Pair{std::move(num), std::move(den)};
}

// One side of a slash, converted as a slash-free typed text would be.
template <class Fail>
std::optional<Pair> TypedValue(std::string_view side, const Fail& fail) {
  if (side.find(',') != std::string_view::npos) return CommaValue(side, fail);
  std::optional<Integer> num = TypedInteger(side, fail);
  if (!num) return std::nullopt;
  return Pair{std::move(*num), Integer(1)};
}

// The pair whose FractionToStr is the fraction text of the typed text, or nothing after a
// failure.
template <class Fail>
std::optional<Pair> TypedFraction(std::string_view text, const Fail& fail) {
  const std::size_t slash = text.find('/');
  if (text.find(',') == std::string_view::npos) {
    // ParseFraction with typed (64-bit) integers, then FractionToStr: no reduction.
    if (slash == std::string_view::npos) return TypedValue(text, fail);
    std::optional<Integer> num = TypedInteger(text.substr(0, slash), fail);
    if (!num) return std::nullopt;
    std::optional<Integer> den = TypedInteger(text.substr(slash + 1), fail);
    if (!den || !NonZeroDenominator(*den, fail)) return std::nullopt;
    return Pair{std::move(*num), std::move(*den)};
  }
  if (slash == std::string_view::npos) return CommaValue(text, fail);
  const std::optional<Pair> dividend = TypedValue(text.substr(0, slash), fail);
  if (!dividend) return std::nullopt;
  const std::optional<Pair> divisor = TypedValue(text.substr(slash + 1), fail);
  if (!divisor) return std::nullopt;
  Integer num = dividend->num * divisor->den;
  Integer den = dividend->den * divisor->num;
  if (!NonZeroDenominator(den, fail)) return std::nullopt;
  ReduceFraction(num, den);
  return Pair{std::move(num), std::move(den)};
}

}  // namespace

std::string DecimalToFraction(std::string_view text) {
  const std::optional<Pair> value = TypedFraction(text, Throw{});
  return FractionToStr(value->num, value->den);  // Throw has ended the conversion otherwise
}

bool IsTypedFraction(std::string_view text) { return TypedFraction(text, Notice{}).has_value(); }

}  // namespace numbers
