// The extended arithmetic at the edges of the format, against the hardware: the denormals, the
// overflow thresholds, ties, the 2^64 boundaries and the store into a double where rounding
// twice would differ from rounding once. Where long double is the x87 format every operation on
// every pair of edge values is compared with the hardware, bits and errors. Elsewhere the
// table of results taken from the hardware is what the arithmetic is held to.

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "numbers/decimal.h"
#include "numbers/fraction.h"
#include "test_support.h"
#include "testing/x87_reference.h"

namespace {

using numbers::Extended;
using numbers_test::ErrorOf;

using numbers_test::kFloatDivisionByZero;
using numbers_test::kFloatInvalid;
using numbers_test::kFloatOverflow;

// "3fff:8000000000000000": the sign and exponent, then the significand, in hex.
Extended Bits(const char* text) {
  // The colon must be there: without it find gives npos, and both substrings would take the whole
  // text. In "c03f:8000000000000000" the first part holds the sign bit 8000 and the biased
  // exponent 403f, that is 16447 - 16383 = 64, so the value is -2^64.
  const std::string s(text);
  const std::size_t colon = s.find(':');
  return Extended::FromBits(static_cast<std::uint16_t>(std::stoul(s.substr(0, colon), nullptr, 16)),
                            std::stoull(s.substr(colon + 1), nullptr, 16));
}

// The inverse of Bits. The width is fixed, so two texts are equal exactly when sign, exponent and
// significand are, and +0 and -0 stay apart where == would join them. The parameter is an Extended
// by value, which lets the integer tests pass plain integers and have them converted on the way
// in.
std::string BitsText(Extended x) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  // Highest hex digit first, with leading zeros kept: four digits here and sixteen below.
  for (int shift = 12; shift >= 0; shift -= 4) text += kHex[(x.sign_exponent() >> shift) & 15];
  text += ':';
  for (int shift = 60; shift >= 0; shift -= 4) text += kHex[(x.significand() >> shift) & 15];
  return text;
}

// The double's 64 bits travel in the significand field only to reuse the hex printing; as an
// Extended the value means nothing. Dropping five characters removes "0000:", so 1.0 reads
// "3ff0000000000000".
std::string DoubleBitsText(double d) {
  return BitsText(Extended::FromBits(0, std::bit_cast<std::uint64_t>(d))).substr(5);
}

// The bits are in the form that Bits reads. For example, "3fff:c000000000000000" has exponent 3fff
// for 2^0 and the two top significand bits 1 and 1/2, giving 1.5.
struct Edge {
  const char* name;
  const char* bits;
};

