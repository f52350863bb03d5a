#include "solver/arithmetic.h"

namespace solver {

const Arithmetic& ArithmeticFor(bool approximate) {
  static const ApproximateArithmetic approximateArithmetic;
  static const ExactArithmetic exactArithmetic;
  if (approximate) return approximateArithmetic;
  return exactArithmetic;
}

}  // namespace solver
