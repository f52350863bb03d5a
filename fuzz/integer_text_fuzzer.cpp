// Integer text of arbitrary content: ReadInt64 and ReadInteger agree on syntax and value, the
// value matches an independent reading of the digits, writing reads back, and ParseFraction
// names the part that fails.

#include <gmpxx.h>

#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "numbers/fraction.h"
#include "numbers/int64.h"

namespace {

const std::string kNotInteger = "' is not a valid integer value";

// The digits and base of text that ReadInteger accepted, found independently, valued by GMP
// (the digits are already known to be digits of the base).
mpz_class IndependentValue(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  int base = 10;
  if (text[i] == '$' || text[i] == 'x' || text[i] == 'X') {
    base = 16;
    i += 1;
  } else if (text.substr(i, 2) == "0x" || text.substr(i, 2) == "0X") {
    base = 16;
    i += 2;
  }
  mpz_class value(std::string(text.substr(i)), base);
  return negative ? mpz_class(-value) : value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  const std::string not_integer = fuzz::Shown("'" + std::string(text) + kNotInteger);

  numbers::Integer value;
  const std::string error = fuzz::ErrorOf([&] { value = numbers::ReadInteger(text); });
  std::int64_t value64 = 0;
  const std::string error64 = fuzz::ErrorOf([&] { value64 = numbers::ReadInt64(text); });
  if (!error.empty()) {
    FUZZ_CHECK(error == not_integer);
    FUZZ_CHECK(error64 == not_integer);
  } else {
    FUZZ_CHECK(value == IndependentValue(text));
    const std::string written = numbers::IntegerToStr(value);
    FUZZ_CHECK(numbers::ReadInteger(written) == value);
    FUZZ_CHECK(written == "0" || (written[written[0] == '-' ? 1 : 0] != '0'));
    if (numbers::detail::FitsInt64(value)) {
      FUZZ_CHECK(error64.empty());
      FUZZ_CHECK(value == numbers::detail::FromInt64(value64));
    } else {
      FUZZ_CHECK(error64 == not_integer);
    }
  }

  numbers::Integer num = 7, den = 9;
  const std::string fraction_error = fuzz::ErrorOf([&] { numbers::ParseFraction(text, num, den); });
  const std::size_t slash = text.find('/');
  if (fraction_error.empty()) {
    if (slash == std::string_view::npos) {
      FUZZ_CHECK(num == value && den == 1);
    } else {
      FUZZ_CHECK(num == IndependentValue(text.substr(0, slash)));
      FUZZ_CHECK(den == IndependentValue(text.substr(slash + 1)));
    }
  } else {
    FUZZ_CHECK(fuzz::NamesPartOf(fraction_error, text, kNotInteger));
    if (slash == std::string_view::npos) FUZZ_CHECK(num == 7);
    FUZZ_CHECK(den == 9);  // the denominator is written only when it reads
  }
  return 0;
}
