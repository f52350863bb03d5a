#include "numbers/int64.h"

namespace numbers::detail {

namespace {

// The magnitude of an integer below 2^64.
std::uint64_t Magnitude(const mpz_class& value) {
  std::uint64_t word = 0;
  std::size_t count = 0;
  mpz_export(&word, &count, -1, sizeof word, 0, 0, value.get_mpz_t());  // zero writes nothing
  return word;
}

}  // namespace

mpz_class FromUint64(std::uint64_t value) {
  mpz_class result;
  mpz_import(result.get_mpz_t(), 1, -1, sizeof value, 0, 0, &value);
  return result;
}

mpz_class FromInt64(std::int64_t value) {
  // The magnitude in unsigned arithmetic, so that -2^63 needs no signed negation.
  const std::uint64_t bits = static_cast<std::uint64_t>(value);
  mpz_class result = FromUint64(value < 0 ? ~bits + 1 : bits);
  if (value < 0) mpz_neg(result.get_mpz_t(), result.get_mpz_t());
  return result;
}

bool FitsInt64(const mpz_class& value) {
  const std::size_t bits = mpz_sizeinbase(value.get_mpz_t(), 2);  // of the magnitude
  if (bits <= 63) return true;
  // Only -2^63 has a 64-bit magnitude and still fits.
  return bits == 64 && sgn(value) < 0 && mpz_scan1(value.get_mpz_t(), 0) == 63;
}

std::int64_t ToInt64(const mpz_class& value) {
  const std::uint64_t magnitude = Magnitude(value);
  // Two's complement in unsigned arithmetic, then the same bits as a signed value.
  return static_cast<std::int64_t>(sgn(value) < 0 ? ~magnitude + 1 : magnitude);
}

}  // namespace numbers::detail
