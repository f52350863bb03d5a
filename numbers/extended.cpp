// The floating-point environment of the approximate computations: extended arithmetic rounded
// to nearest, with invalid operations, division by zero and overflow checked explicitly after
// each operation (no hardware traps), and the store of an extended result into a double.

#include <cmath>

#include "numbers/decimal.h"
#include "numbers/error.h"

namespace numbers {

namespace {

// An infinite result of finite operands overflowed; a NaN result of non-NaN operands is an
// invalid operation (infinity minus infinity, zero times infinity, infinity over infinity).
Extended Checked(Extended result, Extended a, Extended b) {
  if (std::isnan(result)) {
    if (!std::isnan(a) && !std::isnan(b)) throwInvalidOperation();
  } else if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) {
    throwOverflow();
  }
  return result;
}

}  // namespace

Extended Add(Extended a, Extended b) { return Checked(a + b, a, b); }

Extended Sub(Extended a, Extended b) { return Checked(a - b, a, b); }

Extended Mul(Extended a, Extended b) { return Checked(a * b, a, b); }

Extended Div(Extended a, Extended b) {
  if (b == 0 && !std::isnan(a)) {
    if (a == 0) throwInvalidOperation();
    throwFloatDivisionByZero();
  }
  return Checked(a / b, a, b);
}

void StoreDouble(double& target, Extended value) {
  const double rounded = static_cast<double>(value);  // nearest, ties to even
  if (std::isinf(rounded) && std::isfinite(value)) throwOverflow();
  target = rounded;
}

}  // namespace numbers
