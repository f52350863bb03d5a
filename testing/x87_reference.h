#pragma once

// The hardware reference for the tests and fuzz targets: where long double is the x87 80-bit
// format (x86 processors with GCC or Clang), its arithmetic is what numbers::Extended must give,
// bit for bit. Elsewhere GAUSS_X87_REFERENCE is 0 and the parts that use it are left out.

#include <cfloat>

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define GAUSS_X87_REFERENCE 1

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>
#include <string>

#include "numbers/extended.h"

namespace x87 {

// The 10 bytes of the hardware format, little-endian: the significand, then sign and exponent.
inline numbers::Extended FromHardware(long double value) {
  unsigned char bytes[sizeof value] = {};
  std::memcpy(bytes, &value, sizeof value);
  std::uint64_t significand = 0;
  std::memcpy(&significand, bytes, 8);
  std::uint16_t sign_exponent = 0;
  std::memcpy(&sign_exponent, bytes + 8, 2);
  return numbers::Extended::FromBits(sign_exponent, significand);
}

inline long double ToHardware(numbers::Extended value) {
  unsigned char bytes[sizeof(long double)] = {};
  const std::uint64_t significand = value.significand();
  const std::uint16_t sign_exponent = value.sign_exponent();
  std::memcpy(bytes, &significand, 8);
  std::memcpy(bytes + 8, &sign_exponent, 2);
  long double result = 0;
  std::memcpy(&result, bytes, sizeof result);
  return result;
}

// The same value with the same bits: ±0 told apart, NaNs by their bits.
inline bool SameBits(numbers::Extended a, numbers::Extended b) {
  return a.sign_exponent() == b.sign_exponent() && a.significand() == b.significand();
}

// One operation on the hardware, with the exceptions it raised (FE_INVALID, FE_DIVBYZERO,
// FE_OVERFLOW). The volatile operands and result keep the operation between the clearing and the
// reading of the flags. Op is the caller's own enumeration of kAdd, kSub, kMul and kDiv.
template <typename Op>
long double Operate(Op op, long double a, long double b, int& flags) {
  volatile long double x = a;
  volatile long double y = b;
  volatile long double result = 0;
  std::feclearexcept(FE_ALL_EXCEPT);
  switch (op) {
    case Op::kAdd: result = x + y; break;
    case Op::kSub: result = x - y; break;
    case Op::kMul: result = x * y; break;
    case Op::kDiv: result = x / y; break;
  }
  flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  return result;
}

// The C library's correctly rounded reading of a text in its own notation (a point, an optional
// E exponent), an oracle only: the numbers library converts nothing this way. The stream is
// given the classic "C" locale, so the process locale cannot reach it, with any C library.
// Infinity for a value beyond the format's range; nothing for a text not read to its end.
inline std::optional<long double> LibraryRead(const std::string& text) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  long double value = 0;
  in >> value;
  // A value beyond the range fails the read and arrives as the largest finite value.
  const bool overflow =
      in.fail() && std::fabs(value) == std::numeric_limits<long double>::max();
  if (in.fail() && !overflow) return std::nullopt;
  in.clear();
  if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;
  return overflow ? std::copysign(std::numeric_limits<long double>::infinity(), value) : value;
}

}  // namespace x87

#else
#define GAUSS_X87_REFERENCE 0
#endif
