// The floating-point environment: extended arithmetic with the three errors checked
// explicitly, silent underflow, and the store into an 8-byte double.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "numbers/decimal.h"
#include "test_support.h"

namespace {

using numbers::Extended;
using numbers_test::ErrorOf;

// Runs extended arithmetic and the store into a double through two tables of rows. A row either
// names the value expected, and its call must not throw, or expects a failure, and ErrorOf turns
// that failure into text to compare with the expected message. Overflow, division by zero and
// invalid operations must fail, while underflow must pass silently as zero or a denormal. The
// three limits below supply the operands at the edges of the extended range.
constexpr Extended kMax = std::numeric_limits<Extended>::max();
constexpr Extended kLeast = std::numeric_limits<Extended>::denorm_min();
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

using numbers_test::kFloatDivisionByZero;
using numbers_test::kFloatInvalid;
using numbers_test::kFloatOverflow;

struct OperationRow {
  const char* name;
  std::function<Extended(Extended, Extended)> operation;
  Extended a;
  Extended b;
  Extended result;    // when error is empty
  // Also selects the check: an empty text means the call must succeed and result is compared,
  // otherwise result is ignored.
  std::string error;  // the message, or empty
};

TEST(ExtendedArithmetic, ResultsAndErrors) {
  const auto add = numbers::Add;
  const auto sub = numbers::Sub;
  const auto mul = numbers::Mul;
  const auto div = numbers::Div;
  // The tie rows rest on a 64-bit significand, where values just above 1 are 2^-63 apart. Adding
  // 2^-64 is half a step and falls back to 1; adding 3*2^-64 is one and a half steps and rounds up
  // to two, 1 + 2^-62.
  const std::vector<OperationRow> rows = {
      {"1 + 2", add, 1, 2, 3, ""},
      {"max + max", add, kMax, kMax, 0, kFloatOverflow},
      {"-max + -max", add, -kMax, -kMax, 0, kFloatOverflow},
      {"max + -max", add, kMax, -kMax, 0, ""},
      {"1 + 2^-64 (tie to even)", add, 1, 0x1p-64_x, 1, ""},
      {"1 + 3*2^-64 (tie to even)", add, 1, 0x3p-64_x, 1 + 0x1p-62_x, ""},
      {"max - -max", sub, kMax, -kMax, 0, kFloatOverflow},
      {"-max - max", sub, -kMax, kMax, 0, kFloatOverflow},
      {"5 - 7", sub, 5, 7, -2, ""},
      {"max * 2", mul, kMax, 2, 0, kFloatOverflow},
      {"max * -1,0000001", mul, kMax, -1.0000001_x, 0, kFloatOverflow},
      {"least * 0,5 (underflow to zero, silent)", mul, kLeast, 0.5_x, 0, ""},
      {"1e-4000 * 1e-4000 (silent)", mul, 1e-4000_x, 1e-4000_x, 0, ""},
      {"3 * 4", mul, 3, 4, 12, ""},
      {"1 / 0", div, 1, 0, 0, kFloatDivisionByZero},
      {"-1 / 0", div, -1, 0, 0, kFloatDivisionByZero},
      {"1 / -0", div, 1, -0.0_x, 0, kFloatDivisionByZero},
      {"least / 0", div, kLeast, 0, 0, kFloatDivisionByZero},
      {"0 / 0", div, 0, 0, 0, kFloatInvalid},
      {"-0 / 0", div, -0.0_x, 0, 0, kFloatInvalid},
      {"max / 0,5", div, kMax, 0.5_x, 0, kFloatOverflow},
      {"1e4000 / 1e-4000", div, 1e4000_x, 1e-4000_x, 0, kFloatOverflow},
      {"1e-4000 / 1e4000 (underflow, silent)", div, 1e-4000_x, 1e4000_x, 0, ""},
      {"0 / 5", div, 0, 5, 0, ""},
      {"1 / 3", div, 1, 3, 1.0_x / 3, ""},
      // Never reached by the program (operands are always finite), but still checked.
      {"inf - inf", sub, kInf, kInf, 0, kFloatInvalid},
      {"0 * inf", mul, 0, kInf, 0, kFloatInvalid},
      {"inf / inf", div, kInf, kInf, 0, kFloatInvalid},
  };
  for (const OperationRow& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.error.empty()) {
      // No row expects -1, so a result that was never assigned cannot pass.
      Extended result = -1;
      ASSERT_NO_THROW(result = row.operation(row.a, row.b));
      // Compares with ==, so the sign of a zero result is not checked here.
      EXPECT_EQ(result, row.result);
    } else {
      // ErrorOf gives an empty text when nothing is thrown, so an operation that wrongly succeeds
      // fails this comparison.
      EXPECT_EQ(ErrorOf([&] { row.operation(row.a, row.b); }), row.error);
    }
  }
}

// When overflow is true, stored is only a filler and is not compared.
struct StoreDoubleRow {
  const char* name;
  Extended value;
  double stored;
  bool overflow;
};

// The store into a double rounds to nearest, ties to even; beyond the double range it fails;
// tiny values become denormal or zero silently.
TEST(ExtendedArithmetic, StoreDouble) {
  constexpr double kDoubleMax = std::numeric_limits<double>::max();
  // Near the double maximum, doubles are 2^971 apart and extended values 2^960 apart. Maximum +
  // 2^970 is therefore the exact midpoint to 2^1024, and the tie leaves the odd maximum for the
  // even neighbour, which is out of range. One extended step lower, at 2^970 - 2^960 above the
  // maximum, the value still rounds down and is stored.
  const std::vector<StoreDoubleRow> rows = {
      {"0,5", 0.5_x, 0.5, false},
      {"1 + 2^-53 (tie, to even)", 1 + 0x1p-53_x, 1.0, false},
      {"1 + 3*2^-53 (tie, to even)", 1 + 0x3p-53_x, 1 + 0x1p-51, false},
      {"1 + 2^-53 + 2^-63", 1 + 0x1p-53_x + 0x1p-63_x, 1 + 0x1p-52, false},
      {"double max", kDoubleMax, kDoubleMax, false},
      {"double max + ulp/2 - 1 step", Extended(kDoubleMax) + 0x1p970_x - 0x1p960_x, kDoubleMax,
       false},
      {"double max + ulp/2 (tie, to even: beyond)", Extended(kDoubleMax) + 0x1p970_x, 0, true},
      {"1e309", 1e309_x, 0, true},
      {"-1e309", -1e309_x, 0, true},
      {"1e-400 (underflow, silent)", 1e-400_x, 0.0, false},
      {"least double denormal", 0x1p-1074_x, 0x1p-1074, false},
      {"-0", -0.0_x, -0.0, false},
  };
  for (const StoreDoubleRow& row : rows) {
    SCOPED_TRACE(row.name);
    // A marker that no row stores, so the overflow branch can tell that the target was left alone.
    double target = 12345;
    if (row.overflow) {
      EXPECT_EQ(ErrorOf([&] { numbers::StoreDouble(target, row.value); }), kFloatOverflow);
      EXPECT_EQ(target, 12345);  // nothing stored
    } else {
      ASSERT_NO_THROW(numbers::StoreDouble(target, row.value));
      EXPECT_EQ(target, row.stored);
      // -0.0 == 0.0 holds, so only the sign bit shows that a negative zero keeps its sign.
      EXPECT_EQ(std::signbit(target), std::signbit(row.stored));
    }
  }
}

}  // namespace
