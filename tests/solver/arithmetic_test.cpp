// The rules of each mode's arithmetic, as worked values: what a step stores for given cell texts,
// and which text a failure names when more than one is unreadable.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/arithmetic.h"
#include "testing/error_of.h"

namespace {

using solver::Arithmetic;
using solver::RunningValue;

enum class Op {
  Entered,          // typed
  Check,            // text
  Exceeds,          // candidate, current
  DividesPivotRow,  // pivot
  Quotient,         // dividend, divisor
  Coefficient,      // entry, pivot
  AddMultiple,      // cell, coefficient, pivot row cell
  SubtractProduct,  // running text, cell, value; the running double in `value`
  Solution,         // running text, diagonal; the running double in `value`
};

struct Case {
  const char* rule;
  Op op;
  std::vector<std::string> texts;  // the operands, in the order of the parameters
  std::string outcome;             // the result ("true"/"false" for a question), or the message
  int digits = 5;
  double value = 0;  // the running double handed in, or the one SubtractProduct must leave
};

std::string outcome(const Arithmetic& arithmetic, const Case& c, double& left) {
  std::string result;
  const auto& t = c.texts;
  const auto digits = static_cast<std::uint8_t>(c.digits);
  const std::string error = testkit::ErrorOf([&] {
    switch (c.op) {
      case Op::Entered: result = arithmetic.Entered(t.at(0)); break;
      case Op::Check:
        arithmetic.Check(t.at(0));
        result = "ok";
        break;
      case Op::Exceeds: result = arithmetic.Exceeds(t.at(0), t.at(1)) ? "true" : "false"; break;
      case Op::DividesPivotRow:
        result = arithmetic.DividesPivotRow(t.at(0)) ? "true" : "false";
        break;
      case Op::Quotient: result = arithmetic.Quotient(t.at(0), t.at(1), digits); break;
      case Op::Coefficient: result = arithmetic.Coefficient(t.at(0), t.at(1), digits); break;
      case Op::AddMultiple:
        result = arithmetic.AddMultiple(t.at(0), t.at(1), t.at(2), digits);
        break;
      case Op::SubtractProduct: {
        const RunningValue running =
            arithmetic.SubtractProduct({t.at(0), c.value}, t.at(1), t.at(2), digits);
        result = running.text;
        left = running.value;
        break;
      }
      case Op::Solution: result = arithmetic.Solution({t.at(0), c.value}, t.at(1), digits); break;
    }
  });
  return error.empty() ? result : error;
}

void expectRules(const Arithmetic& arithmetic, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    double left = 0;
    EXPECT_EQ(outcome(arithmetic, c, left), c.outcome);
    if (c.op == Op::SubtractProduct) {
      EXPECT_EQ(left, c.value);
    }
  }
}

std::string notFloat(const std::string& text) {
  return "'" + text + "' is not a valid floating point value";
}
std::string notInteger(const std::string& text) {
  return "'" + text + "' is not a valid integer value";
}

