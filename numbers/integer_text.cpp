// Integer text: blanks, an
// optional sign, then decimal digits or a hexadecimal number after "$", "x", "X", "0x" or
// "0X", and nothing after. Parsed here character by character; GMP only multiplies and adds.

#include <cstdint>
#include <optional>
#include <utility>

#include "numbers/digits.h"
#include "numbers/error.h"
#include "numbers/fraction.h"

namespace numbers {

namespace {

struct IntegerSyntax {
  bool negative = false;
  unsigned base = 10;
  std::string_view digits;  // non-empty, all digits of the base
};

std::optional<IntegerSyntax> ScanInteger(std::string_view text) {
  IntegerSyntax syntax;
  std::size_t i = detail::SkipBlanksAndSign(text, syntax.negative);
  const std::size_t n = text.size();
  if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    syntax.base = 16;
    i += 1;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    syntax.base = 16;
    i += 2;
  }
  syntax.digits = text.substr(i);
  if (syntax.digits.empty()) return std::nullopt;
  for (char c : syntax.digits) {
    if (detail::DigitValue(c, syntax.base) < 0) return std::nullopt;  // blanks after included
  }
  return syntax;
}

}  // namespace

std::int64_t ReadInt64(std::string_view text) {
  const std::optional<std::int64_t> value = TryReadInt64(text);
  if (!value) throwNotInteger(text);
  return *value;
}

std::optional<std::int64_t> TryReadInt64(std::string_view text) {
  const std::optional<IntegerSyntax> syntax = ScanInteger(text);
  if (!syntax) return std::nullopt;
  // The magnitude, kept within 2^63 (the magnitude of the least value).
  constexpr std::uint64_t kMaxMagnitude = std::uint64_t{1} << 63;
  const std::uint64_t limit = syntax->negative ? kMaxMagnitude : kMaxMagnitude - 1;
  std::uint64_t magnitude = 0;
  for (char c : syntax->digits) {
    const auto digit = static_cast<std::uint64_t>(detail::DigitValue(c, syntax->base));
    if (magnitude > (limit - digit) / syntax->base) return std::nullopt;
    magnitude = magnitude * syntax->base + digit;
  }
  // Two's complement negation in unsigned arithmetic: 2^63 becomes the least value.
  return syntax->negative ? static_cast<std::int64_t>(~magnitude + 1)
                          : static_cast<std::int64_t>(magnitude);
}

Integer ReadInteger(std::string_view text) {
  std::optional<Integer> value = TryReadInteger(text);
  if (!value) throwNotInteger(text);
  return std::move(*value);
}

std::optional<Integer> TryReadInteger(std::string_view text) {
  const std::optional<IntegerSyntax> syntax = ScanInteger(text);
  if (!syntax) return std::nullopt;
  std::string_view digits = syntax->digits;
  const std::size_t first = digits.find_first_not_of('0');
  digits =
      first == std::string_view::npos ? digits.substr(digits.size() - 1) : digits.substr(first);
  Integer value = detail::DigitsToInteger(digits, syntax->base);
  if (syntax->negative) value = -value;
  return value;
}

std::string IntegerToStr(const Integer& value) { return value.get_str(10); }

}  // namespace numbers
