// DecimalToFraction: the conversion table and edge cases, the sample system of the main window,
// the 64-bit range of typed parts, texts with both a comma and a slash read whole, and the part
// after a comma as digits only.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numbers/fraction.h"
#include "test_support.h"

namespace {

using numbers::DecimalToFraction;
using numbers_test::ErrorOf;
using numbers_test::NotInteger;

struct Row {
  std::string text;
  std::string result;  // the fraction text, or the error message
};

void ExpectConverts(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE("text '" + row.text.substr(0, 80) + "'");
    std::string result;
    bool converted = true;
    try {
      result = DecimalToFraction(row.text);
    } catch (const numbers::Error& error) {
      result = error.what();
      converted = false;
    }
    EXPECT_EQ(result, row.result);
    // The check without failing agrees with the conversion on every text.
    EXPECT_EQ(numbers::IsTypedFraction(row.text), converted);
  }
}

// The conversion table; "1,5/2" is one and a half divided by two.
TEST(DecimalToFraction, Table) {
  ExpectConverts({
      {"35,8", "179/5"},
      {"-34,5", "-69/2"},
      {"2,1", "21/10"},
      {"0,5", "1/2"},
      {"-0,5", "-1/2"},
      {"1,50", "3/2"},
      {"0,125", "1/8"},
      {"1,05", "21/20"},
      {"2,0", "2"},
      {"-0,0", "0"},
      {"1,5/2", "3/4"},
      {" -3,5", "-7/2"},
  });
}

// Texts without a comma: ParseFraction and FractionToStr, no reduction.
TEST(DecimalToFraction, TextsWithoutComma) {
  ExpectConverts({
      {"10", "10"},
      {"4/6", "4/6"},
      {"-4/-6", "4/6"},
      {"4/-6", "4/-6"},
      {"6/3", "2"},
      {"14/49", "14/49"},
      {"7/98", "7/98"},
      {"3/-4", "3/-4"},
      {" 3", "3"},
      {"$A", "10"},
      {"-0", "0"},
      {"0/5", "0"},
      {"-9223372036854775808/-1", "9223372036854775808"},
      {"-9223372036854775808/-3", "9223372036854775808/3"},
      {"1/" + std::string(100, '0') + "5", "1/5"},
      {std::string(300, ' ') + "7/" + std::string(300, '0') + "2", "7/2"},
  });
}

// Failures, naming the part of the text that did not read.
TEST(DecimalToFraction, Failures) {
  ExpectConverts({
      {"", NotInteger("")},
      {"1/", NotInteger("")},
      {"/3", NotInteger("")},
      {",5", NotInteger("")},
      {"5,", NotInteger("")},
      {"1/2/3", NotInteger("2/3")},
      {"1,2,3", NotInteger("2,3")},
      {"3 ", NotInteger("3 ")},
      {"3,5 ", NotInteger("5 ")},
      {"1/0", "Division by zero"},
      {"0/0", "Division by zero"},
      {"abc", NotInteger("abc")},
      {"x,5", NotInteger("x")},
      {"3.5", NotInteger("3.5")},
      {"1E2", NotInteger("1E2")},
      // The integer part is read first.
      {"a,b", NotInteger("a")},
      {" ,x", NotInteger(" ")},
  });
}

