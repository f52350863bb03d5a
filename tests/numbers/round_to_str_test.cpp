// RoundToStr: the two-stage rule, the text and the value of the text, the worked values, the edge
// cases, magnitudes of 2^120 and more, and a comparison with an independent exact reference.

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numbers/decimal.h"
#include "test_support.h"
#include "testing/reference.h"

namespace {

using numbers::RoundToStr;
using numbers_test::ErrorOf;

struct RoundRow {
  std::string name;
  double value;
  int digits;
  std::string text;
};

// The value RoundToStr gives with a text: the text read as extended, then the nearest double.
double ValueOfText(const std::string& text) {
  return numbers_test::Stored(numbers::ReadDecimal(text));
}

void ExpectRounds(const std::vector<RoundRow>& rows) {
  for (const RoundRow& row : rows) {
    SCOPED_TRACE(row.name + " with " + std::to_string(row.digits) + " digits");
    numbers::Rounded rounded;
    ASSERT_NO_THROW(rounded = RoundToStr(row.value, static_cast<std::uint8_t>(row.digits)));
    EXPECT_EQ(rounded.text, row.text);
    EXPECT_EQ(rounded.value, ValueOfText(row.text));
    EXPECT_FALSE(std::signbit(rounded.value) && rounded.value == 0);
  }
}

// The worked values (those that are also edge cases stand with the edge cases below).
TEST(RoundToStr, WorkedValues) {
  ExpectRounds({
      {"2,675 (held slightly below)", 2.675, 2, "2,67"},
      {"0,15 (held slightly below)", 0.15, 1, "0,1"},
      {"0,1 + 0,2 (held slightly above 0,3)", 0.1 + 0.2, 8, "0,3"},
      {"1/3", 1.0 / 3, 8, "0,33333333"},
      {"-2/3", -2.0 / 3, 8, "-0,66666667"},
      {"-34,5", -34.5, 5, "-34,5"},
  });
}

// Edge cases: negative zero, carries, trailing zeros, ties, large and tiny magnitudes.
TEST(RoundToStr, EdgeCases) {
  ExpectRounds({
      // A negative result that rounds to zero, and negative zero: text 0, value +0.
      {"-0,000001", -0.000001, 5, "0"},
      {"-0", -0.0, 5, "0"},
      {"-0,004", -0.004, 2, "0"},
      {"-0,005", -0.005, 2, "-0,01"},  // held slightly above 0,005 in magnitude
      {"0", 0.0, 8, "0"},
      // Carry through all digits.
      {"9,999995", 9.999995, 5, "10"},
      {"99,999999996", 99.999999996, 8, "100"},
      {"-99,96", -99.96, 1, "-100"},
      {"999999,95 (held slightly below)", 999999.95, 1, "999999,9"},
      {"999999,96", 999999.96, 1, "1000000"},
      // Trailing zeros and a trailing point go.
      {"2,5", 2.5, 5, "2,5"},
      {"3", 3.0, 5, "3"},
      {"0,0000001", 0.0000001, 5, "0"},
      {"100", 100.0, 8, "100"},
      {"17,04762", 17.04762, 5, "17,04762"},
      {"0,00001", 0.00001, 5, "0,00001"},
      // Ties: the first digit cut off decides, away from zero.
      {"0,125", 0.125, 2, "0,13"},
      {"-0,125", -0.125, 2, "-0,13"},
      {"0,25", 0.25, 1, "0,3"},
      {"0,375", 0.375, 2, "0,38"},
      {"2,5", 2.5, 1, "2,5"},
      // Large magnitudes below 2^120 in full; digits below the stage-1 position are 0.
      {"10^20", 1e20, 3, "100000000000000000000"},
      {"2^64", 0x1p64, 8, "18446744073709551600"},    // 18 significant digits kept
      {"2^70", 0x1p70, 1, "1180591620717411300000"},  // 1180591620717411303424
      {"2^100", 0x1p100, 2, "1267650600228229400000000000000"},
      {"123456789,123456789", 123456789.123456789, 8, "123456789,12345679"},
      // Around 16, where stage 1 goes from 17 decimals to 18 significant digits.
      {"largest double below 16", std::nextafter(16.0, 0.0), 8, "16"},
      {"16", 16.0, 8, "16"},
      {"15,999999995 (held slightly below)", 15.999999995, 8, "15,99999999"},
      {"15,999999996", 15.999999996, 8, "16"},
      {"16,000000005", 16.000000005, 8, "16,00000001"},
      // Tiny values, denormals.
      {"least denormal", std::numeric_limits<double>::denorm_min(), 8, "0"},
      {"-least denormal", -std::numeric_limits<double>::denorm_min(), 8, "0"},
      {"0,000000005", 0.000000005, 8, "0,00000001"},
      {"0,000000004999", 0.000000004999, 8, "0"},
  });
}

// The value returned is that of the text, not the double that was passed in.
TEST(RoundToStr, ValueBecomesTheValueOfTheText) {
  const numbers::Rounded third = RoundToStr(1.0 / 3, 2);
  EXPECT_EQ(third.text, "0,33");
  EXPECT_EQ(third.value, numbers_test::Stored(33.0_x / 100.0_x));
  EXPECT_NE(third.value, 1.0 / 3);
  // Every number of digits.
  const std::vector<std::string> thirds = {"0,3",     "0,33",     "0,333",     "0,3333",
                                           "0,33333", "0,333333", "0,3333333", "0,33333333"};
  for (int digits = 1; digits <= 8; ++digits) {
    const numbers::Rounded rounded = RoundToStr(1.0 / 3, static_cast<std::uint8_t>(digits));
    EXPECT_EQ(rounded.text, thirds[static_cast<std::size_t>(digits - 1)]);
    EXPECT_EQ(rounded.value, ValueOfText(rounded.text));
  }
}

// Magnitudes of 2^120 and more follow the same rule in plain digits, never an exponent.
TEST(RoundToStr, MagnitudesFromTwoToThe120) {
  ExpectRounds({
      {"2^120", 0x1p120, 3, "1329227995784915870000000000000000000"},
      {"-2^120", -0x1p120, 3, "-1329227995784915870000000000000000000"},
      {"10^36 (held slightly above)", 1e36, 8, "1000000000000000042000000000000000000"},
      {"1,7e38 (held slightly below)", 1.7e38, 1, "169999999999999998000000000000000000000"},
      {"2^200", 0x1p200, 8, "1606938044258990280000000000000000000000000000000000000000000"},
      {"10^300 (held slightly above)", 1e300, 8, "1000000000000000053" + std::string(282, '0')},
      {"largest double", std::numeric_limits<double>::max(), 8,
       "179769313486231571" + std::string(291, '0')},
  });
}

// Values that no result can be (results are stored through StoreDouble) are refused, not
// formatted.
TEST(RoundToStr, NonFiniteValuesFail) {
  for (const double value :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(ErrorOf([&] { RoundToStr(value, 5); }), "Floating point overflow");
  }
}

// An independent statement of the rule in exact rational arithmetic.
std::string ReferenceText(double value, unsigned digits) {
  const bool negative = std::signbit(value);
  const mpq_class m(std::fabs(value));  // exact
  auto power_of_ten = [](long exponent) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10,
                  static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    return exponent < 0 ? mpq_class(mpz_class(1), p) : mpq_class(p);
  };
  long e = 0;
  if (m >= 10) {
    const mpz_class whole = m.get_num() / m.get_den();
    const long k =
        static_cast<long>(mpz_sizeinbase(whole.get_mpz_t(), 2)) - 1;  // 2^k <= m < 2^(k+1)
    e = static_cast<long>(mpz_class(mpz_class(1) << k).get_str(10).size()) - 1;  // floor(k log10 2)
    if (m / power_of_ten(e) >= 16) ++e;
  }
  // Stage 1: the nearest multiple of 10^(e-17), ties to even.
  const mpq_class units = m / power_of_ten(e - 17);
  mpz_class nearest = units.get_num() / units.get_den();  // floor, positive
  const mpq_class rest = units - mpq_class(nearest);
  if (rest > mpq_class(1, 2) || (rest == mpq_class(1, 2) && mpz_odd_p(nearest.get_mpz_t())))
    ++nearest;
  const mpq_class staged = mpq_class(nearest) * power_of_ten(e - 17);
  // Stage 2: cut after `digits` decimals, half up on the first digit cut off.
  const mpq_class scaled = staged * power_of_ten(static_cast<long>(digits));
  mpz_class kept = scaled.get_num() / scaled.get_den();
  const mpq_class scaled_further = scaled * 10;
  const mpz_class further = scaled_further.get_num() / scaled_further.get_den();
  if (mpz_class(further % 10) >= 5) ++kept;
  // The text.
  const mpz_class unit = mpz_class(power_of_ten(static_cast<long>(digits)).get_num());
  std::string text = mpz_class(kept / unit).get_str(10);
  const mpz_class fraction = kept % unit;
  if (fraction != 0) {
    std::string decimals = fraction.get_str(10);
    decimals.insert(0, digits - decimals.size(), '0');
    decimals.erase(decimals.find_last_not_of('0') + 1);
    text += "," + decimals;
  }
  if (negative && kept != 0) text.insert(0, "-");
  return text;
}