// Finite values where the format decides something, positive and negative.
const std::vector<Edge> kEdges = {
    {"+0", "0000:0000000000000000"},
    {"-0", "8000:0000000000000000"},
    {"least denormal 2^-16445", "0000:0000000000000001"},
    {"twice the least denormal", "0000:0000000000000002"},
    {"three least denormals", "0000:0000000000000003"},
    {"largest denormal", "0000:7fffffffffffffff"},
    {"least normal 2^-16382", "0001:8000000000000000"},
    {"least normal + ulp", "0001:8000000000000001"},
    {"-least normal", "8001:8000000000000000"},
    {"1/2", "3ffe:8000000000000000"},
    {"1 - ulp/2", "3ffe:ffffffffffffffff"},
    {"1", "3fff:8000000000000000"},
    {"-1", "bfff:8000000000000000"},
    {"1 + ulp", "3fff:8000000000000001"},
    {"1,5", "3fff:c000000000000000"},
    {"3", "4000:c000000000000000"},
    {"10", "4002:a000000000000000"},
    {"1/3", "3ffd:aaaaaaaaaaaaaaab"},
    {"2^63", "403e:8000000000000000"},
    {"2^64 - 1", "403e:ffffffffffffffff"},
    {"2^64", "403f:8000000000000000"},
    {"-2^64", "c03f:8000000000000000"},
    {"2^64 + 2", "403f:8000000000000001"},
    {"sqrt of max, about", "5ffe:ffffffffffffffff"},
    {"sqrt of least denormal, about", "1fe1:8000000000000000"},
    {"2^16383", "7ffe:8000000000000000"},
    {"max - ulp", "7ffe:fffffffffffffffe"},
    {"max", "7ffe:ffffffffffffffff"},
    {"-max", "fffe:ffffffffffffffff"},
    // The store into a double: ties and near-ties of 53 bits.
    {"1 + 2^-53 (tie, to even)", "3fff:8000000000000400"},
    {"1 + 3*2^-53 (tie, to even)", "3fff:8000000000000c00"},
    {"1 + 2^-53 + 2^-63", "3fff:8000000000000401"},
    {"1 + 2^-53 - 2^-63", "3fff:80000000000003ff"},
    {"double max", "43fe:fffffffffffff800"},
    {"double max + ulp/2 - 2^-63 ulp", "43fe:fffffffffffffbff"},
    {"double max + ulp/2 (tie, to even: beyond)", "43fe:fffffffffffffc00"},
    {"2^1024", "43ff:8000000000000000"},
    {"least normal double 2^-1022", "3c01:8000000000000000"},
    {"largest double denormal", "3c00:fffffffffffff000"},
    {"between the largest double denormal and 2^-1022 (tie)", "3c00:fffffffffffff800"},
    {"least double denormal 2^-1074", "3bcd:8000000000000000"},
    {"2^-1075 (tie, to zero)", "3bcc:8000000000000000"},
    {"2^-1075 + 2^-1138 (rounded twice it would tie to zero)", "3bcc:8000000000000001"},
    {"2^-1075 + 2^-1127 (rounded twice it would tie to zero)", "3bcc:8000000000000800"},
    {"3*2^-1075 (tie, to even)", "3bcd:c000000000000000"},
    {"3*2^-1075 - tiny (rounded twice it would tie up)", "3bcd:bfffffffffffffff"},
    {"5*2^-1076 + tiny", "3bcd:a000000000000001"},
    {"denormal double with 52 bits, tie below 53", "3c00:aaaaaaaaaaaaa800"},
    {"2^-1076", "3bcb:8000000000000000"},
};

// Only the hardware comparisons walk every edge value; elsewhere the kept tables stand in.
[[maybe_unused]] std::vector<Extended> EdgeValues() {
  std::vector<Extended> values;
  for (const Edge& edge : kEdges) {
    values.push_back(Bits(edge.bits));
    // Each value is followed by its negation, so n rows give 2n values. Rows that are negative
    // already, and the two zeros, therefore come up twice, which costs time but changes no result.
    values.push_back(-Bits(edge.bits));
  }
  return values;
}

// The enumerators serve as indexes into kOpNames, so the two must keep the same order.
enum class Op { kAdd, kSub, kMul, kDiv };
constexpr Op kOps[] = {Op::kAdd, Op::kSub, Op::kMul, Op::kDiv};
constexpr const char* kOpNames[] = {"+", "-", "*", "/"};

// The result's bits, or the error's message.
std::string Portable(Op op, Extended a, Extended b) {
  // Declared outside the lambda so that it outlives the call; it is read only when no error was
  // reported, since a throwing operation leaves it unassigned.
  Extended result;
  const std::string error = ErrorOf([&] {
    switch (op) {
      case Op::kAdd: result = a + b; break;
      case Op::kSub: result = a - b; break;
      case Op::kMul: result = a * b; break;
      case Op::kDiv: result = a / b; break;
    }
  });
  // An empty error text means success. Bits and messages share one string type, so a test compares
  // both outcomes with a single equality.
  return error.empty() ? BitsText(result) : error;
}

// The same convention as Portable for the narrowing to double: sixteen hex digits without a colon,
// or the message. The initial zero is never reported after a failure, because the error text takes
// precedence.
std::string PortableStore(Extended value) {
  double stored = 0;
  const std::string error = ErrorOf([&] { numbers::StoreDouble(stored, value); });
  return error.empty() ? DoubleBitsText(stored) : error;
}

// A few results kept from the hardware, with their reasons, so that processors without the
// format are held to them too.
struct GoldenRow {
  // Shown through SCOPED_TRACE or the failure message, so it should say why the result is what it
  // is.
  const char* name;
  Op op;
  const char* a;
  const char* b;
  // For failing rows this points into one of the kFloat strings, which must be constructed before
  // the table and outlive it.
  const char* expected;  // bits or the message
};

