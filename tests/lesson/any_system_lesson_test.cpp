// A lesson on a system of any size: what its clicks record, what the self-check asks and what the
// handout writes where a column has no pivot and the system has infinitely many solutions.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lesson/handout.h"
#include "testing/lesson_driver.h"

namespace {

using lesson::RowOperation;
using solver::StateCode;

// x + 2y + z + m = 3, 2x + 4y + 3z + m = 8, x + 2y + 2z + 2m = 6: y has no pivot once x is
// eliminated, so the pivot of z's column stands in row 2.
const testkit::Rows kThreeInFour = {
    {"1", "2", "1", "1", "3"}, {"2", "4", "3", "1", "8"}, {"1", "2", "2", "2", "6"}};

class AnySystemLesson : public ::testing::Test {
 protected:
  void SetUp() override {
    session.lesson.setAnySystem(true);
    session.type(kThreeInFour);
    session.setExact(true);
  }
  // Runs the solution to its end, answering every question with what it expects.
  std::vector<lesson::Question> solveAsking() {
    std::vector<lesson::Question> asked;
    session.lesson.setSelfCheck(true);
    session.handle([&] { session.lesson.start(); });
    while (session.lesson.phase() == lesson::Phase::Running) {
      if (const std::optional<lesson::Question> question = session.lesson.question()) {
        asked.push_back(*question);
        EXPECT_TRUE(session.lesson.answer(question->expected)->right) << question->text;
      }
      session.handle([&] { session.lesson.next(); });
    }
    return asked;
  }
  testkit::LessonDriver session;
};

TEST_F(AnySystemLesson, AFreeColumnRecordsNoPivotAndTheRowsMoveOnWithoutIt) {
  session.start();
  while (session.board().nextEnabled) session.next();
  ASSERT_EQ(session.failures, std::vector<std::string>{});
  const std::vector<lesson::Snapshot>& clicks = session.lesson.history().clicks();
  ASSERT_GE(clicks.size(), 9U);
  EXPECT_EQ(clicks[1].record.operations,
            (std::vector<RowOperation>{{RowOperation::Kind::Exchange, 0, 1, {}}}));
  const lesson::StepRecord& free = clicks[4].record;
  EXPECT_EQ(free.kind, StateCode::PivotSearch);
  EXPECT_EQ(free.column, 1);
  EXPECT_EQ(free.row, 1);
  EXPECT_EQ(free.pivotRow, std::nullopt);
  EXPECT_TRUE(free.operations.empty());
  // z's pivot in the row y left: the row operation works row 3 with row 2.
  EXPECT_EQ(clicks[5].record.pivotRow, 1);
  EXPECT_EQ(clicks[8].record.operations,
            (std::vector<RowOperation>{{RowOperation::Kind::AddMultiple, 2, 1, "1"}}));

  lesson::HandoutInput input;
  input.system = kThreeInFour;
  input.mode = solver::Mode::Exact();
  input.clicks = clicks;
  const std::string text = lesson::HandoutText(input);
  EXPECT_NE(text.find("R\u2083 \u2190 R\u2083 + 1\u00b7R\u2082"), std::string::npos) << text;
  EXPECT_NE(text.find("Общее решение:"), std::string::npos);
}

TEST_F(AnySystemLesson, TheSelfCheckAsksAboutPivotsOnlyWhereThereIsOne) {
  const std::vector<lesson::Question> asked = solveAsking();
  EXPECT_EQ(session.failures, std::vector<std::string>{});
  std::vector<std::string> pivotQuestions;
  for (const lesson::Question& q : asked)
    if (q.rowNumber) pivotQuestions.push_back(q.text);
  EXPECT_EQ(pivotQuestions,
            (std::vector<std::string>{
                "В 1-м столбце ищем главный (максимальный по модулю) элемент среди строк 1–3. В "
                "какой строке он находится?",
                "В 3-м столбце ищем главный (максимальный по модулю) элемент среди строк 2–3. В "
                "какой строке он находится?"}));
  EXPECT_EQ(session.lesson.board().log.lines().back(), "Проверь себя: верных ответов " +
                                                           std::to_string(asked.size()) + " из " +
                                                           std::to_string(asked.size()) + ".");
}

}  // namespace

