// «Дроби в несократимом виде»: a lesson option taken at Start. On, exact mode stores and shows
// every fraction in lowest terms with the sign in the numerator; off, the partial reduction
// stays; approximate mode ignores it.

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lesson/messages.h"
#include "lesson/variant.h"
#include "numbers/fraction.h"
#include "testing/lesson_driver.h"

namespace {

using testkit::LessonDriver;
using testkit::Rows;
using Lines = std::vector<std::string>;

// Whether text is fraction text in lowest terms with a positive denominator ("-3/4", "5", "0").
bool InLowestTerms(const std::string& text) {
  if (!numbers::IsFractionText(text)) return false;
  numbers::Integer num, den;
  numbers::ParseFraction(text, num, den);
  if (den <= 0) return false;
  numbers::Integer g;
  mpz_gcd(g.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
  return g == 1 && (den != 1 || text.find('/') == std::string::npos);
}

// Runs the typed system from Start to the end, checking after each click that every cell of the
// working grid and every value the solver keeps is in lowest terms.
void SolveCheckingEveryClick(LessonDriver& session) {
  session.start();
  for (int click = 0;; ++click) {
    const testkit::DrawnBoard board = session.board();
    for (int r = 0; r < board.rowCount; ++r)
      for (int c = 0; c < board.colCount; ++c)
        EXPECT_TRUE(InLowestTerms(board.cell(c, r)))
            << "click " << click << ", cell " << c << "," << r << ": " << board.cell(c, r);
    for (int i = 0; i < board.rowCount; ++i) {
      const std::string& coef = session.lesson.state().Coef[static_cast<std::size_t>(i)];
      if (!coef.empty()) {
        EXPECT_TRUE(InLowestTerms(coef)) << "click " << click << ": " << coef;
      }
    }
    if (!board.nextEnabled) break;
    session.next();
  }
  EXPECT_EQ(session.failures, Lines{});
}

Rows VariantRows(int number, int n, bool fractions) {
  return lesson::MakeVariant({number, n, fractions, true}).rows;
}

// Systems whose partial reduction leaves common factors other than 2, 3 and 5, or a sign below.
const std::vector<Rows> kSystems = {
    {{"7", "14", "21"}, {"-49", "11", "13"}},
    {{"-3", "4", "1"}, {"-4", "2", "2/-4"}},
    VariantRows(1, 4, true),
    VariantRows(17, 6, false),
};

TEST(LowestTerms, EveryCellAndValueOfAnExactSolutionIsInLowestTerms) {
  for (const Rows& rows : kSystems) {
    SCOPED_TRACE(rows.front().front() + "…, " + std::to_string(rows.size()) + " rows");
    LessonDriver session;
    session.type(rows);
    session.setExact(true);
    session.lesson.setLowestTerms(true);
    SolveCheckingEveryClick(session);
  }
}

// The same variant solved exactly ends with the answer line's values once the option is on: the
// default reduction writes m as 761831775676107/-338591900300492, the answer line -9/4.
TEST(LowestTerms, TheExactSolutionOfAVariantEndsWithItsAnswers) {
  const lesson::Variant variant = lesson::MakeVariant({1, 4, true, true});
  Lines answers;
  for (const mpq_class& value : variant.answer) answers.push_back(lesson::AnswerText(value));
  ASSERT_EQ(answers.back(), "-9/4");
  for (const bool lowest : {false, true}) {
    SCOPED_TRACE(lowest ? "lowest terms" : "the default");
    LessonDriver session;
    session.lesson.takeVariant(1, true, true);
    session.setExact(true);
    session.lesson.setLowestTerms(lowest);
    session.start();
    while (session.board().nextEnabled) session.next();
    Lines values;
    for (std::size_t i = 0; i < answers.size(); ++i)
      values.push_back(session.lesson.state().Coef[i]);
    const Lines& log = session.board().log;
    if (lowest) {
      EXPECT_EQ(values, answers);
      EXPECT_NE(std::find(log.begin(), log.end(), "m = -9/4"), log.end());
    } else {
      EXPECT_EQ(values.back(), "761831775676107/-338591900300492");
    }
  }
}

// Approximate mode ignores the option: the same log, byte for byte.
TEST(LowestTerms, ApproximateModeIgnoresTheOption) {
  const Rows rows = VariantRows(3, 5, true);
  Lines logs[2];
  for (const bool lowest : {false, true}) {
    LessonDriver session;
    session.type(rows);
    session.lesson.setLowestTerms(lowest);
    session.start();
    while (session.board().nextEnabled) session.next();
    logs[lowest] = session.board().log;
  }
  EXPECT_EQ(logs[0], logs[1]);
  EXPECT_FALSE(logs[0].empty());
}

// Taken at Start like the mode: refused while a solution runs, with the lesson's message, and
// the solution goes on as it began; after Cancel it may change again. The screen reader is told.
TEST(LowestTerms, TheOptionIsLockedDuringASolution) {
  LessonDriver session;
  // The coefficient of row 2 is -(-3)/(-4): "3/-4" by default, "-3/4" in lowest terms.
  session.type({{"-3", "4", "1"}, {"-4", "2", "2"}});
  session.setExact(true);
  session.handle([&] { session.lesson.setLowestTerms(true); });
  EXPECT_EQ(session.lesson.view().news, Lines{lesson::kLowestTermsOnNews});
  EXPECT_EQ(session.lesson.view().news.front(),
            "Дроби в несократимом виде: включено. Действует в точных вычислениях.");
  session.start();
  session.handle([&] { session.lesson.setLowestTerms(false); });
  EXPECT_EQ(session.failures,
            Lines{"Менять вид дробей нельзя во время решения: сначала нажмите «Отмена»."});
  EXPECT_TRUE(session.lesson.options().lowestTerms);
  while (session.board().nextEnabled) session.next();
  const Lines& log = session.board().log;
  EXPECT_NE(std::find(log.begin(), log.end(), "k[2] = -3/4"), log.end());
  EXPECT_EQ(std::find(log.begin(), log.end(), "k[2] = 3/-4"), log.end());
  session.cancel();
  session.handle([&] { session.lesson.setLowestTerms(false); });
  EXPECT_EQ(session.failures.size(), 1u);
  EXPECT_FALSE(session.lesson.options().lowestTerms);
  EXPECT_EQ(session.lesson.view().news, Lines{"Дроби в несократимом виде: выключено."});
}

}  // namespace
