/*
 * Hands out one shared arithmetic object per mode, built on first use and owned here, so callers
 * must not delete it.
 */
#include "solver/arithmetic.h"

namespace solver {

const Arithmetic& ArithmeticFor(bool approximate) {
  static const ApproximateArithmetic approximateArithmetic;
  static const ExactArithmetic exactArithmetic;
  if (approximate) return approximateArithmetic;
  return exactArithmetic;
}

const Arithmetic& ArithmeticFor(const Mode& mode) {
  static const ExactArithmetic lowestArithmetic(true);
  // Approximate mode wins: lowestTerms then has no effect.
  if (!mode.approximate && mode.lowestTerms) return lowestArithmetic;
  return ArithmeticFor(mode.approximate);
}

}  // namespace solver
