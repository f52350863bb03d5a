// Digit runs to integers of any size, split in halves so that GMP's fast multiplication does the
// work for long runs.

#include "numbers/digits.h"

#include <cstdint>

#include "numbers/int64.h"

namespace numbers::detail {

namespace {

// A run of at most 15 digits fits in 64 bits in either base (16^15 = 2^60).
constexpr std::size_t kShortRun = 15;

std::uint64_t ShortValue(std::string_view digits, unsigned base) {
  std::uint64_t value = 0;
  for (char c : digits) value = value * base + static_cast<std::uint64_t>(DigitValue(c, base));
  return value;
}

}  // namespace

mpz_class DigitsToInteger(std::string_view digits, unsigned base) {
  if (digits.size() <= kShortRun) {
    return FromUint64(ShortValue(digits, base));
  }
  const std::size_t low_length = digits.size() / 2;
  const std::size_t high_length = digits.size() - low_length;
  mpz_class value = DigitsToInteger(digits.substr(0, high_length), base);
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), base, low_length);
  value *= power;
  value += DigitsToInteger(digits.substr(high_length), base);
  return value;
}

}  // namespace numbers::detail