// Typed parts keep the 64-bit range; a fractional part of 19 or more characters that reads as
// an integer fails with "Invalid floating point operation"; 17 and 18 characters use 10^L.
TEST(DecimalToFraction, RangeAndLengthOfTypedParts) {
  ExpectConverts({
      {"9223372036854775807", "9223372036854775807"},
      {"9223372036854775808", NotInteger("9223372036854775808")},
      {"-9223372036854775809/2", NotInteger("-9223372036854775809")},
      {"1/9223372036854775808", NotInteger("9223372036854775808")},
      {"9223372036854775808,5", NotInteger("9223372036854775808")},
      {"0,12345678901234567", "12345678901234567/100000000000000000"},
      {"0,123456789012345678", "61728394506172839/500000000000000000"},
      {"0,00000000000000001", "1/100000000000000000"},
      {"1,000000000000000000", "1"},
      {"0,1234567890123456789", "Invalid floating point operation"},
      {"0,0000000000000000001", "Invalid floating point operation"},
      {"0,00000000000000000000000000001", "Invalid floating point operation"},
      {"0,99999999999999999999", NotInteger("99999999999999999999")},
      // I·D + F beyond 64 bits is exact.
      {"9223372036854775807,5", "18446744073709551615/2"},
      {"-9223372036854775808,5", "-18446744073709551617/2"},
      {"-9223372036854775808,0", "-9223372036854775808"},
      {"9223372036854775807,123456789012345678",
       "4611686018427387903561728394506172839/500000000000000000"},
  });
}

// With a comma and a slash both sides are read, each as a slash-free typed text; the
// quotient is reduced by the ReduceFraction rule.
TEST(DecimalToFraction, CommaAndSlashReadBothSides) {
  ExpectConverts({
      {"1,5/2", "3/4"},
      {"1/0,5", "2"},
      {"1,5/0", "Division by zero"},
      {"1,5/0,0", "Division by zero"},
      {"1,5/0,5x", NotInteger("5x")},
      {"1,5/2/3", NotInteger("2/3")},
      {"-1,5/2", "-3/4"},
      {"1,5/-2", "3/-4"},
      {"-1,5/-2", "3/4"},
      {"1,5/-0,5", "-3"},
      {"0,5/0,25", "2"},
      {"2,5/3", "5/6"},
      {"1,5/1,5", "1"},
      {"0,1/0,7", "1/7"},
      {",5/2", NotInteger("")},
      {"1,5/", NotInteger("")},
      {"/1,5", NotInteger("")},
      {"x/1,5", NotInteger("x")},
      {"1/x,5", NotInteger("x")},
      {"1,5x/2", NotInteger("5x")},  // the dividend is converted first
      {"1,5/2,5/3", NotInteger("5/3")},
      {"1,0000000000000000001/2", "Invalid floating point operation"},
      {"1,5/9223372036854775808", NotInteger("9223372036854775808")},
      {"9223372036854775807,5/0,5", "18446744073709551615"},
  });
}

// The part after the comma is decimal digits only; the integer part is still read first.
TEST(DecimalToFraction, FractionalPartIsDigitsOnly) {
  ExpectConverts({
      {"5, 3", NotInteger(" 3")},
      {"5,-3", NotInteger("-3")},
      {"5,+3", NotInteger("+3")},
      {"1,$A", NotInteger("$A")},
      {"1,0x1", NotInteger("0x1")},
      {"1,x1", NotInteger("x1")},
      {"3,5 ", NotInteger("5 ")},
      {"3, ", NotInteger(" ")},
      {"x, 3", NotInteger("x")},
      {" +3,5", "7/2"},
      {"$A,5", "21/2"},  // the integer part is integer text, hex included
  });
}

// The sample system of the main window.
TEST(DecimalToFraction, SampleInput) {
  ExpectConverts({
      {"35,8", "179/5"},  {"2,1", "21/10"},   {"-34,5", "-69/2"}, {"-11,8", "-59/5"},
      {"0,5", "1/2"},     {"27,1", "271/10"}, {"-7,5", "-15/2"},  {"11,7", "117/10"},
      {"-23,5", "-47/2"}, {"12,8", "64/5"},   {"1,8", "9/5"},     {"6,5", "13/2"},
      {"7,1", "71/10"},   {"1,7", "17/10"},   {"6,3", "63/10"},   {"10", "10"},
      {"3,4", "17/5"},    {"20,8", "104/5"},  {"4,6", "23/5"},
  });
}

}  // namespace
