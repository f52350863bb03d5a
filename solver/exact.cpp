// Exact arithmetic: fraction text combined by the fraction operations, every result written as
// fraction text.

#include "numbers/fraction.h"
#include "solver/arithmetic.h"

namespace solver {

using numbers::Extended;
using numbers::FractionToStr;
using numbers::Integer;

std::string ExactArithmetic::Entered(const std::string& typed) const {
  return numbers::DecimalToFraction(typed);
}

void ExactArithmetic::Check(const std::string& text) const {
  Integer num, den;
  numbers::ParseFraction(text, num, den);
}

Extended ExactArithmetic::Magnitude(const std::string& text) const {
  Integer num, den;
  numbers::ParseFraction(text, num, den);
  return numbers::Abs(numbers::Div(numbers::ToExtended(num), numbers::ToExtended(den)));
}

bool ExactArithmetic::DividesPivotRow(const std::string&) const { return false; }

std::string ExactArithmetic::Quotient(const std::string& dividend, const std::string& divisor,
                                      std::uint8_t) const {
  Integer num, den;
  numbers::DivFraction(dividend, divisor, num, den);
  return FractionToStr(num, den);
}

std::string ExactArithmetic::Coefficient(const std::string& entry, const std::string& pivot,
                                         std::uint8_t) const {
  Integer num, den;
  numbers::DivFraction(entry, pivot, num, den);
  return FractionToStr(-num, den);
}

std::string ExactArithmetic::AddMultiple(const std::string& cell, const std::string& coefficient,
                                         const std::string& pivotRowCell, std::uint8_t) const {
  Integer num, den;
  numbers::MulFraction(coefficient, pivotRowCell, num, den);
  const std::string product = FractionToStr(num, den);
  numbers::AddFraction(product, cell, num, den);
  return FractionToStr(num, den);
}

RunningValue ExactArithmetic::SubtractProduct(const RunningValue& running, const std::string& cell,
                                              const std::string& value, std::uint8_t) const {
  Integer num, den;
  numbers::MulFraction(cell, value, num, den);
  const std::string product = FractionToStr(num, den);
  numbers::SubFraction(running.text, product, num, den);
  return {FractionToStr(num, den), 0};
}

std::string ExactArithmetic::Solution(const RunningValue& running, const std::string& diagonal,
                                      std::uint8_t) const {
  Integer num, den;
  numbers::DivFraction(running.text, diagonal, num, den);
  return FractionToStr(num, den);
}

}  // namespace solver
