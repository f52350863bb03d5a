// The floating-point environment of the approximate computations: extended arithmetic rounded
// by MPFR to the 80-bit format, with invalid operations, division by zero and overflow checked
// after each operation, comparison, and the store of an extended result into a double.

#include <bit>
#include <cmath>

#include "numbers/error.h"
#include "numbers/extended.h"
#include "numbers/mpfr_register.h"

namespace numbers {

namespace detail {

namespace {

constexpr int kSpecial = Extended::kSpecialExponent;
constexpr int kLimbBits = GMP_NUMB_BITS;

// The 64 significand bits into the limbs, least significant limb first as MPFR keeps them.
void PutSignificand(std::uint64_t bits, mp_limb_t* limbs, int count) {
  if constexpr (kLimbBits >= 64) {
    limbs[0] = static_cast<mp_limb_t>(bits) << (kLimbBits - 64);
  } else {
    for (int i = 0; i < count; ++i) limbs[i] = static_cast<mp_limb_t>(bits >> (i * kLimbBits));
  }
}

std::uint64_t GetSignificand(const mp_limb_t* limbs, int count) {
  if constexpr (kLimbBits >= 64) {
    return static_cast<std::uint64_t>(limbs[0] >> (kLimbBits - 64));
  } else {
    std::uint64_t bits = 0;
    for (int i = 0; i < count; ++i) bits |= static_cast<std::uint64_t>(limbs[i]) << (i * kLimbBits);
    return bits;
  }
}

}  // namespace

Register::Register(mpfr_prec_t precision) {
  mpfr_custom_init(limbs_, precision);
  mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, precision, limbs_);
}

Register::Register(Extended value) {
  const int biased = value.sign_exponent() & kSpecial;
  std::uint64_t significand = value.significand();
  int kind = MPFR_REGULAR_KIND;
  mpfr_exp_t exponent = 0;
  if (biased == kSpecial) {
    kind = value.IsInfinite() ? MPFR_INF_KIND : MPFR_NAN_KIND;
  } else if (significand == 0) {
    kind = MPFR_ZERO_KIND;  // a zero, or an unnormal of value 0: the hardware refuses the latter
    if (biased != 0) kind = MPFR_NAN_KIND;
  } else if (biased != 0 && (significand & Extended::kIntegerBit) == 0) {
    kind = MPFR_NAN_KIND;  // an unnormal: an invalid operand on the hardware as well
  } else {
    // Normal, or a denormal (biased 0), whose scale is that of biased exponent 1.
    const int shift = std::countl_zero(significand);
    significand <<= shift;
    exponent = (biased == 0 ? 1 : biased) - (Extended::kBias - 1) - shift;
  }
  PutSignificand(significand, limbs_, kLimbs);
  const int sign = value.IsNegative() && kind != MPFR_NAN_KIND ? -1 : 1;
  mpfr_custom_init_set(value_, sign * kind, exponent, kExtendedPrecision, limbs_);
}

Extended Register::ToExtended() const {
  const std::uint16_t sign = mpfr_signbit(value_) ? 0x8000 : 0;
  if (mpfr_nan_p(value_)) {
    // The hardware's default NaN, the negative "indefinite".
    return Extended::FromBits(0x8000 | kSpecial, Extended::kIntegerBit | (std::uint64_t{1} << 62));
  }
  if (mpfr_inf_p(value_)) return Extended::FromBits(sign | kSpecial, Extended::kIntegerBit);
  if (mpfr_zero_p(value_)) return Extended::FromBits(sign, 0);
  const mpfr_exp_t exponent = mpfr_get_exp(value_);
  const std::uint64_t significand =
      GetSignificand(static_cast<const mp_limb_t*>(mpfr_custom_get_significand(value_)), kLimbs);
  if (exponent >= kExtendedMinNormalExp) {
    return Extended::FromBits(static_cast<std::uint16_t>(sign | (exponent + Extended::kBias - 1)),
                              significand);
  }
  // A denormal: after mpfr_subnormalize the bits shifted out are zero.
  return Extended::FromBits(sign, significand >> (kExtendedMinNormalExp - exponent));
}

Extended Rounded(Register& result, int ternary) {
  mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
  return result.ToExtended();
}

}  // namespace detail

namespace {

using detail::ExtendedRange;
using detail::Register;

using MpfrOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// One correctly rounded operation, as the hardware does it with its precision set to 64 bits.
Extended Compute(MpfrOperation operation, Extended a, Extended b) {
  const ExtendedRange range;
  const Register x(a);
  const Register y(b);
  Register result;
  const int ternary = operation(result.get(), x.get(), y.get(), MPFR_RNDN);
  return detail::Rounded(result, ternary);
}

// An infinite result of finite operands overflowed; a NaN result of non-NaN operands is an
// invalid operation (infinity minus infinity, zero times infinity, infinity over infinity).
Extended Checked(Extended result, Extended a, Extended b) {
  if (result.IsNaN()) {
    if (!a.IsNaN() && !b.IsNaN()) throwInvalidOperation();
  } else if (result.IsInfinite() && a.IsFinite() && b.IsFinite()) {
    throwOverflow();
  }
  return result;
}

bool IsZero(Extended x) { return (x.sign_exponent() & 0x7FFF) == 0 && x.significand() == 0; }

}  // namespace

Extended Add(Extended a, Extended b) { return Checked(Compute(mpfr_add, a, b), a, b); }

Extended Sub(Extended a, Extended b) { return Checked(Compute(mpfr_sub, a, b), a, b); }

Extended Mul(Extended a, Extended b) { return Checked(Compute(mpfr_mul, a, b), a, b); }

Extended Div(Extended a, Extended b) {
  if (IsZero(b) && !a.IsNaN()) {
    if (IsZero(a)) throwInvalidOperation();
    throwFloatDivisionByZero();
  }
  return Checked(Compute(mpfr_div, a, b), a, b);
}

bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }

std::partial_ordering operator<=>(Extended a, Extended b) {
  const ExtendedRange range;
  const Register x(a);
  const Register y(b);
  if (mpfr_unordered_p(x.get(), y.get())) return std::partial_ordering::unordered;
  const int c = mpfr_cmp(x.get(), y.get());
  if (c < 0) return std::partial_ordering::less;
  if (c > 0) return std::partial_ordering::greater;
  return std::partial_ordering::equivalent;
}

void StoreDouble(double& target, Extended value) {
  const ExtendedRange range;
  const Register x(value);
  Register rounded(detail::kDoublePrecision);
  // Rounded once to 53 bits here, where the value's exponent is in range; the double range
  // then decides overflow and the denormals, the ternary value keeping the rounding single.
  int ternary = mpfr_set(rounded.get(), x.get(), MPFR_RNDN);
  double stored = 0;
  {
    const detail::ExponentRange double_range(detail::kDoubleMinExp, detail::kDoubleMaxExp);
    ternary = mpfr_check_range(rounded.get(), ternary, MPFR_RNDN);
    mpfr_subnormalize(rounded.get(), ternary, MPFR_RNDN);
    stored = mpfr_get_d(rounded.get(), MPFR_RNDN);  // exact: the value is a double now
  }
  if (std::isinf(stored) && value.IsFinite()) throwOverflow();
  target = stored;
}

}  // namespace numbers