namespace {

// A handout of any kind of system ends as a square system's does, with the system the
// elimination left and the answer: the general solution, the verdict without a solution, or the
// values; equations crossed out as 0 = 0 are left out, as the log leaves them out.
TEST(AnySystemHandout, EndsWithTheResultAsASquareSystemsDoes) {
  struct Case {
    const char* name;
    testkit::Rows rows;
    int digits;  // 0: exact
    const char* ending;
  };
  const Case cases[] = {
      {"infinitely many", kThreeInFour, 0,
       "Результат\n"
       "---------\n"
       "Система после прямого хода:\n"
       "  2x₁ + 4x₂ + 3x₃ + x₄ = 8\n"
       "  −1/2x₃ + 1/2x₄ = −1\n"
       "  2x₄ = 1\n"
       "Общее решение:\n"
       "  x₁ = −2·x₂,\n"
       "  x₃ = 5/2,\n"
       "  x₄ = 1/2,\n"
       "  где x₂ — любое число.\n"},
      {"none",
       {{"1", "1", "1", "6"}, {"1", "-1", "0", "-1"}, {"0", "1", "-1", "-1"}, {"2", "0", "1", "6"}},
       0,
       "Результат\n"
       "---------\n"
       "Система после прямого хода:\n"
       "  2x₁ + x₃ = 6\n"
       "  −x₂ − 1/2x₃ = −4\n"
       "  −3/2x₃ = −5\n"
       "  0 = −1\n"
       "Вывод:\n"
       "  rang A = 3 ≠ rang Ā = 4: система несовместна, решений нет.\n"},
      {"one, two equations 0 = 0 crossed out",
       {{"8", "-5", "-36"}, {"2", "6", "20"}, {"9", "-7", "-46"}, {"-9", "6", "42"}},
       5,
       "Результат\n"
       "---------\n"
       "Система после прямого хода:\n"
       "  x₁ − 0,77778x₂ = −5,11111\n"
       "  x₂ = 4\n"
       "Решение:\n"
       "  x₁ = −1,99999\n"
       "  x₂ = 4\n"},
      {"every unknown free",
       {{"0", "0", "0"}, {"0", "0", "0"}},
       0,
       "Результат\n"
       "---------\n"
       "Система после прямого хода:\n"
       "  0 = 0\n"
       "Общее решение:\n"
       "  где x₁, x₂ — любые числа.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::LessonDriver session;
    session.lesson.setAnySystem(true);
    session.type(c.rows);
    session.setExact(c.digits == 0);
    if (c.digits > 0) session.setDigits(c.digits);
    session.start();
    while (session.board().nextEnabled) session.next();
    ASSERT_EQ(session.failures, std::vector<std::string>{});
    const std::string text = session.lesson.handout(false);
    EXPECT_TRUE(text.ends_with(std::string("\n\n") + c.ending)) << text.substr(text.size() - 400);
    // The page ends with the same lines in its result section.
    const std::string html = session.lesson.handout(true);
    const std::size_t result = html.find("<section class=\"result\"");
    ASSERT_NE(result, std::string::npos);
    std::string lines(c.ending);
    const std::string last =
        lines.substr(lines.rfind("\n  ") + 3, lines.size() - lines.rfind("\n  ") - 4);
    EXPECT_NE(html.find("<p class=\"equation\">" + last + "</p>", result), std::string::npos)
        << last;
  }
}

// After a free column the pivot row runs behind the column: the exchange that brings z's pivot up
// names rows 2 and 3, not the column's number.
TEST(AnySystemLessonExchange, AfterAFreeColumnTheExchangeNamesTheRows) {
  testkit::LessonDriver session;
  session.lesson.setAnySystem(true);
  session.type({{"2", "4", "1", "1", "1"}, {"1", "2", "1", "0", "1"}, {"1", "2", "3", "1", "1"}});
  session.setExact(true);
  session.start();
  while (session.board().nextEnabled) session.next();
  ASSERT_EQ(session.failures, std::vector<std::string>{});
  std::vector<lesson::RowOperation> exchanges;
  for (const lesson::Snapshot& click : session.lesson.history().clicks())
    if (click.record.kind == StateCode::RowExchange)
      exchanges.insert(exchanges.end(), click.record.operations.begin(),
                       click.record.operations.end());
  EXPECT_EQ(exchanges, (std::vector<RowOperation>{{RowOperation::Kind::Exchange, 1, 2, {}}}));
}

}  // namespace
