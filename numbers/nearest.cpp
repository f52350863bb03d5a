// Exact numbers to the nearest extended value: the one rounding shared by decimal reading
// (beyond its fast path) and by ToExtended. GMP's own conversions truncate, so the rounding
// is done here on integers.

#include "numbers/nearest.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "numbers/error.h"
#include "numbers/fraction.h"

namespace numbers::detail {

namespace {

constexpr long kMantissaBits = std::numeric_limits<Extended>::digits;  // 64
// A finite extended value is q * 2^e with q < 2^64 and kMinScale <= e <= kMaxScale: the least
// denormal is 2^-16445, the largest value (2^64 - 1) * 2^16320.
constexpr long kMinScale = std::numeric_limits<Extended>::min_exponent - 1 - (kMantissaBits - 1);
constexpr long kMaxScale = std::numeric_limits<Extended>::max_exponent - kMantissaBits;
static_assert(kMinScale == -16445 && kMaxScale == 16320);
static_assert(sizeof(unsigned long) == 8, "GMP's unsigned long must hold a 64-bit mantissa");

// floor(num / (den * 2^scale)) and whether the rest is below, at or above one half.
void Quotient(const mpz_class& num, const mpz_class& den, long scale, mpz_class& q, int& half) {
  mpz_class n = num;
  mpz_class d = den;
  if (scale >= 0) {
    mpz_mul_2exp(d.get_mpz_t(), d.get_mpz_t(), static_cast<mp_bitcnt_t>(scale));
  } else {
    mpz_mul_2exp(n.get_mpz_t(), n.get_mpz_t(), static_cast<mp_bitcnt_t>(-scale));
  }
  mpz_class r;
  mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
  mpz_mul_2exp(r.get_mpz_t(), r.get_mpz_t(), 1);
  half = cmp(r, d);
}

}  // namespace

std::optional<Extended> NearestExtended(const mpz_class& num, const mpz_class& den) {
  if (sgn(num) == 0) return Extended(0);
  // num / den lies in (2^(nb - db - 1), 2^(nb - db + 1)), so with scale nb - db - 64 the
  // quotient has 64 or 65 bits.
  const long nb = static_cast<long>(mpz_sizeinbase(num.get_mpz_t(), 2));
  const long db = static_cast<long>(mpz_sizeinbase(den.get_mpz_t(), 2));
  long scale = std::max(nb - db - kMantissaBits, kMinScale);  // below: denormal or zero
  mpz_class q;
  int half = 0;
  Quotient(num, den, scale, q, half);
  if (mpz_sizeinbase(q.get_mpz_t(), 2) > static_cast<size_t>(kMantissaBits)) {
    ++scale;  // cannot happen after clamping to kMinScale, where q < 2^64
    Quotient(num, den, scale, q, half);
  }
  if (scale > kMaxScale) return std::nullopt;
  if (half > 0 || (half == 0 && mpz_odd_p(q.get_mpz_t()))) ++q;
  if (mpz_sizeinbase(q.get_mpz_t(), 2) > static_cast<size_t>(kMantissaBits)) {
    q >>= 1;  // q was 2^64: now 2^63, exactly
    ++scale;
    if (scale > kMaxScale) return std::nullopt;
  }
  const std::uint64_t mantissa = mpz_get_ui(q.get_mpz_t());
  // The mantissa converts exactly, and mantissa * 2^scale is representable: ldexpl is exact.
  return std::ldexp(static_cast<Extended>(mantissa), static_cast<int>(scale));
}

}  // namespace numbers::detail

namespace numbers {

Extended ToExtended(const Integer& value) {
  if (mpz_fits_slong_p(value.get_mpz_t())) {
    return static_cast<Extended>(mpz_get_si(value.get_mpz_t()));  // exact: 64-bit mantissa
  }
  mpz_class magnitude = abs(value);
  const std::optional<Extended> result = detail::NearestExtended(magnitude, mpz_class(1));
  if (!result) throwOverflow();
  return sgn(value) < 0 ? -*result : *result;
}

}  // namespace numbers
