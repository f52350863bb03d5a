#pragma once

// The 80-bit extended format of the approximate computations: a sign, a 15-bit exponent and a
// 64-bit significand, rounded to nearest with ties to even, with denormals. Values are kept as
// that format stores them; every operation that rounds is done by MPFR at precision 64 within
// the format's exponent range, so a result has the same bits on every processor and compiler,
// whatever the compiler's own long double is.

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "numbers/bit_cast.h"

namespace numbers {

class Extended {
 public:
  // The biased exponent of 1 and of infinities and NaNs, and the explicit integer bit.
  static constexpr int kBias = 16383;
  static constexpr std::uint16_t kSpecialExponent = 0x7FFF;
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

  constexpr Extended() = default;  // +0

  // Integers up to 64 bits and doubles convert exactly, as the hardware widens them.
  template <std::integral T>
  constexpr Extended(T value) {  // NOLINT: implicit, as an exact widening
    static_assert(sizeof(T) <= sizeof(std::uint64_t), "more than 64 bits would round");
    bool negative = false;
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if constexpr (std::is_signed_v<T>) {
      negative = value < 0;
      if (negative) magnitude = ~magnitude + 1;  // in unsigned arithmetic: the least value too
    }
    *this = FromMagnitude(negative, magnitude);
  }
  constexpr Extended(double value);  // NOLINT: implicit, as an exact widening

  // The stored fields: bit 15 of sign_exponent is the sign, bits 0..14 the biased exponent
  // (0 for zeros and denormals); the significand carries the integer bit of normal values.
  static constexpr Extended FromBits(std::uint16_t sign_exponent, std::uint64_t significand) {
    Extended x;
    x.sign_exponent_ = sign_exponent;
    x.significand_ = significand;
    return x;
  }
  constexpr std::uint16_t sign_exponent() const { return sign_exponent_; }
  constexpr std::uint64_t significand() const { return significand_; }

  constexpr bool IsNegative() const { return (sign_exponent_ & 0x8000) != 0; }
  constexpr bool IsNaN() const {
    return (sign_exponent_ & kSpecialExponent) == kSpecialExponent && significand_ != kIntegerBit;
  }
  constexpr bool IsInfinite() const {
    return (sign_exponent_ & kSpecialExponent) == kSpecialExponent && significand_ == kIntegerBit;
  }
  constexpr bool IsFinite() const {
    return (sign_exponent_ & kSpecialExponent) != kSpecialExponent;
  }

  // Exact: only the sign changes, as the hardware's change of sign does.
  constexpr Extended operator-() const {
    return FromBits(static_cast<std::uint16_t>(sign_exponent_ ^ 0x8000), significand_);
  }

 private:
  static constexpr Extended FromMagnitude(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) return FromBits(negative ? 0x8000 : 0, 0);
    const int shift = std::countl_zero(magnitude);
    const int biased = kBias + 63 - shift;
    return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased),
                    magnitude << shift);
  }

  std::uint64_t significand_ = 0;
  std::uint16_t sign_exponent_ = 0;
};

constexpr Extended::Extended(double value) {
  static_assert(std::numeric_limits<double>::is_iec559, "double must be the IEEE 64-bit format");
  const std::uint64_t bits = numbers::BitCast<std::uint64_t>(value);
  const std::uint16_t sign = (bits >> 63) != 0 ? 0x8000 : 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7FF) {
    // Infinity keeps only the integer bit; a NaN keeps its payload and becomes quiet.
    *this = FromBits(
        sign | kSpecialExponent,
        fraction == 0 ? kIntegerBit : kIntegerBit | (std::uint64_t{1} << 62) | (fraction << 11));
  } else if (biased == 0) {
    // Zero or a double denormal, fraction * 2^-1074: normal in the wider exponent range.
    *this = FromMagnitude(sign != 0, fraction);
    if (fraction != 0) {
      const int shift = std::countl_zero(fraction);
      sign_exponent_ = static_cast<std::uint16_t>(sign | (kBias + 63 - shift - 1074));
    }
  } else {
    *this = FromBits(static_cast<std::uint16_t>(sign | (biased - 1023 + kBias)),
                     kIntegerBit | (fraction << 11));
  }
}

// Magnitude: only the sign is cleared.
constexpr Extended Abs(Extended x) {
  return Extended::FromBits(static_cast<std::uint16_t>(x.sign_exponent() & 0x7FFF),
                            x.significand());
}

// Extended arithmetic, rounded to nearest, ties to even, with the errors of the floating-point
// environment checked after each operation instead of hardware traps: "Floating point
// overflow" for an infinite result of finite operands, "Floating point division by zero" for
// x/0 with x != 0, "Invalid floating point operation" for 0/0 and the other NaN results of
// non-NaN operands. Underflow into denormals or zero is silent.
Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);

inline Extended operator+(Extended a, Extended b) { return Add(a, b); }
inline Extended operator-(Extended a, Extended b) { return Sub(a, b); }
inline Extended operator*(Extended a, Extended b) { return Mul(a, b); }
inline Extended operator/(Extended a, Extended b) { return Div(a, b); }

// Comparison by value: -0 equals +0, a NaN is unordered (and unequal to itself).
bool operator==(Extended a, Extended b);
std::partial_ordering operator<=>(Extended a, Extended b);

// Stores an extended value into a double as the hardware's store does: rounded once to the
// nearest double, ties to even, into the double denormals where it is that small;
// "Floating point overflow" when the rounded value lies beyond the double range, and then
// target keeps its value.
void StoreDouble(double& target, Extended value);

}  // namespace numbers

// The format's figures, so generic code can ask for them as for any floating-point type.
template <>
struct std::numeric_limits<::numbers::Extended> {
  using Extended = ::numbers::Extended;
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = false;
  static constexpr bool is_iec559 = true;
  static constexpr bool is_bounded = true;
  static constexpr bool is_modulo = false;
  static constexpr bool traps = false;
  static constexpr bool tinyness_before = false;
  static constexpr std::float_round_style round_style = std::round_to_nearest;
  static constexpr int radix = 2;
  static constexpr int digits = 64;
  static constexpr int digits10 = 18;
  static constexpr int max_digits10 = 21;
  static constexpr int min_exponent = -16381;  // the least normal is 2^(min_exponent - 1)
  static constexpr int max_exponent = 16384;   // the largest value lies below 2^max_exponent
  static constexpr int min_exponent10 = -4931;
  static constexpr int max_exponent10 = 4932;

  static constexpr Extended min() { return Extended::FromBits(1, Extended::kIntegerBit); }
  static constexpr Extended max() { return Extended::FromBits(0x7FFE, ~std::uint64_t{0}); }
  static constexpr Extended lowest() { return -max(); }
  static constexpr Extended epsilon() {
    return Extended::FromBits(Extended::kBias - 63, Extended::kIntegerBit);
  }
  static constexpr Extended round_error() {
    return Extended::FromBits(Extended::kBias - 1, Extended::kIntegerBit);
  }
  static constexpr Extended denorm_min() { return Extended::FromBits(0, 1); }
  static constexpr Extended infinity() {
    return Extended::FromBits(Extended::kSpecialExponent, Extended::kIntegerBit);
  }
  static constexpr Extended quiet_NaN() {
    return Extended::FromBits(Extended::kSpecialExponent,
                              Extended::kIntegerBit | (std::uint64_t{1} << 62));
  }
};
