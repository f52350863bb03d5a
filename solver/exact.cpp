// Exact arithmetic: fraction text combined by the fraction operations, every result written as
// fraction text.

#include "numbers/fraction.h"
#include "solver/arithmetic.h"

namespace solver {

using numbers::Extended;
using numbers::FractionToStr;
using numbers::Integer;

namespace {

// The operations of either reduction, chosen once per computation.
struct Operations {
  // Each operation reads two fraction texts and leaves its result in the two Integer references,
  // numerator first, so a chain of operations has to turn an intermediate result back into text.
  void (*mul)(std::string_view, std::string_view, Integer&, Integer&);
  void (*div)(std::string_view, std::string_view, Integer&, Integer&);
  void (*add)(std::string_view, std::string_view, Integer&, Integer&);
  void (*sub)(std::string_view, std::string_view, Integer&, Integer&);
};

constexpr Operations kPartial{numbers::MulFraction, numbers::DivFraction, numbers::AddFraction,
                              numbers::SubFraction};
constexpr Operations kLowest{numbers::MulFractionLowest, numbers::DivFractionLowest,
                             numbers::AddFractionLowest, numbers::SubFractionLowest};

const Operations& OperationsFor(bool lowest) { return lowest ? kLowest : kPartial; }

}  // namespace

// By default the converted text is returned as it is. With lowest_ set it is parsed, reduced and
// written again, so "2/-4" no longer keeps its typed form.
std::string ExactArithmetic::Entered(const std::string& typed) const {
  std::string fraction = numbers::DecimalToFraction(typed);
  if (!lowest_) return fraction;
  // A typed fraction is taken as typed by default ("2/-4"); in lowest terms it is reduced too.
  Integer num, den;
  numbers::ParseFraction(fraction, num, den);
  numbers::ReduceToLowest(num, den);
  return FractionToStr(num, den);
}

// The parsed numbers are dropped: the call matters only for whether the text can be read.
void ExactArithmetic::Check(const std::string& text) const {
  Integer num, den;
  numbers::ParseFraction(text, num, den);
}

// The absolute value is taken after the division, so a minus sign in either part gives the same
// result: "-3/4" and "3/-4" both yield 0.75.
Extended ExactArithmetic::Magnitude(const std::string& text) const {
  Integer num, den;
  numbers::ParseFraction(text, num, den);
  return numbers::Abs(numbers::Div(numbers::ToExtended(num), numbers::ToExtended(den)));
}

bool ExactArithmetic::DividesPivotRow(const std::string&) const { return false; }

std::string ExactArithmetic::Quotient(const std::string& dividend, const std::string& divisor,
                                      std::uint8_t) const {
  Integer num, den;
  OperationsFor(lowest_).div(dividend, divisor, num, den);
  return FractionToStr(num, den);
}

// The quotient is negated so that adding this multiple of the pivot row clears the entry: entry 3
// over pivot 2 gives -3/2, and 3 + (-3/2)·2 = 0.
std::string ExactArithmetic::Coefficient(const std::string& entry, const std::string& pivot,
                                         std::uint8_t) const {
  Integer num, den;
  OperationsFor(lowest_).div(entry, pivot, num, den);
  return FractionToStr(-num, den);
}

std::string ExactArithmetic::AddMultiple(const std::string& cell, const std::string& coefficient,
                                         const std::string& pivotRowCell, std::uint8_t) const {
  const Operations& op = OperationsFor(lowest_);
  Integer num, den;
  op.mul(coefficient, pivotRowCell, num, den);
  // The product must be written out before the addition, which reuses num and den. For cell 5,
  // coefficient -3/2 and pivot row cell 4 the product is -6 and the sum -1.
  const std::string product = FractionToStr(num, den);
  op.add(product, cell, num, den);
  return FractionToStr(num, den);
}

// Computes running − cell·value. Only the text carries the exact value from call to call, so the
// second member is returned as 0, and the digit count goes unused because nothing is rounded.
RunningValue ExactArithmetic::SubtractProduct(const RunningValue& running, const std::string& cell,
                                              const std::string& value, std::uint8_t) const {
  const Operations& op = OperationsFor(lowest_);
  Integer num, den;
  op.mul(cell, value, num, den);
  const std::string product = FractionToStr(num, den);
  op.sub(running.text, product, num, den);
  return {FractionToStr(num, den), 0};
}

// Last step of a back substitution: what SubtractProduct has left in running.text is divided by
// the pivot.
std::string ExactArithmetic::Solution(const RunningValue& running, const std::string& diagonal,
                                      std::uint8_t) const {
  Integer num, den;
  OperationsFor(lowest_).div(running.text, diagonal, num, den);
  return FractionToStr(num, den);
}

}  // namespace solver
