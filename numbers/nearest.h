#pragma once

// Internal to the numbers library (and its tests and fuzz targets): rounding an exact
// non-negative rational to the nearest extended value.

#include <gmpxx.h>

#include <optional>

#include "numbers/decimal.h"

namespace numbers::detail {

// The nearest extended value of num / den (num >= 0, den > 0), ties to even, with denormal
// results where the value is tiny (underflow is silent). Empty when the value rounds beyond
// the largest finite extended value.
std::optional<Extended> NearestExtended(const mpz_class& num, const mpz_class& den);

}  // namespace numbers::detail
