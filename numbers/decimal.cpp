// Decimal text: reading it into an extended value and writing a value as decimal text by the
// two-stage rule (RoundToStr). Nothing here depends on the locale:
// the comma is the separator everywhere.

#include "numbers/decimal.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include <gmpxx.h>

#include "numbers/bit_cast.h"
#include "numbers/digits.h"
#include "numbers/error.h"
#include "numbers/int64.h"
#include "numbers/nearest.h"

namespace numbers {

namespace {

// ---------------------------------------------------------------------------------------------
// Reading

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// 10^0 .. 10^27, all exact in the extended format (5^27 < 2^63, so 10^k needs at most 63
// significant bits).
constexpr int kExactPowers = 27;
constexpr std::array<Extended, kExactPowers + 1> kPowersOfTen = [] {
  std::array<Extended, kExactPowers + 1> powers{};
  std::uint64_t five_power = 1;
  for (int k = 0; k <= kExactPowers; ++k) {
    // 10^k = 5^k * 2^k: the power of two goes into the exponent.
    const Extended odd = five_power;
    powers[k] =
        Extended::FromBits(static_cast<std::uint16_t>(odd.sign_exponent() + k), odd.significand());
    five_power *= 5;
  }
  return powers;
}();

// The significant digits of the text, the exponent and the sign.
struct DecimalSyntax {
  bool negative = false;
  std::string_view integer_digits;   // before the comma
  std::string_view fraction_digits;  // after the comma
  long exponent = 0;                 // of the exponent part, at most 4999 in magnitude
};

std::optional<DecimalSyntax> ScanDecimal(std::string_view text) {
  DecimalSyntax syntax;
  std::size_t i = detail::SkipBlanksAndSign(text, syntax.negative);
  const std::size_t n = text.size();
  std::size_t start = i;
  while (i < n && IsDigit(text[i])) ++i;
  syntax.integer_digits = text.substr(start, i - start);
  bool comma = false;
  if (i < n && text[i] == ',') {
    comma = true;
    start = ++i;
    while (i < n && IsDigit(text[i])) ++i;
    syntax.fraction_digits = text.substr(start, i - start);
  }
  if (!comma && syntax.integer_digits.empty()) return std::nullopt;  // the run is empty
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negative_exponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      negative_exponent = text[i] == '-';
      ++i;
    }
    start = i;
    // Digits are taken while the exponent's value is below 500.
    while (i < n && IsDigit(text[i]) && syntax.exponent < 500) {
      syntax.exponent = syntax.exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (i == start) return std::nullopt;                 // an exponent needs a digit
    if (i < n && IsDigit(text[i])) return std::nullopt;  // a digit left over
    if (negative_exponent) syntax.exponent = -syntax.exponent;
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return std::nullopt;
  return syntax;
}

// Beyond these decimal exponents of the leading digit a value certainly overflows (the largest
// extended value is about 1.19e4932) or rounds to zero (half the least denormal is about
// 1.82e-4951).
constexpr long kMaxLeadingExponent = 4932;
constexpr long kMinLeadingExponent = -4952;
// An extended midpoint has at most about 11,515 significant decimal digits, so digits beyond
// this many can be replaced by one non-zero digit without changing the rounding.
constexpr std::size_t kMaxSignificant = 12000;

// The magnitude of the exact value digits * 10^power rounded to the nearest extended value;
// empty on overflow. digits has no leading or trailing zeros.
std::optional<Extended> ScaledValue(const std::string& digits, long power) {
  const long length = static_cast<long>(digits.size());
  if (length <= 19 && power >= -kExactPowers && power <= kExactPowers) {
    // The digits are exact as a 64-bit integer and the power of ten is exact: one rounding.
    std::uint64_t integer = 0;
    for (char c : digits) integer = integer * 10 + static_cast<std::uint64_t>(c - '0');
    const Extended value = integer;
    return power >= 0 ? Mul(value, kPowersOfTen[power]) : Div(value, kPowersOfTen[-power]);
  }
  const long leading = length - 1 + power;
  if (leading > kMaxLeadingExponent) return std::nullopt;
  if (leading < kMinLeadingExponent) return Extended(0);
  mpz_class integer;
  if (digits.size() > kMaxSignificant) {
    // The digits cut off are not all zero: a final 1 stands for them.
    std::string kept = digits.substr(0, kMaxSignificant) + "1";
    power += length - static_cast<long>(kept.size());
    integer = detail::DigitsToInteger(kept, 10);
  } else {
    integer = detail::DigitsToInteger(digits, 10);
  }
  mpz_class power_of_ten;
  mpz_ui_pow_ui(power_of_ten.get_mpz_t(), 10,
                static_cast<unsigned long>(power < 0 ? -power : power));
  if (power >= 0) return detail::NearestExtended(integer * power_of_ten, mpz_class(1));
  return detail::NearestExtended(integer, power_of_ten);
}

// ---------------------------------------------------------------------------------------------
// Writing

// A 128-bit unsigned number in two halves: the first stage below 16 needs 110-bit products,
// and not every compiler has a 128-bit integer type.
struct Wide {
  std::uint64_t high;
  std::uint64_t low;
};

Wide Multiply(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLow32 = 0xFFFFFFFF;
  const std::uint64_t low_low = (a & kLow32) * (b & kLow32);
  const std::uint64_t low_high = (a & kLow32) * (b >> 32);
  const std::uint64_t high_low = (a >> 32) * (b & kLow32);
  const std::uint64_t high_high = (a >> 32) * (b >> 32);
  const std::uint64_t middle = (low_low >> 32) + (low_high & kLow32) + (high_low & kLow32);
  return {high_high + (low_high >> 32) + (high_low >> 32) + (middle >> 32),
          (middle << 32) | (low_low & kLow32)};
}

// Bit i (0..127) of w, and whether any of its bits 0..n-1 (1 <= n <= 128) is set.
bool BitOf(const Wide& w, int i) { return ((i < 64 ? w.low >> i : w.high >> (i - 64)) & 1) != 0; }

bool AnyBelow(const Wide& w, int n) {
  if (n <= 64) return n == 64 ? w.low != 0 : (w.low & ((std::uint64_t{1} << n) - 1)) != 0;
  if (w.low != 0) return true;
  return n == 128 ? w.high != 0 : (w.high & ((std::uint64_t{1} << (n - 64)) - 1)) != 0;
}

// The first stage for magnitudes m = mantissa * 2^exponent below 16, where the decimal exponent e
// is 0: m rounded to a multiple of 10^-17, ties to even, as a count of 10^-17.
std::uint64_t StageOneBelowSixteen(std::uint64_t mantissa, int exponent) {
  // mantissa < 2^53 and exponent <= -49 here; mantissa * 10^17 < 2^110.
  constexpr std::uint64_t kScale = 100000000000000000ULL;  // 10^17
  const Wide scaled = Multiply(mantissa, kScale);
  const int shift = -exponent;
  if (shift >= 128) return 0;  // scaled < 2^110 is below half of 2^shift
  // The quotient scaled / 2^shift < 2^61; the rest against the half is read off its bits.
  std::uint64_t q = shift < 64 ? (scaled.low >> shift) | (scaled.high << (64 - shift))
                               : scaled.high >> (shift - 64);
  const bool half_bit = BitOf(scaled, shift - 1);
  const bool beyond_half = AnyBelow(scaled, shift - 1);
  if (half_bit && (beyond_half || (q & 1) != 0)) ++q;
  return q;
}

// floor(k * log10(2)) for 0 <= k <= 1650, exactly (78913 / 2^18 is close enough to log10(2)
// over this range); a double's k is at most 1023.
long FloorLog10OfPowerOfTwo(long k) { return (k * 78913) >> 18; }

// The first stage for any finite magnitude mantissa * 2^exponent (mantissa > 0): the decimal
// exponent e, and m rounded to a multiple of 10^(e - 17), ties to even, as a count of that unit.
// Exact, with GMP integers.
mpz_class StageOne(std::uint64_t mantissa, int exponent, long& unit_power) {
  const long k = static_cast<long>(std::bit_width(mantissa)) - 1 + exponent;  // 2^k <= m
  mpz_class num = detail::FromUint64(mantissa);
  mpz_class den = 1;
  if (exponent >= 0) {
    mpz_mul_2exp(num.get_mpz_t(), num.get_mpz_t(), static_cast<mp_bitcnt_t>(exponent));
  } else {
    mpz_mul_2exp(den.get_mpz_t(), den.get_mpz_t(), static_cast<mp_bitcnt_t>(-exponent));
  }
  long e = 0;
  if (num >= 10 * den) {
    e = FloorLog10OfPowerOfTwo(k);
    mpz_class limit;
    mpz_ui_pow_ui(limit.get_mpz_t(), 10, static_cast<unsigned long>(e));
    if (num >= 16 * limit * den) ++e;
  }
  unit_power = e - 17;
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10,
                static_cast<unsigned long>(unit_power < 0 ? -unit_power : unit_power));
  if (unit_power >= 0) {
    den *= power;
  } else {
    num *= power;
  }
  mpz_class q, r;
  mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
  r *= 2;
  const int c = cmp(r, den);
  if (c > 0 || (c == 0 && mpz_odd_p(q.get_mpz_t()))) ++q;
  return q;
}

// Adds one unit to the last digit of a run of decimal digits, carrying; all nines become a
// leading 1 followed by zeros.
void Increment(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The second stage and the text: the first stage's value, the digits of q times 10^unit_power,
// cut to `digits` decimals (half up on the first digit cut off), formed into text with a point,
// and trimmed into decimal text.
std::string FormText(bool negative, std::string q, long unit_power, unsigned digits) {
  std::string integer_digits;
  std::string decimals;
  if (unit_power >= 0) {
    integer_digits = std::move(q);
    integer_digits.append(static_cast<std::size_t>(unit_power), '0');
  } else {
    const std::size_t places = static_cast<std::size_t>(-unit_power);
    if (q.size() <= places) q.insert(0, places + 1 - q.size(), '0');
    integer_digits = q.substr(0, q.size() - places);
    decimals = q.substr(q.size() - places);
  }
  // The second stage: cut, half up on the first digit cut off.
  if (decimals.size() > digits) {
    const char first_cut = decimals[digits];
    decimals.resize(digits);
    if (first_cut >= '5') {
      std::string all = integer_digits + decimals;
      Increment(all);
      integer_digits = all.substr(0, all.size() - digits);
      decimals = all.substr(all.size() - digits);
    }
  } else {
    decimals.append(digits - decimals.size(), '0');
  }
  const std::size_t first = integer_digits.find_first_not_of('0');
  integer_digits.erase(0, first == std::string::npos ? integer_digits.size() - 1 : first);
  // Sign, integer digits, a point and exactly `digits` decimals.
  std::string text;
  text.reserve(integer_digits.size() + decimals.size() + 2);
  if (negative) text += '-';
  text += integer_digits;
  text += '.';
  text += decimals;
  // Trailing zeros go; the point stops this.
  while (text.back() == '0') text.pop_back();
  // A point left with no decimals goes too.
  if (text.back() == '.' || text.back() == ',') text.pop_back();
  // The comma is the decimal separator, whatever the locale.
  if (const std::size_t point = text.find('.'); point != std::string::npos) text[point] = ',';
  // A negative value that rounded to zero is written without its sign.
  if (text == "-0") text.erase(0, 1);  // "0"
  return text;
}

std::string DecimalDigits(std::uint64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);  // locale-free
  return std::string(buffer, result.ptr);
}

}  // namespace