// The ties follow from the last significand bit. The ulp of 1 is 2^-63, so adding 2^-64 is exactly
// half a step: 1 ends in an even bit and stays, while 1 + ulp ends in an odd one and moves up to
// ...0002. Likewise the ulp of max is 2^16320, so adding 2^16319 is a tie; max is odd, and the
// even neighbour 2^16384 is out of range, hence the overflow.
const std::vector<GoldenRow> kGoldenRows = {
    {"least denormal / 2: tie, to even zero", Op::kDiv, "0000:0000000000000001",
     "4000:8000000000000000", "0000:0000000000000000"},
    {"three least denormals / 2: tie, to even (2)", Op::kDiv, "0000:0000000000000003",
     "4000:8000000000000000", "0000:0000000000000002"},
    {"least normal - least denormal: the largest denormal", Op::kSub, "0001:8000000000000000",
     "0000:0000000000000001", "0000:7fffffffffffffff"},
    {"largest denormal + least denormal: the least normal", Op::kAdd, "0000:7fffffffffffffff",
     "0000:0000000000000001", "0001:8000000000000000"},
    {"least normal * (1 - ulp/2): rounded into the denormals", Op::kMul, "0001:8000000000000000",
     "3ffe:ffffffffffffffff", "0001:8000000000000000"},
    {"least normal * 1/3: a denormal, rounded", Op::kMul, "0001:8000000000000000",
     "3ffd:aaaaaaaaaaaaaaab", "0000:2aaaaaaaaaaaaaab"},
    {"1 + 2^-64: tie, to even", Op::kAdd, "3fff:8000000000000000", "3fbf:8000000000000000",
     "3fff:8000000000000000"},
    {"(1 + ulp) + 2^-64: tie, up to even", Op::kAdd, "3fff:8000000000000001",
     "3fbf:8000000000000000", "3fff:8000000000000002"},
    {"2^64 - 1 + 1/2: tie, up to 2^64", Op::kAdd, "403e:ffffffffffffffff", "3ffe:8000000000000000",
     "403f:8000000000000000"},
    {"2^64 + 1: tie, to even 2^64", Op::kAdd, "403f:8000000000000000", "3fff:8000000000000000",
     "403f:8000000000000000"},
    {"1 / 3", Op::kDiv, "3fff:8000000000000000", "4000:c000000000000000", "3ffd:aaaaaaaaaaaaaaab"},
    {"max + max: overflow", Op::kAdd, "7ffe:ffffffffffffffff", "7ffe:ffffffffffffffff",
     kFloatOverflow.c_str()},
    {"max + ulp/2 of max: tie, to even beyond the range", Op::kAdd, "7ffe:ffffffffffffffff",
     "7fbe:8000000000000000", kFloatOverflow.c_str()},
    {"max + a little less than ulp/2: max", Op::kAdd, "7ffe:ffffffffffffffff",
     "7fbd:ffffffffffffffff", "7ffe:ffffffffffffffff"},
    {"2^16383 * 2: overflow", Op::kMul, "7ffe:8000000000000000", "4000:8000000000000000",
     kFloatOverflow.c_str()},
    {"max / 1/2: overflow", Op::kDiv, "7ffe:ffffffffffffffff", "3ffe:8000000000000000",
     kFloatOverflow.c_str()},
    {"max - -max: overflow", Op::kSub, "7ffe:ffffffffffffffff", "fffe:ffffffffffffffff",
     kFloatOverflow.c_str()},
    {"least denormal / 0", Op::kDiv, "0000:0000000000000001", "0000:0000000000000000",
     kFloatDivisionByZero.c_str()},
    {"-1 / -0", Op::kDiv, "bfff:8000000000000000", "8000:0000000000000000",
     kFloatDivisionByZero.c_str()},
    {"0 / -0", Op::kDiv, "0000:0000000000000000", "8000:0000000000000000", kFloatInvalid.c_str()},
    {"1 - 1: +0", Op::kSub, "3fff:8000000000000000", "3fff:8000000000000000",
     "0000:0000000000000000"},
    {"-0 + -0: -0", Op::kAdd, "8000:0000000000000000", "8000:0000000000000000",
     "8000:0000000000000000"},
    {"-least denormal * least denormal: -0", Op::kMul, "8000:0000000000000001",
     "0000:0000000000000001", "8000:0000000000000000"},
};