using reference::IsDecimalText;

// Random doubles of every magnitude, near round decimals, and at ties of stage 1 (m = j * 2^-18
// with j odd is a half-unit of 10^-17), compared with the reference.
TEST(RoundToStr, MatchesExactReference) {
  std::mt19937_64 random(7);
  auto pick = [&](std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
  };
  for (int round = 0; round < 60000; ++round) {
    double value = 0;
    switch (round % 5) {
      case 0: {  // any finite bit pattern
        do {
          value = std::bit_cast<double>(random());
        } while (!std::isfinite(value));
        break;
      }
      case 1:  // everyday magnitudes
        value = std::ldexp(static_cast<double>(pick(1, (std::int64_t{1} << 53) - 1)),
                           static_cast<int>(pick(-80, 20)));
        break;
      case 2: {  // next to a number with few decimals
        value = static_cast<double>(pick(-100000000, 100000000)) /
                std::pow(10.0, static_cast<double>(pick(0, 9)));
        for (long step = pick(-3, 3); step != 0; step += step > 0 ? -1 : 1) {
          value = std::nextafter(value, step > 0 ? 1e300 : -1e300);
        }
        break;
      }
      case 3:  // stage-1 ties below 16
        value = std::ldexp(static_cast<double>(pick(0, (std::int64_t{1} << 21) - 1) * 2 + 1), -18);
        break;
      default:  // large, around and beyond 2^120
        value = std::ldexp(static_cast<double>(pick(1, (std::int64_t{1} << 53) - 1)),
                           static_cast<int>(pick(0, 120)));
        break;
    }
    if (pick(0, 1) == 0) value = -value;
    const unsigned digits = static_cast<unsigned>(pick(1, 8));
    numbers::Rounded rounded;
    ASSERT_NO_THROW(rounded = RoundToStr(value, static_cast<std::uint8_t>(digits))) << value;
    const std::string& text = rounded.text;
    const std::string expected = ReferenceText(value, digits);
    ASSERT_EQ(text, expected) << "value " << std::hexfloat << value << " digits " << digits;
    ASSERT_TRUE(IsDecimalText(text, digits)) << text;
    ASSERT_EQ(rounded.value, ValueOfText(text)) << text;
  }
}

}  // namespace

// A result is stored into a double first: beyond the double's range that fails, below it the
// result becomes zero, and in between it is rounded once before RoundToStr.
TEST(RoundResult, StoresIntoADoubleThenRounds) {
  const numbers::Rounded twoThirds = numbers::RoundResult(numbers::Div(2, 3), 5);
  EXPECT_EQ(twoThirds.text, "0,66667");
  EXPECT_EQ(twoThirds.value, ValueOfText("0,66667"));
  EXPECT_EQ(numbers::RoundResult(-1e-400_x, 8).text, "0");
  EXPECT_EQ(ErrorOf([] { numbers::RoundResult(1e400_x, 5); }), "Floating point overflow");
  EXPECT_EQ(ErrorOf([] { numbers::RoundResult(-1e309_x, 5); }), "Floating point overflow");
}
