#include "solver/zero_tolerance.h"

#include <gmpxx.h>

#include <algorithm>
#include <cstdint>

#include "numbers/decimal.h"
#include "solver/notation.h"

namespace solver {

namespace {

// The exact value of a finite extended number: its significand times a power of two.
mpq_class Exactly(const numbers::Extended& x) {
  const std::uint64_t bits = x.significand();
  mpz_class significand;
  // Through mpz_import: GMP's calls for small integers take long, 32 bits on Windows.
  mpz_import(significand.get_mpz_t(), 1, 1, sizeof bits, 0, 0, &bits);
  const int biased = x.sign_exponent() & 0x7FFF;
  // Denormals share the exponent of the least normal number.
  const long exponent = std::max(biased, 1) - numbers::Extended::kBias - 63;
  mpq_class value(significand);
  if (exponent >= 0)
    mpq_mul_2exp(value.get_mpq_t(), value.get_mpq_t(), static_cast<unsigned long>(exponent));
  else
    mpq_div_2exp(value.get_mpq_t(), value.get_mpq_t(), static_cast<unsigned long>(-exponent));
  if (x.IsNegative()) value = -value;
  return value;
}

mpz_class PowerOfTen(unsigned long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
  return power;
}

// d · 10^k, d in 1..9: the least such number not below value (> 0), as decimal text.
std::string RoundedUpToOneDigit(const mpq_class& value) {
  long k = 0;
  if (value >= 1) {
    const mpz_class whole = value.get_num() / value.get_den();
    k = static_cast<long>(whole.get_str().size()) - 1;
  } else {
    while (value * PowerOfTen(static_cast<unsigned long>(-k)) < 1) --k;
  }
  const mpq_class unit = k >= 0 ? mpq_class(PowerOfTen(static_cast<unsigned long>(k)))
                                : mpq_class(1, PowerOfTen(static_cast<unsigned long>(-k)));
  const mpq_class scaled = value / unit;
  mpz_class digit;
  mpz_cdiv_q(digit.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
  if (digit == 10) {
    digit = 1;
    ++k;
  }
  const std::string d = digit.get_str();
  if (k >= 0) return d + std::string(static_cast<std::size_t>(k), '0');
  return "0," + std::string(static_cast<std::size_t>(-k - 1), '0') + d;
}

}  // namespace

std::string ZeroTolerance(int m, int n, const numbers::Extended& norm, int digits,
                          ToleranceFactor factor) {
  const mpq_class largest = norm.IsFinite() ? abs(Exactly(norm)) : mpq_class(1);
  mpq_class times(factor.numerator, factor.denominator);
  times.canonicalize();
  // Below two digits the unit of the last decimal is as large as the genuine values a system of
  // small whole numbers reaches while it is eliminated, and a τ grown with it hides them: at one
  // digit it keeps the two-digit unit (docs/numbers.md has the measure).
  const int unitDigits = std::max(digits, kLeastToleranceDigits);
  const mpq_class tolerance = times * std::max(m, n) * std::max(largest, mpq_class(1)) /
                              PowerOfTen(static_cast<unsigned long>(unitDigits));
  return RoundedUpToOneDigit(tolerance);
}

bool WithinTolerance(const numbers::Extended& magnitude, const std::string& tolerance) {
  return magnitude <= numbers::ReadDecimal(tolerance);
}

std::string TakenAsZeroLine(int col, int row, const std::string& text,
                            const std::string& tolerance) {
  // In words rather than |x| ≤ τ: a box that wraps lines may break after a bar, whatever
  // spaces stand around it. The cell with its value and τ with its value are kept whole.
  return "Элемент " + Unbroken(CellName(col, row) + " = " + text) + " по модулю не больше " +
         Unbroken("τ = " + tolerance) + " — считаем нулём и пишем 0.";
}

}  // namespace solver