// Needs no x87 hardware, so it holds the portable arithmetic to the table on every platform.
TEST(EdgeValues, ResultsOfTheHardware) {
  for (const GoldenRow& row : kGoldenRows) {
    SCOPED_TRACE(row.name);
    // Portable returns a std::string, so this compares the characters and not the pointers.
    EXPECT_EQ(Portable(row.op, Bits(row.a), Bits(row.b)), row.expected);
  }
}

// The value is in the form of Bits, but a successful result has the form of DoubleBitsText, with
// no colon.
struct StoreRow {
  const char* name;
  const char* value;
  const char* expected;  // the double's bits or the message
};

// The store into a double rounds once: never first to 53 bits and then to the denormal.
const std::vector<StoreRow> kStoreRows = {
    {"2^-1075: tie, to zero", "3bcc:8000000000000000", "0000000000000000"},
    {"2^-1075 + 2^-1138: above the tie", "3bcc:8000000000000001", "0000000000000001"},
    {"2^-1075 + 2^-1127: above the tie", "3bcc:8000000000000800", "0000000000000001"},
    {"3*2^-1075: tie, to even 2", "3bcd:c000000000000000", "0000000000000002"},
    {"3*2^-1075 - tiny: below the tie", "3bcd:bfffffffffffffff", "0000000000000001"},
    {"5*2^-1076 + tiny: 1", "3bcd:a000000000000001", "0000000000000001"},
    {"between the largest denormal and 2^-1022: tie, to even", "3c00:fffffffffffff800",
     "0010000000000000"},
    {"the largest denormal", "3c00:fffffffffffff000", "000fffffffffffff"},
    {"-2^-1076: to -0", "bbcb:8000000000000000", "8000000000000000"},
    {"1 + 2^-53 + 2^-63: above the tie", "3fff:8000000000000401", "3ff0000000000001"},
    {"double max + ulp/2: tie, beyond", "43fe:fffffffffffffc00", kFloatOverflow.c_str()},
    {"double max + ulp/2 - 2^-63 ulp: double max", "43fe:fffffffffffffbff", "7fefffffffffffff"},
    {"-2^1024", "c3ff:8000000000000000", kFloatOverflow.c_str()},
    {"extended max", "7ffe:ffffffffffffffff", kFloatOverflow.c_str()},
    {"least extended denormal: +0", "0000:0000000000000001", "0000000000000000"},
};

// Doubles near zero are 2^-1074 apart, so 2^-1075 is half a step and ties to zero. With 2^-1138
// added it lies above the tie and must give the least denormal, 0000000000000001. Rounding to 53
// bits first would drop that last bit, restore the tie and wrongly give zero.
TEST(EdgeValues, StoreIntoADoubleRoundsOnce) {
  for (const StoreRow& row : kStoreRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PortableStore(Bits(row.value)), row.expected);
  }
}

