// Numbered variants: the same number gives the same system everywhere (pinned values, run on every
// platform of CI), and every variant keeps what it promises, checked against exact rational
// arithmetic of the test's own and against whole solutions on the in-memory board.

#include "lesson/variant.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "numbers/error.h"
#include "numbers/fraction.h"
#include "testing/lesson_driver.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The typed text of a cell as a rational: digits, an optional "-" and at most one comma.
mpq_class typedValue(const std::string& text) {
  std::string digits;
  std::size_t decimals = 0;
  bool comma = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '-' && i == 0) {
      digits += c;
    } else if (c == ',' && !comma) {
      comma = true;
    } else {
      EXPECT_TRUE(c >= '0' && c <= '9') << "'" << text << "'";
      digits += c;
      if (comma) ++decimals;
    }
  }
  mpq_class value(mpz_class(digits, 10), 1);
  for (std::size_t k = 0; k < decimals; ++k) value /= 10;
  value.canonicalize();
  return value;
}

// Exact elimination with the test's own rationals: the determinant of the coefficients.
mpq_class determinant(std::vector<std::vector<mpq_class>> a) {
  const std::size_t n = a.size();
  mpq_class det = 1;
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t p = k;
    while (p < n && a[p][k] == 0) ++p;
    if (p == n) return 0;
    if (p != k) {
      std::swap(a[p], a[k]);
      det = -det;
    }
    det *= a[k][k];
    for (std::size_t i = k + 1; i < n; ++i) {
      const mpq_class f = a[i][k] / a[k][k];
      for (std::size_t j = k; j < n; ++j) a[i][j] -= f * a[k][j];
    }
  }
  return det;
}

mpq_class exactValue(const std::string& text) {
  numbers::Integer num, den;
  numbers::ParseFraction(text, num, den);
  mpq_class value(num, den);
  value.canonicalize();
  return value;
}

struct Run {
  std::vector<int> pivotRows;            // per column, as the pivot search chose
  std::vector<std::string> failures;     // what the error box would have shown
  bool finished = false;                 // Next greyed after the result
  std::array<std::string, 10> values{};  // Coef after the result: the variables' values
};

// A whole solution as the window's buttons run it.
Run solve(const Rows& rows, bool exact, int digits) {
  testkit::LessonDriver session;
  session.type(rows);
  session.setExact(exact);
  session.setDigits(digits);
  Run run;
  session.start();
  for (int guard = 0; guard < 60; ++guard) {
    // The pivot search is the click that leaves RowExchange next.
    const solver::SolverState& s = session.lesson.state();
    if (s.State == solver::StateCode::RowExchange &&
        run.pivotRows.size() < static_cast<std::size_t>(s.CurCol + 1))
      run.pivotRows.push_back(s.PivotRow);
    if (!session.board().nextEnabled) break;
    session.next();
  }
  run.failures = session.failures;
  run.finished =
      !session.board().nextEnabled && session.lesson.state().State == solver::StateCode::Finished;
  run.values = session.lesson.state().Coef;
  return run;
}

std::string describe(const lesson::VariantChoice& c) {
  return "variant " + std::to_string(c.number) + ", n = " + std::to_string(c.n) +
         (c.fractions ? ", fractions" : ", whole") + (c.exchange ? ", exchange" : ", none");
}

