#pragma once

// Helpers shared by the numbers tests.

#include <gmpxx.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

#include "numbers/error.h"
#include "numbers/extended.h"
#include "numbers/int64.h"
#include "numbers/nearest.h"
#include "testing/error_of.h"

namespace numbers_test {

using testkit::ErrorOf;

using testkit::kFloatDivisionByZero;
using testkit::kFloatInvalid;
using testkit::kFloatOverflow;

inline std::string NotFloat(const std::string& text) {
  return "'" + text + "' is not a valid floating point value";
}

inline std::string NotInteger(const std::string& text) {
  return "'" + text + "' is not a valid integer value";
}

// Expected values of the tests, from literal digits.
inline mpz_class Big(const char* decimal) { return mpz_class(decimal, 10); }

inline mpz_class PowerOfTen(unsigned long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
  return power;
}

// A signed 64-bit value as a GMP integer, whatever the size of long.
inline mpz_class Int64(std::int64_t value) { return numbers::detail::FromInt64(value); }

// The double the hardware's store would give, for expected values.
inline double Stored(numbers::Extended value) {
  double target = 0;
  numbers::StoreDouble(target, value);
  return target;
}

// An extended constant written as a floating literal of the language, decimal or hexadecimal
// (35.8_x, 1e4932_x, 0x1p-64_x), rounded to nearest with ties to even as a compiler rounds a
// long double literal where long double is the 80-bit format. The text is read exactly here,
// apart from the library's decimal reading, and rounded by the library's exact-rational rounding.
inline numbers::Extended ExtendedLiteral(const std::string& text) {
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const int base = hex ? 16 : 10;
  std::size_t i = hex ? 2 : 0;
  mpz_class digits = 0;
  long scale = 0;  // of the base for decimal text, of two for hexadecimal text
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      point = true;
      continue;
    }
    if (c == '\'') continue;
    const int value = c >= '0' && c <= '9'          ? c - '0'
                      : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                    : -1;
    if (value < 0) break;
    digits = digits * base + value;
    if (point) scale -= hex ? 4 : 1;
  }
  if (i < text.size()) {
    const char marker = text[i++];
    if (marker != (hex ? 'p' : 'e') && marker != (hex ? 'P' : 'E'))
      throw std::invalid_argument(text);
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    long exponent = 0;
    for (; i < text.size(); ++i) exponent = exponent * 10 + (text[i] - '0');
    scale += negative ? -exponent : exponent;
  }
  mpz_class num = digits;
  mpz_class den = 1;
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), hex ? 2 : 10,
                static_cast<unsigned long>(scale < 0 ? -scale : scale));
  if (scale < 0) {
    den = power;
  } else {
    num *= power;
  }
  const auto value = numbers::detail::NearestExtended(num, den);
  if (!value) throw std::overflow_error(text);
  return *value;
}

}  // namespace numbers_test

// An extended literal: 0,5 is written 0.5_x, as 0.5L was where long double is the 80-bit format.
inline numbers::Extended operator""_x(const char* text) {
  return numbers_test::ExtendedLiteral(text);
}

namespace numbers {

// How test failures show an extended value: its stored fields in hex.
inline void PrintTo(Extended value, std::ostream* out) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text = "Extended{";
  for (int shift = 12; shift >= 0; shift -= 4) text += kHex[(value.sign_exponent() >> shift) & 15];
  text += ':';
  for (int shift = 60; shift >= 0; shift -= 4) text += kHex[(value.significand() >> shift) & 15];
  text += '}';
  *out << text;
}

}  // namespace numbers
