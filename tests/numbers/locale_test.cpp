// No conversion depends on the locale. The same conversions give the same
// results with the process running under a locale whose decimal separator is a point and under
// locales whose separator is a comma. A locale that cannot be set fails the test.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstring>
#include <locale>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "numbers/decimal.h"
#include "numbers/error.h"
#include "numbers/fraction.h"
#include "test_support.h"

namespace {

// Every conversion of the library, written out as text so that results compare exactly.
std::vector<std::string> Conversions() {
  std::vector<std::string> out;
  auto add = [&](auto&& f) {
    try {
      out.push_back(f());
    } catch (const numbers::Error& error) {
      out.push_back(std::string("error: ") + error.what());
    }
  };
  // The exact bytes of an extended value, in hex, with no formatting that could use a locale.
  auto bits = [](numbers::Extended value) {
    unsigned char bytes[sizeof value] = {};
    std::memcpy(bytes, &value, sizeof value);
    std::string text;
    for (int i = 0; i < 10; ++i) {  // the 80 bits of the value; the rest is padding
      text += "0123456789abcdef"[bytes[i] >> 4];
      text += "0123456789abcdef"[bytes[i] & 15];
    }
    return text;
  };
  for (const char* text :
       {"3,5", " 3,5 ", "+3,5", "3,5E1", ",5", "5,", ",", "-0", "1E2", "2,675", "0,1",
        "1,18973149535723176502E4932", "3.5", "1/2", "abc", "", "1 000", "1.000,5"}) {
    add([&] { return bits(numbers::ReadDecimal(text)); });
  }
  for (const double value : {0.125, -0.125, 2.675, 0.15, 0.25, 9.999995, 99.999999996, 1.0 / 3,
                             -2.0 / 3, -34.5, -0.000001, 1e20, 0x1p120, 1234567.891, 1e300}) {
    for (int digits = 1; digits <= 8; ++digits) {
      add([&] {
        const numbers::Rounded rounded =
            numbers::RoundToStr(value, static_cast<std::uint8_t>(digits));
        return rounded.text + " " + bits(rounded.value);
      });
    }
  }
  for (const char* text :
       {"35,8", "-34,5", "1,50", "-0,0", "1,5/2", "1/0,5", "4/6", "-4/-6", "$A", "5, 3", "3,5 ",
        "1,2,3", "9223372036854775807,5", "0,1234567890123456789"}) {
    add([&] { return numbers::DecimalToFraction(text); });
  }
  for (const char* text :
       {"123456789012345678901234567890", "-0x7fffffffffffffffffff", " +42", "1 000"}) {
    add([&] { return numbers::IntegerToStr(numbers::ReadInteger(text)); });
  }
  add([] {
    numbers::Integer num, den;
    numbers::AddFraction("1/9223372036854775807", "-1/3", num, den);
    return numbers::FractionToStr(num, den);
  });
  add([&] {
    return bits(numbers::ToExtended(numbers::ReadInteger("123456789012345678901234567890")));
  });
  return out;
}

// A point-separator locale and two comma-separator locales, by the names the C library knows.
#ifdef _WIN32
// Windows' C library names its locales by language, country and code page.
const std::vector<std::pair<std::string, std::string>> kLocales = {
    {"English_United States.1252", "."}, {"German_Germany.1252", ","}, {"Russian_Russia.1251", ","}};
#else
const std::vector<std::pair<std::string, std::string>> kLocales = {
    {"en_US.UTF-8", "."}, {"de_DE.UTF-8", ","}, {"ru_RU.UTF-8", ","}};
#endif

// Switches the C and C++ global locales; fails (not skips) when the locale does not exist.
::testing::AssertionResult UseLocale(const std::string& name,
                                     const std::string& expected_separator) {
  if (std::setlocale(LC_ALL, name.c_str()) == nullptr) {
    return ::testing::AssertionFailure()
           << "setlocale(LC_ALL, \"" << name
           << "\") failed: the locale is not installed (scripts/install-deps)";
  }
#ifndef _WIN32
  // MinGW's C++ library has no locale but "C" and throws for any other name; there the C
  // library's locale is the one that could reach a conversion.
  try {
    std::locale::global(std::locale(name));
  } catch (const std::runtime_error& error) {
    return ::testing::AssertionFailure()
           << "std::locale(\"" << name << "\") failed: " << error.what();
  }
#endif
  const std::string separator = std::localeconv()->decimal_point;
  if (separator != expected_separator) {
    return ::testing::AssertionFailure() << name << " has decimal separator '" << separator
                                         << "', expected '" << expected_separator << "'";
  }
  return ::testing::AssertionSuccess();
}

class LocaleTest : public ::testing::Test {
 protected:
  void TearDown() override {
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
  }
};

TEST_F(LocaleTest, ResultsDoNotDependOnTheLocale) {
  ASSERT_TRUE(UseLocale("C", "."));
  const std::vector<std::string> reference = Conversions();
  ASSERT_EQ(reference.size(), 18u + 15u * 8u + 14u + 4u + 2u);
  for (const auto& [name, separator] : kLocales) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(UseLocale(name, separator));
    EXPECT_EQ(Conversions(), reference);
    // The C library's strtod reads "3,5" as 3.5 under a comma locale and as 3 under a point
    // locale; ours reads 3,5 everywhere, and writes a comma everywhere.
    EXPECT_EQ(numbers::ReadDecimal("3,5"), 3.5_x);
    EXPECT_EQ(numbers::ReadDecimal("3,5E1"), 35.0_x);
    EXPECT_THROW(numbers::ReadDecimal("3.5"), numbers::Error);
    EXPECT_EQ(numbers::DecimalToFraction("3,5"), "7/2");
    EXPECT_EQ(numbers::RoundToStr(0.125, 2).text, "0,13");
    EXPECT_EQ(numbers::RoundToStr(1e20, 3).text,
              "100000000000000000000");  // no thousands separator
    EXPECT_EQ(numbers::IntegerToStr(numbers::ReadInteger("-1234567890123456789012")),
              "-1234567890123456789012");
  }
}

}  // namespace
