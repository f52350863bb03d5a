// Fraction text: ParseFraction, ReduceFraction, the four operations and FractionToStr, with
// their tables, the results of plain 64-bit arithmetic wherever that does not overflow, and exact
// results of any size beyond.

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numbers/fraction.h"
#include "test_support.h"
#include "testing/reference.h"

namespace {

using numbers::Integer;
using numbers_test::Big;
using numbers_test::ErrorOf;
using numbers_test::NotInteger;

const std::string kDivisionByZero = "Division by zero";

Integer I(std::int64_t value) { return numbers_test::Int64(value); }

// The rational value of a pair (non-zero denominator of either sign).
mpq_class Q(const Integer& num, const Integer& den) {
  mpq_class value(num, den);
  value.canonicalize();
  return value;
}

// ---------------------------------------------------------------------------------------------
// ParseFraction

TEST(ParseFraction, ReadsNumeratorAndDenominator) {
  struct Row {
    std::string text;
    Integer num;
    Integer den;
  };
  const std::vector<Row> rows = {
      {"3/4", I(3), I(4)},
      {"-69/2", I(-69), I(2)},
      {"1/-6", I(1), I(-6)},
      {"7", I(7), I(1)},
      {" 3", I(3), I(1)},
      {"$A", I(10), I(1)},
      {"-0", I(0), I(1)},
      {" -3/ +4", I(-3), I(4)},
      {"$A/0x10", I(10), I(16)},
      {"0/0", I(0), I(0)},  // reading does not check the denominator
      {"1/" + std::string(100, '0') + "5", I(1), I(5)},
      {std::string(300, ' ') + "1/2", I(1), I(2)},
      {"123456789012345678901234567890/-98765432109876543210",
       Big("123456789012345678901234567890"), Big("-98765432109876543210")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("text '" + row.text + "'");
    Integer num, den;
    ASSERT_NO_THROW(numbers::ParseFraction(row.text, num, den));
    EXPECT_EQ(num, row.num);
    EXPECT_EQ(den, row.den);
  }
}

// The part that fails is named; the numerator is read, and stored, before the denominator.
TEST(ParseFraction, FailuresNameTheTextRead) {
  struct Row {
    std::string text;
    std::string part;
    bool numerator_stored;
    Integer numerator;
  };
  const std::vector<Row> rows = {
      {"", "", false, I(0)},        {"1/", "", true, I(1)},      {"/3", "", false, I(0)},
      {"1/2/3", "2/3", true, I(1)}, {"3 /4", "3 ", false, I(0)}, {"a/b", "a", false, I(0)},
      {"5/b", "b", true, I(5)},     {"3,5", "3,5", false, I(0)}, {"1/2 ", "2 ", true, I(1)},
      {"1//2", "/2", true, I(1)},   {"x/1", "x", false, I(0)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("text '" + row.text + "'");
    Integer num = 777, den = 888;
    EXPECT_EQ(ErrorOf([&] { numbers::ParseFraction(row.text, num, den); }), NotInteger(row.part));
    EXPECT_EQ(num, row.numerator_stored ? row.numerator : I(777));
    EXPECT_EQ(den, I(888));
  }
}

// ---------------------------------------------------------------------------------------------
// ReduceFraction

struct PairRow {
  Integer num_in, den_in, num_out, den_out;
};

void ExpectReduces(const std::vector<PairRow>& rows) {
  for (const PairRow& row : rows) {
    SCOPED_TRACE("(" + row.num_in.get_str() + ", " + row.den_in.get_str() + ")");
    Integer num = row.num_in, den = row.den_in;
    ASSERT_NO_THROW(numbers::ReduceFraction(num, den));
    EXPECT_EQ(num, row.num_out);
    EXPECT_EQ(den, row.den_out);
  }
}

TEST(ReduceFraction, Table) {
  ExpectReduces({
      {I(12), I(18), I(2), I(3)},
      {I(8), I(24), I(1), I(3)},
      {I(49), I(7), I(7), I(1)},
      {I(6), I(-3), I(-2), I(1)},
      {I(-45), I(30), I(-3), I(2)},
      {I(45), I(-30), I(3), I(-2)},
      {I(0), I(9), I(0), I(1)},
      {I(14), I(21), I(14), I(21)},
      {I(7), I(98), I(7), I(98)},
      // More of the same rule.
      {I(0), I(-9), I(0), I(1)},
      {I(-6), I(-3), I(2), I(1)},
      {I(-45), I(-30), I(-3), I(-2)},
      {I(1024), I(96), I(32), I(3)},
      {I(7 * 64 * 81 * 125), I(11 * 32 * 27 * 625), I(7 * 2 * 3), I(11 * 5)},
      {I(150), I(100), I(3), I(2)},
      {I(125), I(1000), I(1), I(8)},
      {I(105), I(100), I(21), I(20)},
  });
}

TEST(ReduceFraction, ZeroDenominatorFails) {
  for (const Integer& num : {I(0), I(5), I(-5), Big("100000000000000000000000")}) {
    Integer n = num, d = 0;
    EXPECT_EQ(ErrorOf([&] { numbers::ReduceFraction(n, d); }), kDivisionByZero);
    EXPECT_EQ(n, num);
    EXPECT_EQ(d, 0);
  }
}

// Results that do not fit in 64 bits are divided by the greatest common divisor, each sign
// where it was; results that fit are those of the 64-bit rule, even from pairs beyond 64 bits.
TEST(ReduceFraction, BeyondSixtyFourBits) {
  const Integer p = (Integer(1) << 61) - 1;  // prime, not divisible by 2, 3 or 5
  const Integer two70 = Integer(1) << 70;
  ExpectReduces({
      {7 * p, 49 * p, I(1), I(7)},
      {-7 * p, 49 * p, I(-1), I(7)},
      {7 * p, -49 * p, I(1), I(-7)},
      {-7 * p, -49 * p, I(-1), I(-7)},
      // 6p does not divide 2p^2; beyond 64 bits the gcd cancels p as well.
      {p * p * 2, p * 6, p, I(3)},
      // A denominator that divides, with a quotient beyond 64 bits: the gcd is |den|, signs where
      // they were.
      {two70, I(-1), two70, I(-1)},
      {-two70, I(-1), -two70, I(-1)},
      {two70 * 3, I(3), two70, I(1)},
      // The 64-bit rule's result fits although the pair did not: 2^70 * 7 / 2^70 * 49 -> 7/49.
      {two70 * 7, two70 * 49, I(7), I(49)},
      {two70 * 7, two70 * 7, I(1), I(1)},
      // 2^63 does not fit: -2^63 / -1 stays as it is (gcd 1).
      {I(std::numeric_limits<std::int64_t>::min()), I(-1),
       I(std::numeric_limits<std::int64_t>::min()), I(-1)},
      // Big numerators with only 2, 3, 5 in common: the passes leave a fitting pair.
      {(Integer(1) << 100) * 11, (Integer(1) << 100) * 13, I(11), I(13)},
      {(Integer(1) << 100) * 11 * 7, (Integer(1) << 100) * 13 * 7, I(77), I(91)},
  });
}

// ---------------------------------------------------------------------------------------------
// ReduceToLowest: lowest terms, the sign in the numerator, whatever the size.

TEST(ReduceToLowest, Table) {
  const std::int64_t min = std::numeric_limits<std::int64_t>::min();
  const std::int64_t max = std::numeric_limits<std::int64_t>::max();
  const Integer p = (Integer(1) << 61) - 1;  // prime
  std::vector<PairRow> rows = {
      // What the partial rule leaves: other common factors, the sign below.
      {I(14), I(21), I(2), I(3)},
      {I(7), I(98), I(1), I(14)},
      {I(11319), I(35672), I(33), I(104)},
      {I(3), I(-4), I(-3), I(4)},
      {I(-3), I(-4), I(3), I(4)},
      {I(-3), I(4), I(-3), I(4)},
      {I(45), I(-30), I(-3), I(2)},
      {I(6), I(-3), I(-2), I(1)},
      // Zero is 0/1, whatever the denominator's sign.
      {I(0), I(9), I(0), I(1)},
      {I(0), I(-9), I(0), I(1)},
      // The ends of 64 bits: -2^63 negated is 2^63, kept whole, no overflow.
      {I(min), I(-1), -I(min), I(1)},
      {I(min), I(1), I(min), I(1)},
      {I(1), I(min), I(-1), -I(min)},
      {I(min), I(min), I(1), I(1)},
      {I(min), I(-2), Integer(1) << 62, I(1)},
      {I(max), I(min), I(-max), -I(min)},
      {I(-max), I(max), I(-1), I(1)},
      // Large coprime members stay as they are, only the sign moves.
      {p * p, -(p + 2), -(p * p), p + 2},
      {p * 7 * 11, p * 7 * 13, I(11), I(13)},
      {-(Integer(1) << 100) * 3, (Integer(1) << 90) * 9, -(Integer(1) << 10), I(3)},
  };
  for (const PairRow& row : rows) {
    SCOPED_TRACE("(" + row.num_in.get_str() + ", " + row.den_in.get_str() + ")");
    Integer num = row.num_in, den = row.den_in;
    ASSERT_NO_THROW(numbers::ReduceToLowest(num, den));
    EXPECT_EQ(num, row.num_out);
    EXPECT_EQ(den, row.den_out);
    EXPECT_EQ(Q(num, den), Q(row.num_in, row.den_in));
  }
}

TEST(ReduceToLowest, ZeroDenominatorFails) {
  for (const Integer& num : {I(0), I(-5), Big("100000000000000000000000")}) {
    Integer n = num, d = 0;
    EXPECT_EQ(ErrorOf([&] { numbers::ReduceToLowest(n, d); }), kDivisionByZero);
    EXPECT_EQ(n, num);
    EXPECT_EQ(d, 0);
  }
}

// The operations in lowest terms are GMP's canonical rationals, with the same failures as the
// partial ones and no output written on a failure.
TEST(FractionOperationsLowest, CanonicalValues) {
  struct Row {
    std::string a, b;
    std::string mul, div, add, sub;  // FractionToStr of each result, or the failure
  };
  const std::vector<Row> rows = {
      {"1/7", "1/7", "1/49", "1", "2/7", "0"},
      {"-3", "4", "-12", "-3/4", "1", "-7"},
      {"3", "-4", "-12", "-3/4", "-1", "7"},
      {"-2/6", "-9/12", "1/4", "4/9", "-13/12", "5/12"},
      {"0", "-5", "0", "0", "-5", "5"},
      {"-9223372036854775808", "-1", "9223372036854775808", "9223372036854775808",
       "-9223372036854775809", "-9223372036854775807"},
      {"1/9223372036854775807", "-9223372036854775807/2", "-1/2",
       "-2/85070591730234615847396907784232501249",
       "-85070591730234615847396907784232501247/18446744073709551614",
       "85070591730234615847396907784232501251/18446744073709551614"},
      {"1", "0", "0", kDivisionByZero, "1", "1"},
      {"1/0", "2", kDivisionByZero, kDivisionByZero, kDivisionByZero, kDivisionByZero},
      {"x", "2", "'x' is not a valid integer value", "'x' is not a valid integer value",
       "'x' is not a valid integer value", "'x' is not a valid integer value"},
  };
  using Op = void (*)(std::string_view, std::string_view, Integer&, Integer&);
  const std::vector<std::pair<Op, std::string Row::*>> operations = {
      {numbers::MulFractionLowest, &Row::mul},
      {numbers::DivFractionLowest, &Row::div},
      {numbers::AddFractionLowest, &Row::add},
      {numbers::SubFractionLowest, &Row::sub}};
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < operations.size(); ++i) {
      SCOPED_TRACE(row.a + " op" + std::to_string(i) + " " + row.b);
      Integer num = 99, den = 98;
      std::string result = ErrorOf([&] { operations[i].first(row.a, row.b, num, den); });
      if (result.empty()) {
        EXPECT_GT(den, 0);
        result = numbers::FractionToStr(num, den);
      } else {
        EXPECT_EQ(num, 99);
        EXPECT_EQ(den, 98);
      }
      EXPECT_EQ(result, row.*operations[i].second);
    }
  }
}

using reference::Operation64;
using reference::Reduce64;

const std::vector<std::function<void(std::string_view, std::string_view, Integer&, Integer&)>>
    kOperations = {numbers::MulFraction, numbers::DivFraction, numbers::AddFraction,
                   numbers::SubFraction};

// Wherever plain 64-bit arithmetic does not overflow, the result is byte-identical to it;
// everywhere, it is the exact value.
TEST(FractionOperations, AgreeWithSixtyFourBitArithmetic) {
  std::mt19937_64 random(12345);
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  auto member = [&](bool nonzero) {
    std::int64_t value = 1;
    const int factors = pick(0, 9);
    for (int i = 0; i < factors; ++i)
      value *=
          std::vector<int>{2, 2, 3, 5, 7, 11, 13, 2, 3, 5}[static_cast<std::size_t>(pick(0, 9))];
    if (!nonzero && pick(0, 15) == 0) value = 0;
    return pick(0, 1) ? -value : value;
  };
  int compared = 0;
  for (int round = 0; round < 40000; ++round) {
    const std::int64_t pa = member(false), qa = member(pick(0, 30) != 0), pb = member(false),
                       qb = member(pick(0, 30) != 0);
    const std::string a = std::to_string(pa) + "/" + std::to_string(qa);
    const std::string b = std::to_string(pb) + "/" + std::to_string(qb);
    const reference::Op op = static_cast<reference::Op>(round % 4);
    SCOPED_TRACE(a + " op" + std::to_string(round % 4) + " " + b);
    Integer num = 99, den = 98;
    const std::string error =
        ErrorOf([&] { kOperations[static_cast<std::size_t>(op)](a, b, num, den); });
    std::int64_t n = 0, d = 0;
    const bool fits = Operation64(op, pa, qa, pb, qb, n, d);
    if (!error.empty()) {
      ASSERT_EQ(error, kDivisionByZero);
      ASSERT_EQ(num, 99);
      ASSERT_EQ(den, 98);
      continue;
    }
    if (fits) {
      ASSERT_EQ(numbers::FractionToStr(num, den), numbers::FractionToStr(I(n), I(d)));
      ASSERT_EQ(num, I(n));
      ASSERT_EQ(den, I(d));
      ++compared;
    }
    if (qa == 0 || qb == 0) continue;  // "x / (y/0)" is (0, 1), as in 64 bits; no rational value
    const mpq_class qa_value = Q(I(pa), I(qa));
    const mpq_class qb_value = Q(I(pb), I(qb));
    mpq_class exact;
    switch (op) {
      case reference::Op::kMul: exact = qa_value * qb_value; break;
      case reference::Op::kDiv: exact = qa_value / qb_value; break;
      case reference::Op::kAdd: exact = qa_value + qb_value; break;
      case reference::Op::kSub: exact = qa_value - qb_value; break;
    }
    ASSERT_EQ(Q(num, den), exact);
  }
  EXPECT_GT(compared, 20000);
}

TEST(FractionOperations, Examples) {
  struct Row {
    int operation;  // index into kOperations: mul, div, add, sub
    std::string a, b;
    Integer num, den;
    std::string text;
  };
  const std::vector<Row> rows = {
      {0, "2/3", "3/4", I(1), I(2), "1/2"},
      {1, "1/2", "-3", I(1), I(-6), "1/-6"},
      {1, "-1/2", "-3", I(-1), I(-6), "1/6"},
      {2, "1/6", "1/3", I(1), I(2), "1/2"},
      {2, "1/7", "1/7", I(14), I(49), "14/49"},
      {3, "1/7", "1/14", I(7), I(98), "7/98"},
      {1, "6", "3", I(2), I(1), "2"},
      {1, "0", "5", I(0), I(1), "0"},
      // Beyond 64 bits: exact.
      {0, "9223372036854775807", "9223372036854775807",
       Big("85070591730234615847396907784232501249"), I(1),
       "85070591730234615847396907784232501249"},
      {0, "9223372036854775807/2", "2/9223372036854775807", I(1), I(1), "1"},
      {2, "9223372036854775807", "1", Big("9223372036854775808"), I(1), "9223372036854775808"},
      {3, "-9223372036854775808", "1", Big("-9223372036854775809"), I(1), "-9223372036854775809"},
      {1, "1/9223372036854775807", "-9223372036854775807/2", I(2),
       Big("-85070591730234615847396907784232501249"), "2/-85070591730234615847396907784232501249"},
      {2, "1/9223372036854775807", "1/9223372036854775806", Big("18446744073709551613"),
       Big("85070591730234615838173535747377725442"),
       "18446744073709551613/85070591730234615838173535747377725442"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.a + " op" + std::to_string(row.operation) + " " + row.b);
    Integer num, den;
    ASSERT_NO_THROW(kOperations[static_cast<std::size_t>(row.operation)](row.a, row.b, num, den));
    EXPECT_EQ(num, row.num);
    EXPECT_EQ(den, row.den);
    EXPECT_EQ(numbers::FractionToStr(num, den), row.text);
  }
}

// Failures: the first operand's parts are read first; a zero denominator fails with "Division
// by zero" (also dividing by a zero fraction); the outputs are written only on success.
TEST(FractionOperations, Failures) {
  struct Row {
    int operation;
    std::string a, b;
    std::string error;
  };
  const std::vector<Row> rows = {
      {1, "1/2", "0", kDivisionByZero},     {1, "0", "0", kDivisionByZero},
      {0, "1/0", "1", kDivisionByZero},     {2, "1", "1/0", kDivisionByZero},
      {3, "0/0", "0/0", kDivisionByZero},   {0, "x", "y", NotInteger("x")},
      {0, "1/x", "y", NotInteger("x")},     {2, "1/2", "y", NotInteger("y")},
      {3, "1/2", "3/", NotInteger("")},     {1, "", "1", NotInteger("")},
      {1, "1/2/3", "1", NotInteger("2/3")}, {0, "1,5", "2", NotInteger("1,5")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.a + " op" + std::to_string(row.operation) + " " + row.b);
    Integer num = 11, den = 13;
    EXPECT_EQ(ErrorOf([&] {
                kOperations[static_cast<std::size_t>(row.operation)](row.a, row.b, num, den);
              }),
              row.error);
    EXPECT_EQ(num, 11);
    EXPECT_EQ(den, 13);
  }
}

// ---------------------------------------------------------------------------------------------
// FractionToStr

TEST(FractionToStr, Table) {
  struct Row {
    Integer num, den;
    std::string text;
  };
  const std::vector<Row> rows = {
      {I(3), I(4), "3/4"},
      {I(-3), I(4), "-3/4"},
      {I(3), I(-4), "3/-4"},
      {I(-3), I(-4), "3/4"},
      {I(6), I(-3), "-2"},
      {I(-6), I(-3), "2"},
      {I(0), I(-7), "0"},
      {I(4), I(6), "4/6"},
      // More.
      {I(6), I(3), "2"},
      {I(0), I(9), "0"},
      {I(179), I(5), "179/5"},
      {I(-69), I(2), "-69/2"},
      {I(14), I(21), "14/21"},
      {I(std::numeric_limits<std::int64_t>::min()), I(-1), "9223372036854775808"},
      {I(std::numeric_limits<std::int64_t>::min()), I(-3), "9223372036854775808/3"},
      {Big("-100000000000000000000000"), Big("-30000000000000000000000"),
       "100000000000000000000000/30000000000000000000000"},
      {Big("100000000000000000000000"), Big("-50000000000000000000000"), "-2"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("(" + row.num.get_str() + ", " + row.den.get_str() + ")");
    EXPECT_EQ(numbers::FractionToStr(row.num, row.den), row.text);
  }
  for (const Integer& num : {I(0), I(1), I(-1), Big("-100000000000000000000000")}) {
    EXPECT_EQ(ErrorOf([&] { numbers::FractionToStr(num, I(0)); }), kDivisionByZero);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ToExtended: exact within 64 bits, the nearest extended value (ties to even) beyond, and an
// overflow past the extended range.

TEST(ToExtended, NearestValueTiesToEven) {
  using numbers::Extended;
  const Integer two64 = Integer(1) << 64;
  const Extended two64_value = 18446744073709551616.0_x;
  struct Row {
    std::string name;
    Integer value;
    Extended expected;
  };
  const std::vector<Row> rows = {
      {"0", I(0), 0.0_x},
      {"-7", I(-7), -7.0_x},
      {"2^63 - 1", I(std::numeric_limits<std::int64_t>::max()), 9223372036854775807.0_x},
      {"-2^63", I(std::numeric_limits<std::int64_t>::min()), -9223372036854775808.0_x},
      {"2^64 - 1", two64 - 1, 18446744073709551615.0_x},
      {"2^64 + 1 (tie, down to even)", two64 + 1, two64_value},
      {"2^64 + 3 (tie, up to even)", two64 + 3, two64_value + 4},
      {"-(2^64 + 3)", -(two64 + 3), -(two64_value + 4)},
      {"2^64 * 1024 + 1025 (above the tie)", two64 * 1024 + 1025, two64_value * 1024 + 2048},
      {"2^64 * 1024 + 1023 (below the tie)", two64 * 1024 + 1023, two64_value * 1024},
      {"10^30", numbers_test::PowerOfTen(30), 1e30_x},
      {"10^4000", numbers_test::PowerOfTen(4000), 1e4000_x},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Extended value = -1;
    ASSERT_NO_THROW(value = numbers::ToExtended(row.value));
    EXPECT_EQ(value, row.expected);
  }
  // The largest extended value, (2^64 - 1) * 2^16320; from max + ulp/2 on, overflow.
  const Integer midpoint = ((Integer(1) << 65) - 1) << 16319;
  EXPECT_EQ(numbers::ToExtended(midpoint - 1), std::numeric_limits<Extended>::max());
  EXPECT_EQ(numbers::ToExtended(-(midpoint - 1)), -std::numeric_limits<Extended>::max());
  for (const Integer& beyond : {midpoint, Integer(-midpoint), Integer(Integer(1) << 16384),
                                Integer(numbers_test::PowerOfTen(5000))}) {
    EXPECT_EQ(ErrorOf([&] { numbers::ToExtended(beyond); }), "Floating point overflow");
  }
}
