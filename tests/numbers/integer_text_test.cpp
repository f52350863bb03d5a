// Reading and writing integer text: decimal and hexadecimal syntax, the 64-bit range
// of typed texts, integers of any size for the program's own texts, and the error naming the
// text read.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "numbers/fraction.h"
#include "test_support.h"

namespace {

using numbers::Integer;
using numbers_test::Big;
using numbers_test::ErrorOf;
using numbers_test::NotInteger;

// Checks the integer readers against shared tables of accepted and rejected texts, then checks
// that writing and reading undo each other. Both the 64-bit reader and the reader of any size must
// give the same values for the accepted texts and the same error for the rejected ones. Texts that
// are well formed but outside 64 bits separate the two: the first reader must refuse them, the
// second must return them exactly. The variants that return an optional must give nullopt wherever
// their throwing counterparts fail.
struct Int64Row {
  std::string text;
  std::int64_t value;
};

constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

// Spaces may only lead, and the sign comes before the hexadecimal prefix. The sign has to count in
// the range check: -$8000000000000000 is -2^63 and fits, although its digits alone, 2^63, do not.
const std::vector<Int64Row> kAccepted = {
    {"0", 0},
    {"7", 7},
    {" 3", 3},
    {"   42", 42},
    {"+7", 7},
    {"-7", -7},
    {"-0", 0},
    {"+0", 0},
    {"010", 10},  // decimal, not octal
    {"000000000000000000000000000000000000042", 42},
    {"$A", 10},
    {"$a", 10},
    {"xff", 255},
    {"XFF", 255},
    {"0x1F", 31},
    {"0X1f", 31},
    {"0x0", 0},
    {"$0000000000000000000000000001", 1},
    {"-$A", -10},
    {"+0x10", 16},
    {" -x10", -16},
    {"9223372036854775807", kInt64Max},
    {"-9223372036854775808", kInt64Min},
    {"$7FFFFFFFFFFFFFFF", kInt64Max},
    {"-$8000000000000000", kInt64Min},
    {"-0x8000000000000000", kInt64Min},
};

// Texts that are not integer text: the message names exactly the text read.
const std::vector<std::string> kRejected = {
    "",  " ",   "+",   "-",    "3 ",   " 3 ",   "3,5",   "3.5", "1e3",  "$",   "0x",  "x",
    "X", "$G",  "0xG", "0x-1", "$-1",  "- 3",   "--3",   "+-3", "12a",  "\t3", "1/2", "0b1",
    "٣", "3\n", "$ A", "0 x1", "00x1", "1_000", "1'000", "１",  "0x1 ", "$A$",
};

TEST(IntegerText, ReadInt64AcceptsDecimalAndHex) {
  for (const Int64Row& row : kAccepted) {
    SCOPED_TRACE("text '" + row.text + "'");
    std::int64_t value = 1;
    // A throw here ends the whole test, so the rows after the first refused text are not run.
    ASSERT_NO_THROW(value = numbers::ReadInt64(row.text));
    EXPECT_EQ(value, row.value);
  }
}

TEST(IntegerText, ReadInt64RejectsOtherTextsAndTheRange) {
  // Works on a copy, because the texts added below are out of range only for 64 bits and must stay
  // out of the table that ReadInteger is also expected to reject.
  std::vector<std::string> rejected = kRejected;
  // Starts one past each end of the range. Hexadecimal digits are a magnitude, not a bit pattern:
  // $FFFFFFFFFFFFFFFF means 2^64 - 1, not -1, and is refused.
  for (const char* beyond : {"9223372036854775808", "-9223372036854775809", "$8000000000000000",
                             "$FFFFFFFFFFFFFFFF", "-$8000000000000001", "18446744073709551616",
                             "99999999999999999999999999999", "0x10000000000000000"}) {
    rejected.emplace_back(beyond);
  }
  for (const std::string& text : rejected) {
    SCOPED_TRACE("text '" + text + "'");
    // Out-of-range texts give the same message as malformed ones, naming the text in full with its
    // spaces.
    EXPECT_EQ(ErrorOf([&] { numbers::ReadInt64(text); }), NotInteger(text));
    EXPECT_EQ(numbers::TryReadInt64(text), std::nullopt);
  }
}

// The program's own texts: the same syntax, any size, no length limit.
TEST(IntegerText, ReadIntegerOfAnySize) {
  for (const Int64Row& row : kAccepted) {
    SCOPED_TRACE("text '" + row.text + "'");
    EXPECT_EQ(numbers::ReadInteger(row.text), numbers_test::Int64(row.value));
  }
  struct BigRow {
    std::string text;
    Integer value;
  };
  // Values just outside 64 bits, then far beyond. Each hexadecimal digit adds 4 bits, so 64 digits
  // f make 2^256 - 1. The last row shows that a long run of leading zeros is no error and still
  // reads as 0.
  const std::vector<BigRow> rows = {
      {"9223372036854775808", Big("9223372036854775808")},
      {"-9223372036854775809", Big("-9223372036854775809")},
      {"$FFFFFFFFFFFFFFFF", Big("18446744073709551615")},
      {"-0x10000000000000000", Big("-18446744073709551616")},
      {"123456789012345678901234567890123456789012345678901234567890",
       Big("123456789012345678901234567890123456789012345678901234567890")},
      {" +000000000000000000000000000000000000000000123456789012345678901234567890",
       Big("123456789012345678901234567890")},
      {"1" + std::string(1000, '0'), numbers_test::PowerOfTen(1000)},
      {"x" + std::string(64, 'f'), (Integer(1) << 256) - 1},
      {std::string(100000, '0'), Integer(0)},
  };
  for (const BigRow& row : rows) {
    // Only the first 60 characters go into the trace, since one text is 100000 characters long.
    SCOPED_TRACE("text '" + row.text.substr(0, 60) + "'");
    EXPECT_EQ(numbers::ReadInteger(row.text), row.value);
  }
  for (const std::string& text : kRejected) {
    SCOPED_TRACE("text '" + text + "'");
    EXPECT_EQ(ErrorOf([&] { numbers::ReadInteger(text); }), NotInteger(text));
    EXPECT_EQ(numbers::TryReadInteger(text), std::nullopt);
  }
  // The trailing space makes 5000 valid digits invalid, and the message must still carry the whole
  // text, uncut.
  const std::string long_bad = std::string(5000, '1') + " ";
  EXPECT_EQ(ErrorOf([&] { numbers::ReadInteger(long_bad); }), NotInteger(long_bad));
}

// Any long run of digits reads back from its own writing.
TEST(IntegerText, WritingAndReadingAgree) {
  struct Row {
    Integer value;
    std::string text;
  };
  const std::vector<Row> rows = {
      {Integer(0), "0"},
      {Integer(5), "5"},
      {Integer(-5), "-5"},
      {numbers_test::Int64(kInt64Min), "-9223372036854775808"},
      {Big("-123456789012345678901234567890"), "-123456789012345678901234567890"},
  };
  for (const Row& row : rows) {
    // The written form is plain decimal, with a minus sign where needed and no plus sign, prefix
    // or padding.
    EXPECT_EQ(numbers::IntegerToStr(row.value), row.text);
    EXPECT_EQ(numbers::ReadInteger(row.text), row.value);
  }
  Integer value = 1;
  for (int i = 0; i < 400; ++i) {
    // Grows the number while varying its digits: 1 becomes 7, then 50, then 352. After 400 rounds
    // it is at least 7^400, well over 300 digits, so many lengths are covered in both signs.
    value = value * 7 + i;
    EXPECT_EQ(numbers::ReadInteger(numbers::IntegerToStr(value)), value);
    EXPECT_EQ(numbers::ReadInteger(numbers::IntegerToStr(-value)), -value);
  }
}

}  // namespace
