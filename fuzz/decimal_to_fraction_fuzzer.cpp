// DecimalToFraction of arbitrary typed text: only the three errors, parts named from the text;
// results in fraction-text form; the same number as decimal reading gives wherever both accept
// the text; with a comma and a slash, the quotient of the two sides.

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "numbers/fraction.h"
#include "numbers/nearest.h"

namespace {

const std::string kNotInteger = "' is not a valid integer value";

bool IsIntegerText(std::string_view text, bool nonzero) {
  if (text.starts_with('-')) text.remove_prefix(1);
  if (text.empty() || (text[0] == '0' && (text.size() > 1 || nonzero))) return false;
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Fraction text: an integer, or numerator "/" denominator where the denominator does not divide
// the numerator and the two are not both negative.
bool IsFractionText(const std::string& text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) return IsIntegerText(text, false);
  const std::string_view num(text.data(), slash);
  const std::string_view den(text.data() + slash + 1, text.size() - slash - 1);
  if (!IsIntegerText(num, true) || !IsIntegerText(den, true)) return false;
  if (num.starts_with('-') && den.starts_with('-')) return false;
  const mpz_class n{std::string(num)}, d{std::string(den)};
  return !mpz_divisible_p(n.get_mpz_t(), d.get_mpz_t());
}

mpq_class ValueOf(const std::string& fraction) {
  numbers::Integer num, den;
  numbers::ParseFraction(fraction, num, den);
  mpq_class value(num, den);
  value.canonicalize();
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  std::string result;
  const std::string error = fuzz::ErrorOf([&] { result = numbers::DecimalToFraction(text); });
  if (!error.empty()) {
    FUZZ_CHECK(error == "Division by zero" || error == "Invalid floating point operation" ||
               fuzz::NamesPartOf(error, text, kNotInteger));
    return 0;
  }
  FUZZ_CHECK(IsFractionText(result));
  const mpq_class value = ValueOf(result);
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) {
    // Where decimal reading accepts the text too, it reads the same number, rounded once.
    numbers::Extended decimal = 0;
    if (fuzz::ErrorOf([&] { decimal = numbers::ReadDecimal(text); }).empty()) {
      const std::optional<numbers::Extended> nearest =
          numbers::detail::NearestExtended(abs(value.get_num()), value.get_den());
      FUZZ_CHECK(nearest.has_value());
      FUZZ_CHECK(*nearest == numbers::Abs(decimal));
      FUZZ_CHECK(sgn(value) >= 0 || decimal.IsNegative());
    }
  } else if (text.find(',') != std::string_view::npos) {
    // Both sides read as slash-free typed texts; the result is their quotient.
    const std::string_view right = text.substr(slash + 1);
    FUZZ_CHECK(right.find('/') == std::string_view::npos);
    const mpq_class dividend = ValueOf(numbers::DecimalToFraction(text.substr(0, slash)));
    const mpq_class divisor = ValueOf(numbers::DecimalToFraction(right));
    FUZZ_CHECK(divisor != 0);
    FUZZ_CHECK(value == dividend / divisor);
  }
  return 0;
}
