#pragma once

// Independent reference checks shared by the numbers tests and the fuzz targets: plain signed
// 64-bit fraction arithmetic, step by step, and the shape of decimal text.

#include <cstdint>
#include <limits>
#include <string>

namespace reference {

// ReduceFraction in plain signed 64 bits; false when it would overflow.
inline bool Reduce64(std::int64_t& n, std::int64_t& d) {
  if (n == std::numeric_limits<std::int64_t>::min() && d == -1) return false;  // 2^63 (and % traps)
  if (n % d == 0) {
    n /= d;
    d = 1;
    return true;
  }
  for (bool divided = true; divided;) {
    divided = false;
    for (const std::int64_t p : {2, 3, 5}) {
      if (n % p == 0 && d % p == 0) {
        n /= p;
        d /= p;
        divided = true;
      }
    }
  }
  return true;
}

enum class Op { kMul, kDiv, kAdd, kSub };

// The four operations in plain signed 64 bits; false on overflow or a zero denominator.
inline bool Operation64(Op op, std::int64_t pa, std::int64_t qa, std::int64_t pb, std::int64_t qb,
                        std::int64_t& n, std::int64_t& d) {
  std::int64_t x = 0, y = 0;
  bool overflow = false;
  switch (op) {
    case Op::kMul:
      overflow = __builtin_mul_overflow(pa, pb, &n) || __builtin_mul_overflow(qa, qb, &d);
      break;
    case Op::kDiv:
      overflow = __builtin_mul_overflow(pa, qb, &n) || __builtin_mul_overflow(qa, pb, &d);
      break;
    case Op::kAdd:
    case Op::kSub:
      overflow =
          __builtin_mul_overflow(pa, qb, &x) || __builtin_mul_overflow(pb, qa, &y) ||
          (op == Op::kAdd ? __builtin_add_overflow(x, y, &n) : __builtin_sub_overflow(x, y, &n)) ||
          __builtin_mul_overflow(qa, qb, &d);
      break;
  }
  return !overflow && d != 0 && Reduce64(n, d);
}

// Decimal text form: optional "-", integer digits without leading zeros, optionally a comma and
// 1 to `digits` decimals, the last not 0; never "-0".
inline bool IsDecimalText(const std::string& text, unsigned digits) {
  std::size_t i = text.starts_with('-') ? 1 : 0;
  const std::size_t start = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  if (i == start || (text[start] == '0' && i - start > 1)) return false;
  if (i < text.size()) {
    if (text[i] != ',') return false;
    const std::size_t decimals = text.size() - i - 1;
    if (decimals < 1 || decimals > digits || text.back() == '0') return false;
    if (text.find_first_not_of("0123456789", i + 1) != std::string::npos) return false;
  }
  return text != "-0";
}

}  // namespace reference