// Conversions from integers: exact within 64 bits, rounded once beyond.
TEST(EdgeValues, IntegersAtThe64BitBoundaries) {
  // 2^64 - 1 fills all 64 bits of the significand, so nothing is rounded; the exponent 403e stands
  // for 2^63.
  EXPECT_EQ(BitsText(std::numeric_limits<std::uint64_t>::max()), "403e:ffffffffffffffff");
  // The magnitude 2^63 does not fit in int64_t, so a conversion that negated the signed value
  // first would overflow here.
  EXPECT_EQ(BitsText(std::numeric_limits<std::int64_t>::min()), "c03e:8000000000000000");
  // 2^63 - 1 has only 63 bits. Normalising shifts it left by one, which leaves a zero last bit
  // (...fffe) and the exponent 403d for 2^62.
  EXPECT_EQ(BitsText(std::numeric_limits<std::int64_t>::max()), "403d:fffffffffffffffe");
  EXPECT_EQ(BitsText(std::int64_t{-1}), "bfff:8000000000000000");
  EXPECT_EQ(BitsText(0), "0000:0000000000000000");
  const mpz_class two64 = mpz_class(1) << 64;
  EXPECT_EQ(BitsText(numbers::ToExtended(two64 - 1)), "403e:ffffffffffffffff");
  EXPECT_EQ(BitsText(numbers::ToExtended(two64)), "403f:8000000000000000");
  // From 2^64 on neighbours are 2 apart. 2^64 + 1 lies midway between significands ...0000 and
  // ...0001 and goes down to the even one; 2^64 + 3 lies between ...0001 and ...0002 and goes up.
  EXPECT_EQ(BitsText(numbers::ToExtended(two64 + 1)), "403f:8000000000000000");  // tie, even
  EXPECT_EQ(BitsText(numbers::ToExtended(two64 + 3)), "403f:8000000000000002");  // tie, even
  EXPECT_EQ(BitsText(numbers::ToExtended(-(two64 + 2))), "c03f:8000000000000001");
}

#if GAUSS_X87_REFERENCE

// Turns the floating-point flags into the messages the portable code gives. Underflow and inexact
// are left out on purpose: a result rounded into the denormals or to zero is a value, not an
// error. The empty string means success, as with ErrorOf.
std::string ErrorOfFlags(int flags) {
  if (flags & FE_INVALID) return kFloatInvalid;
  if (flags & FE_DIVBYZERO) return kFloatDivisionByZero;
  if (flags & FE_OVERFLOW) return kFloatOverflow;
  return {};
}

// The counterpart of Portable, in the same text form. The flags are looked at before the result,
// because an overflowing or invalid operation still yields a value, such as an infinity, where the
// portable code reports an error.
std::string Hardware(Op op, Extended a, Extended b) {
  int flags = 0;
  const long double result = x87::Operate(op, x87::ToHardware(a), x87::ToHardware(b), flags);
  const std::string error = ErrorOfFlags(flags);
  return error.empty() ? BitsText(x87::FromHardware(result)) : error;
}

std::string HardwareStore(Extended value) {
  // Both variables are volatile so that the narrowing really happens at run time, between clearing
  // and reading the flags; otherwise it could be folded or moved and its flags lost.
  volatile long double x = x87::ToHardware(value);
  volatile double stored = 0;
  // The flags are sticky: anything raised earlier, even by the conversion above, would be taken
  // for an error of this store.
  std::feclearexcept(FE_ALL_EXCEPT);
  stored = static_cast<double>(x);
  const std::string error = ErrorOfFlags(std::fetestexcept(FE_ALL_EXCEPT));
  return error.empty() ? DoubleBitsText(stored) : error;
}

// Ordered pairs are needed, since subtraction and division depend on the order; each value also
// meets itself. With n rows in kEdges there are 2n values and 16n² operations.
TEST(EdgeValuesOnTheHardware, EveryOperationOnEveryPair) {
  const std::vector<Extended> values = EdgeValues();
  int compared = 0;
  for (const Extended a : values) {
    for (const Extended b : values) {
      for (const Op op : kOps) {
        const std::string expected = Hardware(op, a, b);
        const std::string actual = Portable(op, a, b);
        // A mismatch does not stop the loops, so one run lists every differing operation. The
        // comparisons below use ASSERT and end the test at the first difference.
        if (actual != expected) {
          ADD_FAILURE() << BitsText(a) << ' ' << kOpNames[static_cast<int>(op)] << ' '
                        << BitsText(b) << ": " << actual << ", the hardware " << expected;
        }
        ++compared;
      }
      const long double x = x87::ToHardware(a);
      const long double y = x87::ToHardware(b);
      ASSERT_EQ(a < b, x < y) << BitsText(a) << " < " << BitsText(b);
      // Here +0 and -0 must compare equal although their bits differ, which the text comparison
      // above could not show.
      ASSERT_EQ(a == b, x == y) << BitsText(a) << " == " << BitsText(b);
      ASSERT_EQ(a > b, x > y) << BitsText(a) << " > " << BitsText(b);
    }
  }
  // The 4 is the number of entries in kOps and must change with it.
  EXPECT_EQ(compared, static_cast<int>(values.size() * values.size() * 4));
}