TEST(ApproximateArithmetic, RoundsEveryStoredResultOnceAtDigits) {
  const std::string a = notFloat("a"), b = notFloat("b"), c = notFloat("c");
  const std::vector<Case> cases = {
      {"typed text is kept as typed", Op::Entered, {" 1,50"}, " 1,50"},
      {"an unreadable typed text waits for the step that reads it", Op::Entered, {"abc"}, "abc"},
      {"decimal text is read", Op::Check, {"+1E2"}, "ok"},
      {"a point is not a comma", Op::Check, {"1.5"}, "'1.5' is not a valid floating point value"},
      {"larger magnitude wins", Op::Exceeds, {"-3", "2"}, "true"},
      {"equal magnitudes keep the upper row", Op::Exceeds, {"2", "-2,0"}, "false"},
      {"the upper cell is read first", Op::Exceeds, {"b", "a"}, a},
      {"a pivot text other than 1 is divided", Op::DividesPivotRow, {"1,0"}, "true"},
      {"the pivot text 1 is not", Op::DividesPivotRow, {"1"}, "false"},
      {"quotient at 5 digits", Op::Quotient, {"2", "3"}, "0,66667"},
      {"quotient at 2 digits", Op::Quotient, {"2", "3"}, "0,67", 2},
      {"dividend read first", Op::Quotient, {"a", "b"}, a},
      {"division by zero", Op::Quotient, {"1", "0"}, "Floating point division by zero"},
      {"zero by zero", Op::Quotient, {"0", "0"}, "Invalid floating point operation"},
      {"beyond the double range", Op::Quotient, {"1E300", "1E-300"}, "Floating point overflow"},
      {"coefficient is -entry / pivot", Op::Coefficient, {"1", "3"}, "-0,33333"},
      {"a zero entry gives 0, not -0", Op::Coefficient, {"0", "7"}, "0"},
      {"entry read first", Op::Coefficient, {"a", "b"}, a},
      // 0,004 + 1 × 0,004: the product rounded on its own would be 0 and the cell stay 0,004.
      {"the product is not rounded", Op::AddMultiple, {"0,004", "1", "0,004"}, "0,01", 2},
      {"a cell with more decimals is rounded again",
       Op::AddMultiple,
       {"1,23456", "0", "7"},
       "1,23",
       2},
      {"pivot row cell read first", Op::AddMultiple, {"c", "b", "a"}, a},
      {"then the coefficient", Op::AddMultiple, {"c", "b", "1"}, b},
      {"then the cell", Op::AddMultiple, {"c", "1", "1"}, c},
      // 0,006 − 1 × 0,002 = 0,004; a product rounded first would leave 0,006, written 0,01.
      {"running − cell × value, rounded once",
       Op::SubtractProduct,
       {"0,006", "1", "0,002"},
       "0",
       2},
      {"the right-hand side is rounded by the first pass",
       Op::SubtractProduct,
       {"0,126", "1", "0"},
       "0,13",
       2,
       0.13},
      {"cell read first", Op::SubtractProduct, {"c", "a", "b"}, a},
      {"then the value", Op::SubtractProduct, {"c", "1", "b"}, b},
      {"then the running text", Op::SubtractProduct, {"c", "1", "1"}, c},
      // The running text says 7, its double 1,5: the solution divides the double.
      {"the solution divides the running double", Op::Solution, {"7", "3"}, "0,5", 5, 1.5},
      {"the running text is not read again", Op::Solution, {"a", "b"}, b},
      {"a zero diagonal", Op::Solution, {"0", "0"}, "Invalid floating point operation"},
  };
  expectRules(solver::ArithmeticFor(true), cases);
}

TEST(ExactArithmetic, WritesEveryProductAsTextAndKeepsTheSignOfTheDenominator) {
  const std::vector<Case> cases = {
      {"typed decimals become fractions", Op::Entered, {"-0,5"}, "-1/2"},
      {"typed fractions are not reduced", Op::Entered, {"4/6"}, "4/6"},
      {"an unconvertible typed text fails at once", Op::Entered, {"1,5x"}, notInteger("5x")},
      {"fraction text is read", Op::Check, {"3/-4"}, "ok"},
      {"numerator read first", Op::Check, {"x/y"}, notInteger("x")},
      {"a comma is no fraction", Op::Check, {"1,5"}, notInteger("1,5")},
      {"larger magnitude wins", Op::Exceeds, {"-7/2", "3"}, "true"},
      {"equal magnitudes keep the upper row", Op::Exceeds, {"3/-4", "6/8"}, "false"},
      {"the upper cell is read first", Op::Exceeds, {"b", "a"}, notInteger("a")},
      {"the pivot row is never divided", Op::DividesPivotRow, {"2"}, "false"},
      {"quotient keeps a negative denominator", Op::Quotient, {"1/2", "-3"}, "1/-6"},
      {"two negative members are written positive", Op::Quotient, {"-1/2", "-3"}, "1/6"},
      {"a zero divisor", Op::Quotient, {"1", "0"}, "Division by zero"},
      {"3 under 4", Op::Coefficient, {"3", "4"}, "-3/4"},
      {"-3 under 4", Op::Coefficient, {"-3", "4"}, "3/4"},
      {"3 under -4", Op::Coefficient, {"3", "-4"}, "3/4"},
      {"6 under 3", Op::Coefficient, {"6", "3"}, "-2"},
      {"only the numerator is negated: -3 under -4", Op::Coefficient, {"-3", "-4"}, "3/-4"},
      {"a zero pivot", Op::Coefficient, {"1", "0"}, "Division by zero"},
      {"entry read first", Op::Coefficient, {"a", "b"}, notInteger("a")},
      // -1/2 × 3/-4 is the pair (-3, -8), written "3/8" before the sum; the pair would give 5/-8.
      {"the product is written as text first", Op::AddMultiple, {"-1", "-1/2", "3/-4"}, "-5/8"},
      {"only 2, 3 and 5 are cancelled", Op::AddMultiple, {"1/7", "1", "1/7"}, "14/49"},
      {"coefficient read first", Op::AddMultiple, {"c", "b", "a"}, notInteger("b")},
      {"then the pivot row cell", Op::AddMultiple, {"c", "1", "a"}, notInteger("a")},
      {"then the cell", Op::AddMultiple, {"c", "1", "1"}, notInteger("c")},
      // 1/3 × 3/-4 is written 1/-4; 1/2 − 1/-4 is the pair (-6, -8), reduced to (-3, -4).
      {"running − cell × value", Op::SubtractProduct, {"1/2", "1/3", "3/-4"}, "3/4"},
      {"cell read first", Op::SubtractProduct, {"c", "a", "b"}, notInteger("a")},
      {"then the value", Op::SubtractProduct, {"c", "1", "b"}, notInteger("b")},
      {"then the running text", Op::SubtractProduct, {"c", "1", "1"}, notInteger("c")},
      {"solution by a negative diagonal", Op::Solution, {"3/4", "-3"}, "1/-4"},
      {"the running text is read first", Op::Solution, {"a", "b"}, notInteger("a")},
      {"a zero diagonal", Op::Solution, {"1", "0"}, "Division by zero"},
  };
  expectRules(solver::ArithmeticFor(false), cases);
}

