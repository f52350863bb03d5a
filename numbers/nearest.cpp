// Exact numbers to the nearest extended value: the one rounding shared by decimal reading
// (beyond its fast path) and by ToExtended, done by MPFR within the extended range.

#include "numbers/nearest.h"

#include "numbers/error.h"
#include "numbers/fraction.h"
#include "numbers/mpfr_register.h"

namespace numbers::detail {

std::optional<Extended> NearestExtended(const mpz_class& num, const mpz_class& den) {
  const mpq_class quotient(num, den);  // mpfr_set_q rounds any pair correctly, reduced or not
  const ExtendedRange range;
  Register result;
  const int ternary = mpfr_set_q(result.get(), quotient.get_mpq_t(), MPFR_RNDN);
  const Extended value = Rounded(result, ternary);
  if (value.IsInfinite()) return std::nullopt;
  return value;
}

}  // namespace numbers::detail

namespace numbers {

Extended ToExtended(const Integer& value) {
  const detail::ExtendedRange range;
  detail::Register result;
  const int ternary = mpfr_set_z(result.get(), value.get_mpz_t(), MPFR_RNDN);
  const Extended rounded = detail::Rounded(result, ternary);  // exact within 64 bits
  if (rounded.IsInfinite()) throwOverflow();
  return rounded;
}

}  // namespace numbers
