#pragma once

// Internal to the numbers library (and its tests and fuzz targets): 64-bit integers into and
// out of GMP. GMP's own small-integer calls take long, which is 32 bits on some systems, so
// values go through mpz_import and mpz_export, which hold on every data model.

#include <gmpxx.h>

#include <cstdint>

namespace numbers::detail {

mpz_class FromUint64(std::uint64_t value);
mpz_class FromInt64(std::int64_t value);

// Whether value lies within -2^63 .. 2^63 - 1.
bool FitsInt64(const mpz_class& value);

// The value of an integer that FitsInt64.
std::int64_t ToInt64(const mpz_class& value);

}  // namespace numbers::detail
