// Approximate arithmetic: decimal text read into extended values, one rounding per stored result.

#include <utility>

#include "numbers/decimal.h"
#include "solver/arithmetic.h"

namespace solver {

using numbers::Extended;
using numbers::ReadDecimal;
using numbers::RoundResult;

// The typed text stays as it is: the first step that reads the cell accepts or rejects it.
std::string ApproximateArithmetic::Entered(const std::string& typed) const { return typed; }

// The value is dropped; the call is made only for its failure on unreadable text.
void ApproximateArithmetic::Check(const std::string& text) const { ReadDecimal(text); }

Extended ApproximateArithmetic::Magnitude(const std::string& text) const {
  return numbers::Abs(ReadDecimal(text));
}

// Compared as text: a typed "1,0" is not yet the "1" a division would write.
bool ApproximateArithmetic::DividesPivotRow(const std::string& pivot) const { return pivot != "1"; }

std::string ApproximateArithmetic::Quotient(const std::string& dividend, const std::string& divisor,
                                            std::uint8_t digits) const {
  // Read in its own statement because C++ leaves the order of argument evaluation open: inside the
  // Div call the divisor could be converted first and be the one the message names.
  const Extended x = ReadDecimal(dividend);
  return RoundResult(numbers::Div(x, ReadDecimal(divisor)), digits).text;
}

// The coefficient is stored as rounded text, so elimination can leave a remainder: entry 1 under
// pivot 3 at 2 digits gives -0.33, and AddMultiple then computes 1 + 3 × -0.33 = 0.01, not 0.
std::string ApproximateArithmetic::Coefficient(const std::string& entry, const std::string& pivot,
                                               std::uint8_t digits) const {
  const Extended negated = -ReadDecimal(entry);
  return RoundResult(numbers::Div(negated, ReadDecimal(pivot)), digits).text;
}

std::string ApproximateArithmetic::AddMultiple(const std::string& cell,
                                               const std::string& coefficient,
                                               const std::string& pivotRowCell,
                                               std::uint8_t digits) const {
  const Extended pivotRowValue = ReadDecimal(pivotRowCell);
  const Extended product = numbers::Mul(pivotRowValue, ReadDecimal(coefficient));
  return RoundResult(numbers::Add(ReadDecimal(cell), product), digits).text;
}

RunningValue ApproximateArithmetic::SubtractProduct(const RunningValue& running,
                                                    const std::string& cell,
                                                    const std::string& value,
                                                    std::uint8_t digits) const {
  const Extended cellValue = ReadDecimal(cell);
  const Extended product = numbers::Mul(cellValue, ReadDecimal(value));
  // Starts from the text, not from running.value, so a RunningValue that holds only text is enough
  // for the first term.
  numbers::Rounded rounded = RoundResult(numbers::Sub(ReadDecimal(running.text), product), digits);
  // Both members come from the same rounding, which lets Solution use the double without reading
  // the text.
  return {std::move(rounded.text), rounded.value};
}

std::string ApproximateArithmetic::Solution(const RunningValue& running,
                                            const std::string& diagonal,
                                            std::uint8_t digits) const {
  // Needs a running that SubtractProduct returned: with only the text set, value is still 0 and
  // the dividend is 0 whatever the text says.
  return RoundResult(numbers::Div(running.value, ReadDecimal(diagonal)), digits).text;
}

}  // namespace solver