// Everything a variant promises, each against an oracle of its own.
void expectPromisesKept(const lesson::VariantChoice& choice) {
  SCOPED_TRACE(describe(choice));
  const lesson::Variant v = lesson::MakeVariant(choice);
  const std::size_t n = static_cast<std::size_t>(choice.n);
  ASSERT_EQ(v.rows.size(), n);
  ASSERT_EQ(v.answer.size(), n);

  std::vector<std::vector<mpq_class>> a(n);
  for (std::size_t r = 0; r < n; ++r) {
    ASSERT_EQ(v.rows[r].size(), n + 1);
    mpq_class sum = 0;
    for (std::size_t c = 0; c < n; ++c) {
      const mpq_class coefficient = typedValue(v.rows[r][c]);
      ASSERT_EQ(coefficient.get_den(), 1) << v.rows[r][c];
      ASSERT_LE(abs(coefficient), 9) << v.rows[r][c];
      a[r].push_back(coefficient);
      sum += coefficient * v.answer[c];
    }
    // The right-hand side types into a cell as it stands, and the answer satisfies the row.
    const std::string& rhs = v.rows[r][n];
    ASSERT_EQ(typedValue(rhs), sum) << "row " << r + 1 << ": " << rhs;
    ASSERT_EQ(exactValue(numbers::DecimalToFraction(rhs)), sum) << rhs;
  }
  ASSERT_NE(determinant(a), 0);

  for (const mpq_class& x : v.answer) {
    if (choice.fractions) {
      EXPECT_TRUE(x.get_den() == 2 || x.get_den() == 4 || x.get_den() == 5) << x.get_str();
    } else {
      EXPECT_EQ(x.get_den(), 1) << x.get_str();
    }
  }

  // Column 1 has one largest magnitude, in row 1 exactly when no exchange is promised.
  std::size_t top = 0;
  int ties = 0;
  for (std::size_t r = 1; r < n; ++r) {
    if (abs(a[r][0]) > abs(a[top][0])) {
      top = r;
      ties = 0;
    } else if (abs(a[r][0]) == abs(a[top][0])) {
      ++ties;
    }
  }
  EXPECT_EQ(ties, 0);
  EXPECT_EQ(top != 0, choice.exchange);

  const Run exact = solve(v.rows, true, 2);
  const Run approximate = solve(v.rows, false, 2);
  EXPECT_TRUE(exact.failures.empty()) << exact.failures.front();
  EXPECT_TRUE(approximate.failures.empty()) << approximate.failures.front();
  EXPECT_TRUE(exact.finished);
  EXPECT_TRUE(approximate.finished);
  ASSERT_EQ(exact.pivotRows.size(), n - 1);
  EXPECT_EQ(approximate.pivotRows, exact.pivotRows);
  EXPECT_EQ(exact.pivotRows[0] != 0, choice.exchange);
  // The answer handed to the teacher is what the exact solution shows.
  for (std::size_t j = 0; j < n; ++j) EXPECT_EQ(exactValue(exact.values[j]), v.answer[j]) << j;
}

class EveryVariant : public ::testing::TestWithParam<int> {};

// Over a thousand variants of each size, the four kinds of choice taking turns.
TEST_P(EveryVariant, KeepsItsPromises) {
  const int n = GetParam();
  for (int number = 1; number <= 1004; ++number) {
    expectPromisesKept({number, n, (number & 1) != 0, (number & 2) != 0});
    if (HasFailure()) return;  // one variant's story is enough to read
  }
}

INSTANTIATE_TEST_SUITE_P(Variant, EveryVariant, ::testing::Range(2, 11),
                         [](const auto& info) { return "n" + std::to_string(info.param); });

// The edges of the numbers a teacher can hand out keep their promises too.
TEST(Variant, FirstAndLastNumbersKeepTheirPromises) {
  for (const int number : {lesson::kFirstVariant, lesson::kLastVariant})
    for (const int n : {2, 10})
      for (const bool fractions : {false, true})
        for (const bool exchange : {false, true})
          expectPromisesKept({number, n, fractions, exchange});
}

struct Pinned {
  lesson::VariantChoice choice;
  Rows rows;
  std::vector<std::string> answer;
};