Extended ReadDecimal(std::string_view text) {
  const std::optional<Extended> value = TryReadDecimal(text);
  if (!value) throwNotFloat(text);
  return *value;
}

std::optional<Extended> TryReadDecimal(std::string_view text) {
  const std::optional<DecimalSyntax> syntax = ScanDecimal(text);
  if (!syntax) return std::nullopt;
  // The significant digits: no leading zeros, trailing zeros moved into the power of ten.
  std::string digits;
  digits.reserve(syntax->integer_digits.size() + syntax->fraction_digits.size());
  digits += syntax->integer_digits;
  digits += syntax->fraction_digits;
  long power = syntax->exponent - static_cast<long>(syntax->fraction_digits.size());
  const std::size_t last = digits.find_last_not_of('0');
  Extended magnitude;  // +0
  if (last != std::string::npos) {
    power += static_cast<long>(digits.size() - 1 - last);
    digits.resize(last + 1);
    digits.erase(0, digits.find_first_not_of('0'));
    const std::optional<Extended> value = ScaledValue(digits, power);
    if (!value) return std::nullopt;  // beyond the extended range
    magnitude = *value;
  }
  return syntax->negative ? -magnitude : magnitude;  // the sign last: -0 is negative zero
}

Rounded RoundToStr(double value, std::uint8_t digits) {
  // Results come here through StoreDouble, so they are finite; a non-finite value is refused
  // rather than formatted.
  if (!std::isfinite(value)) throwOverflow();
  // The double widens exactly; m = mantissa * 2^exponent.
  const std::uint64_t bits = numbers::BitCast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  const int exponent = biased == 0 ? -1074 : biased - 1075;
  // The first stage here, the second and the text in FormText.
  std::string result;
  if (std::fabs(value) < 16) {
    result =
        FormText(negative, DecimalDigits(StageOneBelowSixteen(mantissa, exponent)), -17, digits);
  } else {
    long unit_power = 0;
    const mpz_class q = StageOne(mantissa, exponent, unit_power);
    result = FormText(negative, q.get_str(10), unit_power, digits);
  }
  // The value from now on is that of the text, read as extended, then rounded to a double.
  Rounded rounded;
  StoreDouble(rounded.value, ReadDecimal(result));
  rounded.text = std::move(result);
  return rounded;
}

Rounded RoundResult(const Extended& result, std::uint8_t digits) {
  double stored = 0;
  StoreDouble(stored, result);
  return RoundToStr(stored, digits);
}

}  // namespace numbers