// The same computations in lowest terms: every result fully reduced with the sign in the
// numerator, the failures and the order of conversion as above.
TEST(ExactArithmetic, InLowestTermsReducesFullyWithTheSignInTheNumerator) {
  const std::vector<Case> cases = {
      {"typed decimals become fractions", Op::Entered, {"-0,5"}, "-1/2"},
      {"typed fractions are reduced", Op::Entered, {"4/6"}, "2/3"},
      {"a typed sign below moves up", Op::Entered, {"2/-4"}, "-1/2"},
      {"a typed zero over a negative", Op::Entered, {"0/-7"}, "0"},
      {"an unconvertible typed text fails at once", Op::Entered, {"1,5x"}, notInteger("5x")},
      {"a typed zero denominator", Op::Entered, {"1/0"}, "Division by zero"},
      {"quotient: the sign goes up", Op::Quotient, {"1/2", "-3"}, "-1/6"},
      {"two negative members are positive", Op::Quotient, {"-1/2", "-3"}, "1/6"},
      {"a zero divisor", Op::Quotient, {"1", "0"}, "Division by zero"},
      {"-3 under -4", Op::Coefficient, {"-3", "-4"}, "-3/4"},
      {"3 under -4", Op::Coefficient, {"3", "-4"}, "3/4"},
      {"7 under 21", Op::Coefficient, {"7", "21"}, "-1/3"},
      {"-2^63 under -1", Op::Coefficient, {"-9223372036854775808", "-1"}, "-9223372036854775808"},
      {"entry read first", Op::Coefficient, {"a", "b"}, notInteger("a")},
      {"the product is written as text first", Op::AddMultiple, {"-1", "-1/2", "3/-4"}, "-5/8"},
      {"every common factor is cancelled", Op::AddMultiple, {"1/7", "1", "1/7"}, "2/7"},
      {"coefficient read first", Op::AddMultiple, {"c", "b", "a"}, notInteger("b")},
      {"running − cell × value", Op::SubtractProduct, {"1/2", "1/3", "3/-4"}, "3/4"},
      {"then the running text", Op::SubtractProduct, {"c", "1", "1"}, notInteger("c")},
      {"solution by a negative diagonal", Op::Solution, {"3/4", "-3"}, "-1/4"},
      {"11319/35672 is 33/104", Op::Solution, {"11319", "35672"}, "33/104"},
      {"a zero diagonal", Op::Solution, {"1", "0"}, "Division by zero"},
  };
  expectRules(solver::ArithmeticFor(solver::Mode::Exact(true)), cases);
  // Approximate mode ignores the option.
  EXPECT_EQ(&solver::ArithmeticFor(solver::Mode{true, 5, true}), &solver::ArithmeticFor(true));
  EXPECT_EQ(&solver::ArithmeticFor(solver::Mode::Exact()), &solver::ArithmeticFor(false));
}

}  // namespace