// Fixed by our own generator: every platform of CI must give these very systems.
const Pinned kPinned[] = {
    {{1, 2, false, true}, {{"-3", "6", "-21"}, {"9", "-4", "7"}}, {"-1", "-4"}},
    {{2, 2, true, false}, {{"8", "8", "-20"}, {"-2", "-6", "10"}}, {"-5/4", "-5/4"}},
    {{17, 3, false, true},
     {{"0", "3", "-6", "57"}, {"-3", "9", "8", "-23"}, {"4", "4", "-5", "71"}},
     {"4", "5", "-7"}},
    {{17, 3, true, false},
     {{"-7", "-4", "6", "-17,5"}, {"-5", "-8", "9", "-32"}, {"6", "-4", "9", "-31,5"}},
     {"-1/2", "3/2", "-5/2"}},
    {{99999, 3, true, true},
     {{"-1", "5", "8", "18"}, {"-7", "-8", "2", "-8,5"}, {"0", "9", "-5", "20"}},
     {"-3/2", "5/2", "1/2"}},
    {{7, 10, false, false},
     {{"6", "2", "-4", "2", "-1", "-3", "9", "-2", "0", "4", "-33"},
      {"-3", "7", "8", "8", "1", "-8", "4", "-8", "-6", "0", "134"},
      {"1", "6", "2", "2", "-3", "-4", "-9", "2", "2", "-7", "45"},
      {"5", "5", "-8", "2", "4", "1", "-5", "-4", "-5", "-2", "36"},
      {"-3", "-5", "-5", "7", "0", "-4", "8", "-2", "1", "-5", "-118"},
      {"-4", "0", "-6", "-4", "5", "-5", "5", "5", "8", "1", "-180"},
      {"2", "-5", "-1", "-9", "3", "5", "9", "1", "-2", "5", "-72"},
      {"-4", "-2", "-8", "-3", "3", "-7", "-2", "-1", "-6", "-4", "-32"},
      {"4", "-4", "5", "-8", "1", "5", "2", "9", "2", "5", "-43"},
      {"3", "4", "7", "9", "-8", "5", "-1", "6", "-7", "6", "210"}},
     {"-1", "5", "5", "2", "-6", "1", "-6", "-3", "-9", "6"}},
    {{99999, 10, true, true},
     {{"4", "-6", "0", "7", "-4", "-4", "-6", "-2", "-3", "0", "18"},
      {"1", "2", "2", "-1", "-5", "-5", "9", "7", "5", "8", "33,75"},
      {"-2", "6", "-2", "-7", "-1", "-2", "4", "-7", "5", "-2", "0,5"},
      {"5", "-5", "2", "4", "-8", "8", "9", "3", "-9", "-6", "-69"},
      {"-4", "-3", "4", "2", "-8", "-1", "-2", "1", "-7", "-9", "-32"},
      {"-6", "-2", "1", "-4", "-1", "8", "3", "9", "-6", "3", "-40,75"},
      {"1", "-3", "-4", "3", "1", "-2", "-4", "-8", "-9", "7", "11,5"},
      {"6", "-3", "4", "-7", "-4", "-8", "-2", "5", "0", "3", "2,5"},
      {"5", "-6", "-1", "5", "0", "2", "-6", "-5", "-5", "4", "14,5"},
      {"8", "-3", "-9", "9", "0", "0", "3", "-1", "5", "3", "7"}},
     {"-3/2", "-1/2", "15/4", "5/2", "1/4", "-3/2", "-3/4", "-9/4", "7/2", "15/4"}},
};

TEST(Variant, PinnedVariantsAreTheSameEverywhere) {
  for (const Pinned& pinned : kPinned) {
    SCOPED_TRACE(describe(pinned.choice));
    const lesson::Variant v = lesson::MakeVariant(pinned.choice);
    EXPECT_EQ(v.rows, pinned.rows);
    std::vector<std::string> answer;
    for (const mpq_class& x : v.answer) answer.push_back(lesson::AnswerText(x));
    EXPECT_EQ(answer, pinned.answer);
  }
}

TEST(Variant, EachChoiceHasASystemOfItsOwn) {
  const lesson::VariantChoice base{17, 3, false, true};
  const Rows rows = lesson::MakeVariant(base).rows;
  EXPECT_EQ(lesson::MakeVariant(base).rows, rows);
  EXPECT_NE(lesson::MakeVariant({18, 3, false, true}).rows, rows);
  EXPECT_NE(lesson::MakeVariant({17, 3, true, true}).rows, rows);
  EXPECT_NE(lesson::MakeVariant({17, 3, false, false}).rows, rows);
}

TEST(Variant, NumbersAndSizesOutOfRangeAreRefused) {
  const struct {
    lesson::VariantChoice choice;
    const char* message;
  } cases[] = {
      {{0, 3, false, true}, "Номер варианта 0 должен быть от 1 до 99999"},
      {{100000, 3, false, true}, "Номер варианта 100000 должен быть от 1 до 99999"},
      {{-5, 3, false, true}, "Номер варианта -5 должен быть от 1 до 99999"},
      {{1, 1, false, true}, "Число переменных 1 должно быть от 2 до 10"},
      {{1, 11, true, false}, "Число переменных 11 должно быть от 2 до 10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      lesson::MakeVariant(c.choice);
      ADD_FAILURE() << "no error";
    } catch (const numbers::Error& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(Variant, AnswerLineUsesTheLettersOfTheLog) {
  lesson::Variant v;
  v.answer = {mpq_class(2), mpq_class(-1, 2), mpq_class(3)};
  EXPECT_EQ(lesson::AnswerLine(17, v), "17: x = 2, y = -1/2, z = 3");
  v.answer.assign(10, mpq_class(7, 4));
  v.answer[9] = -5;
  EXPECT_EQ(lesson::AnswerLine(99999, v),
            "99999: x = 7/4, y = 7/4, z = 7/4, m = 7/4, n = 7/4, o = 7/4, p = 7/4, q = 7/4, "
            "r = 7/4, s = -5");
}

}  // namespace
