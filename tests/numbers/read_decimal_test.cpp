// Reading decimal text: syntax, values, rounding and the error message.

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "numbers/decimal.h"
#include "test_support.h"
#include "testing/x87_reference.h"

namespace {

using numbers::Extended;
using numbers::ReadDecimal;
using numbers_test::ErrorOf;
using numbers_test::NotFloat;

struct ValueRow {
  std::string text;
  Extended value;
};

std::string Shown(const std::string& text) {
  return text.size() <= 60 ? text : text.substr(0, 30) + "..." + text.substr(text.size() - 30);
}

void ExpectReads(const std::vector<ValueRow>& rows) {
  for (const ValueRow& row : rows) {
    SCOPED_TRACE("text '" + Shown(row.text) + "'");
    Extended value = 0;
    ASSERT_NO_THROW(value = ReadDecimal(row.text));
    EXPECT_EQ(value, row.value);
    EXPECT_EQ(value.IsNegative(), row.value.IsNegative());
  }
}

// Blanks, signs, a comma anywhere in the digits, exponents: texts that count as numbers.
TEST(ReadDecimal, AcceptedTexts) {
  ExpectReads({
      {" 3,5 ", 3.5_x},
      {"3,5", 3.5_x},
      {"+3,5", 3.5_x},
      {"3,5E1", 35.0_x},
      {",5", 0.5_x},
      {"5,", 5.0_x},
      {",", 0.0_x},
      {"-0", -0.0_x},
      {"2,50", 2.5_x},
      {"+3", 3.0_x},
      {"1E2", 100.0_x},
      {"-34,5", -34.5_x},
      {"35,8", 35.8_x},
      {"0,1", 0.1_x},
      {"-,", -0.0_x},
      {"+,", 0.0_x},
      {"-0,000", -0.0_x},
      {"0E9", 0.0_x},
      {"   17   ", 17.0_x},
      {"1e2", 100.0_x},
      {"1E+2", 100.0_x},
      {"25E-2", 0.25_x},
      {",5e1", 5.0_x},
      {"5,E1", 50.0_x},
      {",E5", 0.0_x},
      {"007,500", 7.5_x},
      {"1234567890123456789", 1234567890123456789.0_x},
      {"12345678901234567890", 12345678901234567890.0_x},
  });
}

// The exponent: digits are taken while its value is below 500; a digit left over fails. An
// exponent marker needs at least one digit.
TEST(ReadDecimal, ExponentRule) {
  ExpectReads({
      {"1E499", 1e499_x},
      {"1E-499", 1e-499_x},
      {"1E0000000000000000000000005", 1e5_x},
      {"1E4932", 1e4932_x},
      {"1E-4932", 1e-4932_x},
      {"1E-4999", 0.0_x},  // 499 then 4999: taken; underflows silently to zero
      {"-1E-4999", -0.0_x},
      {"1E500", 1e500_x},  // 50 < 500 takes the 0: 500
      {"0,001E4935", 1e4932_x},
      {"0E4999", 0.0_x},
  });
  for (const std::string text : {"1E5000", "1E-5000", "1E50000", "1E", "1e", "1e+", "1E-", "E5",
                                 "1E 5", "1E+-5", "1E5,", "1E2,5"}) {
    SCOPED_TRACE("text '" + text + "'");
    EXPECT_EQ(ErrorOf([&] { ReadDecimal(text); }), NotFloat(text));
    EXPECT_EQ(numbers::TryReadDecimal(text), std::nullopt);
  }
}

// Texts that do not match the syntax, or whose value lies beyond the extended range, fail
// naming the whole text, blanks included.
TEST(ReadDecimal, RejectedTexts) {
  for (const std::string& text : std::vector<std::string>{"3.5",
                                                          "1/2",
                                                          "abc",
                                                          "",
                                                          " ",
                                                          "   ",
                                                          "+",
                                                          "-",
                                                          "+-1",
                                                          "--1",
                                                          "1,2,3",
                                                          "1 2",
                                                          "1 ,5",
                                                          "\t1",
                                                          "1\t",
                                                          "3,5x",
                                                          "0x10",
                                                          "$A",
                                                          "inf",
                                                          "nan",
                                                          "1E4999",
                                                          "1E4933",
                                                          "-1E4933",
                                                          "1,2E4932",
                                                          "1E9999",
                                                          "1" + std::string(5000, '0'),
                                                          "\xC2\xA0"
                                                          "1",
                                                          "1\xC2\xA0",
                                                          "  3.5 ",
                                                          ",,",
                                                          "1..",
                                                          "٣"}) {
    SCOPED_TRACE("text '" + text + "'");
    EXPECT_EQ(ErrorOf([&] { ReadDecimal(text); }), NotFloat(text));
    EXPECT_EQ(numbers::TryReadDecimal(text), std::nullopt);
  }
}

// The extremes of the extended range, and silent underflow into denormals. The exact
// midpoints are written out in full from GMP integers.
TEST(ReadDecimal, RangeLimits) {
  constexpr Extended kMax = std::numeric_limits<Extended>::max();
  constexpr Extended kLeastDenormal = std::numeric_limits<Extended>::denorm_min();
  ExpectReads({
      {"1,18973149535723176502E4932", kMax},
      {"1,18973149535723176505E4932", kMax},  // below max + ulp/2 = 1,189731495357231765053..E4932
      {"3,6451995318824746025E-4951", kLeastDenormal},
      {"2E-4951", kLeastDenormal},  // above half the least denormal, 1,8225..E-4951
      {"1,8E-4951", 0.0_x},         // below it
      {"-1,8E-4951", -0.0_x},
      {"3,3621031431120935063E-4932", std::numeric_limits<Extended>::min()},
  });
  // max + ulp/2 = (2^65 - 1) * 2^16319 exactly: a tie, and the even neighbour is beyond the range.
  mpz_class midpoint = (mpz_class(1) << 65) - 1;
  midpoint <<= 16319;
  const std::string above = midpoint.get_str(10);
  EXPECT_EQ(ErrorOf([&] { ReadDecimal(above); }), NotFloat(above));
  const std::string below = mpz_class(midpoint - 1).get_str(10);
  ExpectReads({{below, kMax}, {"-" + below, -kMax}});
  const std::string beyond = "1,18973149535723176506E4932";
  EXPECT_EQ(ErrorOf([&] { ReadDecimal(beyond); }), NotFloat(beyond));
  // Half the least denormal, 2^-16446 = 5^16446 * 10^-16446: a tie, down to even zero.
  mpz_class five_power;
  mpz_ui_pow_ui(five_power.get_mpz_t(), 5, 16446);
  // Written as "0," and 16446 decimals (the exponent could not reach so far).
  auto decimals = [](const mpz_class& digits, std::size_t places) {
    const std::string text = digits.get_str(10);
    return "0," + std::string(places - text.size(), '0') + text;
  };
  ExpectReads({{decimals(five_power, 16446), 0.0_x},
               {decimals(five_power * 10 + 1, 16447), kLeastDenormal},
               {decimals(five_power * 10 - 1, 16447), 0.0_x}});
}

// Ties go to the even neighbour; a tie decided by a digit far beyond the first 12000.
TEST(ReadDecimal, RoundsToNearestTiesToEven) {
  const Extended two64 = 18446744073709551616.0_x;
  ExpectReads({
      {"18446744073709551617", two64},      // 2^64 + 1: tie, down to even
      {"18446744073709551619", two64 + 4},  // 2^64 + 3: tie, up to even
      {"18446744073709551617,0000000001", two64 + 2},
      {"1844674407370955161,7E1", two64},
      {"184467440737095516170E-1", two64},
      {"18446744073709551617," + std::string(13000, '0') + "1", two64 + 2},
      {"18446744073709551617," + std::string(13000, '0'), two64},
      {"1844674407370955161,7" + std::string(13000, '0') + "1E1", two64 + 2},
      {"1," + std::string(20000, '0') + "1", 1.0_x},
      {"0," + std::string(20000, '0') + "1", 0.0_x},  // 10^-20001 underflows
      {"0," + std::string(4940, '0') + "1" + std::string(15000, '7'),
       1.7777777777777777778e-4941_x},
  });
}

#if GAUSS_X87_REFERENCE
// The exact decimal value rounded once: compared with the C library's correctly rounded
// reading (x87::LibraryRead, in the "C" locale whatever the process locale), on random texts
// of every shape, inside and outside the fast path.
TEST(ReadDecimal, MatchesCorrectlyRoundedOracle) {
  std::mt19937_64 random(20240601);
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  int checked = 0;
  for (int round = 0; round < 40000; ++round) {
    std::string digits;
    const int length = pick(1, round % 10 == 0 ? 60 : 25);
    for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + pick(0, 9));
    if (pick(0, 3) == 0) digits[static_cast<std::size_t>(pick(0, length - 1))] = '5';
    const int comma = pick(0, length);
    std::string mantissa = digits.substr(0, static_cast<std::size_t>(comma)) + "," +
                           digits.substr(static_cast<std::size_t>(comma));
    if (pick(0, 1) == 0 && comma == length) mantissa.pop_back();
    int exponent = 0;
    switch (pick(0, 3)) {
      case 0: break;
      case 1: exponent = pick(-40, 40); break;
      case 2: exponent = pick(-4999, 4999); break;
      default: exponent = pick(0, 1) ? pick(4900, 4960) : pick(-4990, -4900); break;
    }
    const std::string sign = pick(0, 2) == 0 ? "-" : "";
    std::string text = sign + mantissa;
    if (exponent != 0 || pick(0, 1) == 0) text += "E" + std::to_string(exponent);
    std::string oracle_text = text;
    for (char& c : oracle_text) {
      if (c == ',') c = '.';
    }
    const std::optional<long double> read = x87::LibraryRead(oracle_text);
    ASSERT_TRUE(read.has_value()) << oracle_text;
    const long double expected = *read;
    SCOPED_TRACE("text '" + text + "'");
    if (std::isinf(expected)) {
      EXPECT_EQ(ErrorOf([&] { ReadDecimal(text); }), NotFloat(text));
      EXPECT_EQ(numbers::TryReadDecimal(text), std::nullopt);
    } else {
      Extended value = 0;
      ASSERT_NO_THROW(value = ReadDecimal(text));
      ASSERT_TRUE(x87::SameBits(value, x87::FromHardware(expected)));
      ++checked;
    }
  }
  EXPECT_GT(checked, 30000);
}
#endif  // GAUSS_X87_REFERENCE

}  // namespace