TEST(EdgeValuesOnTheHardware, StoreMagnitudeAndSign) {
  for (const Extended value : EdgeValues()) {
    SCOPED_TRACE(BitsText(value));
    EXPECT_EQ(PortableStore(value), HardwareStore(value));
    const long double x = x87::ToHardware(value);
    // Comparing bits also checks the zeros: the magnitude of -0 must be +0. Negation in turn must
    // flip the sign of zero, which subtracting from +0 would not do.
    EXPECT_EQ(BitsText(numbers::Abs(value)), BitsText(x87::FromHardware(std::fabs(x))));
    EXPECT_EQ(BitsText(-value), BitsText(x87::FromHardware(-x)));
  }
}

// The kept tables are the hardware's results too.
TEST(EdgeValuesOnTheHardware, KeptTablesAreTheHardwares) {
  // Same rows as the portable tests, so a wrong expectation in a table shows up here instead of
  // being accepted wherever the hardware is absent.
  for (const GoldenRow& row : kGoldenRows) {
    EXPECT_EQ(Hardware(row.op, Bits(row.a), Bits(row.b)), row.expected) << row.name;
  }
  for (const StoreRow& row : kStoreRows) {
    EXPECT_EQ(HardwareStore(Bits(row.value)), row.expected) << row.name;
  }
}

TEST(EdgeValuesOnTheHardware, IntegersAtThe64BitBoundaries) {
  // The middle pair straddles the point where the top bit becomes set, so the values on either
  // side need a different normalising shift.
  const std::uint64_t unsigned_values[] = {0,
                                           1,
                                           (std::uint64_t{1} << 63) - 1,
                                           std::uint64_t{1} << 63,
                                           ~std::uint64_t{0},
                                           ~std::uint64_t{0} - 1};
  for (const std::uint64_t v : unsigned_values) {
    EXPECT_EQ(BitsText(v), BitsText(x87::FromHardware(static_cast<long double>(v)))) << v;
  }
  const std::int64_t signed_values[] = {std::numeric_limits<std::int64_t>::min(),
                                        std::numeric_limits<std::int64_t>::min() + 1, -1, 0,
                                        std::numeric_limits<std::int64_t>::max()};
  for (const std::int64_t v : signed_values) {
    EXPECT_EQ(BitsText(v), BitsText(x87::FromHardware(static_cast<long double>(v)))) << v;
  }
  // Beyond 64 bits: the C library's correctly rounded reading of the same integer.
  const mpz_class two64 = mpz_class(1) << 64;
  // The constructor calls turn GMP's expression objects into one element type. 2^164 + 2^100 is a
  // tie, as the step there is 2^101; one more unit puts it above the tie, so even the lowest
  // discarded bit must count. The last value, 65 ones shifted by 16319, is max plus half an ulp
  // and rounds out of range.
  for (const mpz_class& v :
       {mpz_class(two64 - 1), two64, mpz_class(two64 + 1), mpz_class(two64 + 2),
        mpz_class(two64 + 3), mpz_class((two64 << 100) + (mpz_class(1) << 100)),
        mpz_class((two64 << 100) + (mpz_class(1) << 100) + 1),
        mpz_class(((mpz_class(1) << 65) - 1) << 16319)}) {
    // strtold returns an infinity when the rounded value is out of range, which is matched below
    // with the overflow message.
    const long double expected = std::strtold(v.get_str(10).c_str(), nullptr);
    // The first conversion only looks for an overflow. Any other error is not masked: the second
    // conversion would throw it again and fail the test.
    const std::string actual = ErrorOf([&] { (void)numbers::ToExtended(v); }) == kFloatOverflow
                                   ? kFloatOverflow
                                   : BitsText(numbers::ToExtended(v));
    EXPECT_EQ(actual, std::isinf(expected) ? kFloatOverflow : BitsText(x87::FromHardware(expected)))
        << v.get_str(16);
  }
}

#endif  // GAUSS_X87_REFERENCE

}  // namespace
