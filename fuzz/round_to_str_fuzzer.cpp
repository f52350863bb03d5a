// RoundToStr of an arbitrary double (8 bytes) with 1 to 8 digits (the ninth byte): the text is
// decimal text, lies within half a unit of its last kept decimal of the value (plus half a unit
// of the first stage's position), and the value becomes the value of the text.

#include <gmpxx.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "numbers/decimal.h"
#include "testing/reference.h"

namespace {

using reference::IsDecimalText;

mpq_class PowerOfTen(long exponent) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
  return exponent < 0 ? mpq_class(mpz_class(1), p) : mpq_class(p);
}

// The exact value of decimal text.
mpq_class ValueOfText(const std::string& text) {
  std::string digits;
  long decimals = 0;
  bool after_comma = false;
  for (char c : text) {
    if (c == ',') {
      after_comma = true;
    } else if (c != '-') {
      digits += c;
      decimals += after_comma ? 1 : 0;
    }
  }
  mpq_class value(mpz_class(digits, 10));
  value *= PowerOfTen(-decimals);
  return text.starts_with('-') ? mpq_class(-value) : value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 9) return 0;
  double value = 0;
  std::memcpy(&value, data, sizeof value);
  const unsigned digits = 1 + data[8] % 8;
  const double original = value;
  std::string text = "before";
  const std::string error = fuzz::ErrorOf([&] {
    const numbers::Rounded rounded = numbers::RoundToStr(value, static_cast<std::uint8_t>(digits));
    text = rounded.text;
    value = rounded.value;
  });
  if (!std::isfinite(original)) {
    FUZZ_CHECK(error == "Floating point overflow");
    FUZZ_CHECK(text == "before");
    return 0;
  }
  FUZZ_CHECK(error.empty());
  FUZZ_CHECK(IsDecimalText(text, digits));
  // Within half a unit of the last kept decimal, allowing for the first stage's rounding to a
  // multiple of 10^(e-17), where e is at most the number of integer digits of the value.
  const mpq_class exact(original);
  const mpq_class magnitude = abs(exact);
  long integer_digits = 0;
  if (magnitude >= 10) {
    const mpz_class whole = magnitude.get_num() / magnitude.get_den();
    integer_digits = static_cast<long>(whole.get_str(10).size());
  }
  const mpq_class bound =
      (PowerOfTen(-static_cast<long>(digits)) + PowerOfTen(integer_digits - 17)) / 2;
  const mpq_class text_value = ValueOfText(text);
  FUZZ_CHECK(abs(text_value - exact) <= bound);
  FUZZ_CHECK(text == "0" || (text.starts_with('-') == std::signbit(original)));
  // The value is now that of the text, read as extended and rounded to a double.
  double reread = 0;
  numbers::StoreDouble(reread, numbers::ReadDecimal(text));
  FUZZ_CHECK(value == reread);
  FUZZ_CHECK(!(value == 0 && std::signbit(value)));
  return 0;
}
