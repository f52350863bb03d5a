#pragma once

// Internal to the numbers library: extended values as MPFR numbers of precision 64 whose
// significands live on the stack (MPFR's custom interface), so that an operation allocates
// nothing, and the exponent range that makes MPFR round as the 80-bit format does.

#include <gmp.h>
#include <mpfr.h>

#include <cstdint>

#include "numbers/extended.h"

namespace numbers::detail {

// MPFR writes a number as 0.1b... * 2^e. The least extended denormal, 2^-16445, has e = -16444;
// the largest value lies just below 2^16384, e = 16384; the least normal, 2^-16382, has
// e = -16381. Below that, mpfr_subnormalize cuts the precision as the format's denormals do.
inline constexpr mpfr_exp_t kExtendedMinExp = -16444;
inline constexpr mpfr_exp_t kExtendedMaxExp = 16384;
inline constexpr mpfr_exp_t kExtendedMinNormalExp = -16381;
// The same figures for double: least denormal 2^-1074, largest value below 2^1024.
inline constexpr mpfr_exp_t kDoubleMinExp = -1073;
inline constexpr mpfr_exp_t kDoubleMaxExp = 1024;

inline constexpr mpfr_prec_t kExtendedPrecision = 64;
inline constexpr mpfr_prec_t kDoublePrecision = 53;

// MPFR's exponent range is per thread; this sets it for a scope and gives the caller's back.
class ExponentRange {
 public:
  ExponentRange(mpfr_exp_t min_exp, mpfr_exp_t max_exp)
      : saved_min_(mpfr_get_emin()), saved_max_(mpfr_get_emax()) {
    mpfr_set_emin(min_exp);
    mpfr_set_emax(max_exp);
  }
  ~ExponentRange() {
    mpfr_set_emin(saved_min_);
    mpfr_set_emax(saved_max_);
  }
  ExponentRange(const ExponentRange&) = delete;
  ExponentRange& operator=(const ExponentRange&) = delete;

 private:
  mpfr_exp_t saved_min_;
  mpfr_exp_t saved_max_;
};

// The exponent range of the extended format.
class ExtendedRange : public ExponentRange {
 public:
  ExtendedRange() : ExponentRange(kExtendedMinExp, kExtendedMaxExp) {}
};

// An MPFR number of precision 53 or 64 with its significand inside the object. It points into
// itself, so it is neither copied nor moved.
class Register {
 public:
  // A zero of the given precision, for results.
  explicit Register(mpfr_prec_t precision = kExtendedPrecision);
  // An extended value, exactly. Call within ExtendedRange.
  explicit Register(Extended value);
  Register(const Register&) = delete;
  Register& operator=(const Register&) = delete;

  mpfr_ptr get() { return value_; }
  mpfr_srcptr get() const { return value_; }

  // The value as an extended value. The value must already be rounded to the format
  // (precision 64, then mpfr_subnormalize within ExtendedRange).
  Extended ToExtended() const;

 private:
  // Limbs for 64 bits, whatever the limb size of this GMP (64 or 32 bits, no nails).
  static_assert(GMP_NAIL_BITS == 0, "MPFR needs GMP without nail bits");
  static_assert(GMP_NUMB_BITS >= 64 || 64 % GMP_NUMB_BITS == 0);
  static constexpr int kLimbs = (64 + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;

  mp_limb_t limbs_[kLimbs] = {};
  mpfr_t value_;
};

// Rounds a result computed into a register of precision 64 with ternary value `ternary` into the
// extended denormals where it is that small, and returns it as an extended value. Call within
// ExtendedRange, in which the result was computed.
Extended Rounded(Register& result, int ternary);

}  // namespace numbers::detail
