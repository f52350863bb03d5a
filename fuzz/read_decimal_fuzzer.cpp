// Decimal reading of arbitrary text: the syntax, the error naming the whole text, and the value
// against the C library's correctly rounded reading in the "C" locale (an oracle only, where
// long double is the hardware's 80-bit format).

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "numbers/decimal.h"
#include "testing/x87_reference.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The syntax stated once more, independently: blanks, a sign, digits with at most one comma
// (a lone comma is zero), an exponent whose digits after leading zeros are at most three, or
// four whose first three are below 500, then blanks. Gives the same number in the C library's
// notation, or nothing when the text is not decimal text.
std::optional<std::string> OracleText(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const std::string_view core = text.substr(first, text.find_last_not_of(' ') - first + 1);
  std::string out;
  std::size_t i = 0;
  if (core[i] == '+' || core[i] == '-') out += core[i++];
  int digits = 0, commas = 0;
  std::string mantissa;
  for (; i < core.size() && (IsDigit(core[i]) || core[i] == ','); ++i) {
    if (core[i] == ',') {
      ++commas;
      mantissa += '.';
    } else {
      ++digits;
      mantissa += core[i];
    }
  }
  if (commas > 1 || digits + commas == 0) return std::nullopt;
  out += digits == 0 ? std::string("0") : mantissa;
  if (i < core.size() && (core[i] == 'E' || core[i] == 'e')) {
    out += 'e';
    ++i;
    if (i < core.size() && (core[i] == '+' || core[i] == '-')) out += core[i++];
    const std::size_t start = i;
    while (i < core.size() && IsDigit(core[i])) ++i;
    std::string_view exponent = core.substr(start, i - start);
    if (exponent.empty()) return std::nullopt;
    out += exponent;
    const std::size_t nonzero = exponent.find_first_not_of('0');
    exponent = nonzero == std::string_view::npos ? std::string_view() : exponent.substr(nonzero);
    if (exponent.size() > 4 || (exponent.size() == 4 && exponent.substr(0, 3) >= "500")) {
      return std::nullopt;
    }
  }
  if (i != core.size()) return std::nullopt;
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  const std::string not_float =
      fuzz::Shown("'" + std::string(text) + "' is not a valid floating point value");
  numbers::Extended value = 0;
  const std::string error = fuzz::ErrorOf([&] { value = numbers::ReadDecimal(text); });
  const std::optional<std::string> oracle = OracleText(text);
  if (!oracle) {
    FUZZ_CHECK(error == not_float);
    return 0;
  }
#if GAUSS_X87_REFERENCE
  const std::optional<long double> read = x87::LibraryRead(*oracle);
  FUZZ_CHECK(read.has_value());
  const long double expected = *read;
  if (std::isinf(expected)) {
    FUZZ_CHECK(error == not_float);  // beyond the extended range
  } else {
    FUZZ_CHECK(error.empty());
    FUZZ_CHECK(x87::SameBits(value, x87::FromHardware(expected)));
  }
#else
  // Without the hardware format there is no oracle for the value; the syntax is still checked.
  FUZZ_CHECK(error.empty() || error == not_float);
#endif
  return 0;
}
