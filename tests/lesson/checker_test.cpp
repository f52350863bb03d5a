// Self-check on the solver alone: typed answers against the reading and rounding rules of the
// cells, and the questions against what the steps then show.

#include "lesson/checker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "numbers/error.h"
#include "testing/lesson_driver.h"

namespace {

using lesson::Question;
using solver::StateCode;

// What a table row expects. Wrong and NotANumber both mean a right flag of false; they differ in
// the first sentence of the reply, so the text has to be compared as well to tell them apart. This
// enum is separate from lesson::Verdict, which holds the checker's flag and text.
enum class Verdict { Right, Wrong, NotANumber };

struct AnswerCase {
  // Kept as a word so that a failing case prints readably. The test body compares it with "row"
  // and "approximate"; a word that matches neither leaves an exact, non-row question, so a
  // misspelt mode would silently run as exact.
  const char* mode;  // "exact", "approximate" or "row"
  // Decimal places for rounding. It goes into the question's mode in every case, but the exact and
  // row tables hold it at 5 and vary just the answers.
  int digits;
  // The answer as the program would show it, with a decimal comma or a fraction such as 3/-4. The
  // reply must quote this text unchanged, even where the typed answer is another spelling of the
  // same value.
  const char* expected;
  const char* answer;
  // Overflow falls on both sides of the line between the two failures: in the approximate table
  // 1E400 still reads as a number and is Wrong, while 1E5000 is NotANumber.
  Verdict verdict;
};

// GoogleTest finds this printer by argument-dependent lookup, so it must stay in the namespace of
// AnswerCase. It puts the mode, digits, answer and expected text into the name of a failing
// parameter.
void PrintTo(const AnswerCase& c, std::ostream* out) {
  *out << c.mode << " " << c.digits << ": «" << c.answer << "» for " << c.expected;
}

// Carries no state: each case builds its own question, so the three tables can share one test body
// and their cases can run in any order.
class CheckAnswer : public ::testing::TestWithParam<AnswerCase> {};

// Builds a question by hand, without a lesson or a board, so a failure here points to reading,
// rounding or wording and not to the solver. Both the flag and the complete reply are compared.
TEST_P(CheckAnswer, ReadsAsTheCellsAreRead) {
  const AnswerCase& c = GetParam();
  Question question;
  question.expected = c.expected;
  question.why = "Почему.";
  // The mode is wrapped in std::string because comparing a const char* with a literal would
  // compare addresses, not characters.
  question.rowNumber = std::string(c.mode) == "row";
  question.mode = {std::string(c.mode) == "approximate", c.digits};
  const lesson::Verdict verdict = lesson::CheckAnswer(question, c.answer);
  // The opening of a failed reply. An unreadable answer is quoted back as it was typed, a wrong
  // number is not. For expected 1/2 and answer abc the whole reply becomes "Неверно: «abc» — не
  // число. Правильный ответ: 1/2.", then a line break and the question's reason. A right answer
  // gets the single word "Верно" and no reason.
  const std::string answerLine = c.verdict == Verdict::Right ? ""
                                 : c.verdict == Verdict::NotANumber
                                     ? "Неверно: «" + std::string(c.answer) + "» — не число."
                                     : "Неверно.";
  EXPECT_EQ(verdict.right, c.verdict == Verdict::Right);
  EXPECT_EQ(verdict.text, c.verdict == Verdict::Right
                              ? "Верно"
                              : answerLine + " Правильный ответ: " + c.expected + ".\nПочему.");
}

// Exact mode: equal fractions are equal, however written; the sign is the value's.
INSTANTIATE_TEST_SUITE_P(
    Exact, CheckAnswer,
    ::testing::Values(AnswerCase{"exact", 5, "1/2", "1/2", Verdict::Right},
                      AnswerCase{"exact", 5, "1/2", "2/4", Verdict::Right},
                      AnswerCase{"exact", 5, "1/2", "0,5", Verdict::Right},
                      AnswerCase{"exact", 5, "1/2", "0.50", Verdict::Right},
                      AnswerCase{"exact", 5, "1/2", "-1/-2", Verdict::Right},
                      AnswerCase{"exact", 5, "1/2", " 1/2 ", Verdict::Right},
                      AnswerCase{"exact", 5, "1/2", "1/3", Verdict::Wrong},
                      AnswerCase{"exact", 5, "1/2", "0,51", Verdict::Wrong},
                      AnswerCase{"exact", 5, "1/2", "-1/2", Verdict::Wrong},
                      AnswerCase{"exact", 5, "1/2", "1/-2", Verdict::Wrong},
                      // The program writes a negative denominator as it comes: 3/-4 is -3/4.
                      AnswerCase{"exact", 5, "3/-4", "-3/4", Verdict::Right},
                      AnswerCase{"exact", 5, "3/-4", "\u22123/4", Verdict::Right},
                      AnswerCase{"exact", 5, "3/-4", "\u22120,75", Verdict::Right},
                      AnswerCase{"exact", 5, "3/-4", "-6/8", Verdict::Right},
                      AnswerCase{"exact", 5, "3/-4", "3/4", Verdict::Wrong},
                      AnswerCase{"exact", 5, "-3/4", "0.75", Verdict::Wrong},
                      AnswerCase{"exact", 5, "0", "-0", Verdict::Right},
                      AnswerCase{"exact", 5, "0", "0/7", Verdict::Right},
                      AnswerCase{"exact", 5, "0", "0,0", Verdict::Right},
                      AnswerCase{"exact", 5, "14/21", "2/3", Verdict::Right},
                      // Working cells outgrow the 64 bits that a typed cell may have.
                      AnswerCase{"exact", 5, "123456789012345678901234567890/7",
                                 "246913578024691357802469135780/14", Verdict::Right},
                      AnswerCase{"exact", 5, "123456789012345678901234567890/7",
                                 "123456789012345678901234567891/7", Verdict::Wrong},
                      AnswerCase{"exact", 5, "1/2", "abc", Verdict::NotANumber},
                      AnswerCase{"exact", 5, "1/2", "1/0", Verdict::NotANumber},
                      AnswerCase{"exact", 5, "1/2", "1/", Verdict::NotANumber},
                      AnswerCase{"exact", 5, "1/2", "1/2/3", Verdict::NotANumber},
                      AnswerCase{"exact", 5, "1/2", "1,2,3", Verdict::NotANumber},
                      AnswerCase{"exact", 5, "1/2", "0,5E0", Verdict::NotANumber},
                      AnswerCase{"exact", 5, "1/2", "\u00bd", Verdict::NotANumber}));

// Approximate mode: right when the answer rounds, as a step's result does, to the shown text.
// At every digits setting a half of the last place rounds up (these halves are exact in binary,
// so they are true halves), and the value just below it rounds down.
INSTANTIATE_TEST_SUITE_P(
    Approximate, CheckAnswer,
    ::testing::Values(
        AnswerCase{"approximate", 1, "0,3", "0,25", Verdict::Right},
        AnswerCase{"approximate", 1, "0,2", "0,2499", Verdict::Right},
        AnswerCase{"approximate", 1, "0,2", "0,25", Verdict::Wrong},
        AnswerCase{"approximate", 1, "0,3", "0,2499", Verdict::Wrong},
        AnswerCase{"approximate", 2, "0,13", "0,125", Verdict::Right},
        AnswerCase{"approximate", 2, "0,12", "0,12499", Verdict::Right},
        AnswerCase{"approximate", 2, "0,12", "0,125", Verdict::Wrong},
        AnswerCase{"approximate", 3, "0,063", "0,0625", Verdict::Right},
        AnswerCase{"approximate", 3, "0,062", "0,062499", Verdict::Right},
        AnswerCase{"approximate", 3, "0,062", "0,0625", Verdict::Wrong},
        AnswerCase{"approximate", 4, "0,0313", "0,03125", Verdict::Right},
        AnswerCase{"approximate", 4, "0,0312", "0,0312499", Verdict::Right},
        AnswerCase{"approximate", 4, "0,0312", "0,03125", Verdict::Wrong},
        AnswerCase{"approximate", 5, "0,01563", "0,015625", Verdict::Right},
        AnswerCase{"approximate", 5, "0,01562", "0,01562499", Verdict::Right},
        AnswerCase{"approximate", 5, "0,01562", "0,015625", Verdict::Wrong},
        AnswerCase{"approximate", 6, "0,007813", "0,0078125", Verdict::Right},
        AnswerCase{"approximate", 6, "0,007812", "0,00781249", Verdict::Right},
        AnswerCase{"approximate", 6, "0,007812", "0,0078125", Verdict::Wrong},
        AnswerCase{"approximate", 7, "0,0039063", "0,00390625", Verdict::Right},
        AnswerCase{"approximate", 7, "0,0039062", "0,003906249", Verdict::Right},
        AnswerCase{"approximate", 7, "0,0039062", "0,00390625", Verdict::Wrong},
        AnswerCase{"approximate", 8, "0,00195313", "0,001953125", Verdict::Right},
        AnswerCase{"approximate", 8, "0,00195312", "0,0019531249", Verdict::Right},
        AnswerCase{"approximate", 8, "0,00195312", "0,001953125", Verdict::Wrong},
        // A half held below itself in the double rounds down, as in the cells.
        AnswerCase{"approximate", 2, "2,67", "2,675", Verdict::Right},
        // Signs: a half rounds away from zero; "−" is "-"; the sign is part of the value.
        AnswerCase{"approximate", 1, "-0,3", "-0,25", Verdict::Right},
        AnswerCase{"approximate", 1, "-0,3", "\u22120.25", Verdict::Right},
        AnswerCase{"approximate", 5, "-27,1", "27,1", Verdict::Wrong},
        AnswerCase{"approximate", 5, "-27,1", "-27,100001", Verdict::Right},
        AnswerCase{"approximate", 5, "0", "-0,000001", Verdict::Right},
        // What the cell reading takes: blanks, a point for the comma, "+", an exponent.
        AnswerCase{"approximate", 5, "0,05866", " +0.05866 ", Verdict::Right},
        AnswerCase{"approximate", 5, "35,8", "3,58E1", Verdict::Right},
        AnswerCase{"approximate", 5, "100", "1E400", Verdict::Wrong},
        // A fraction: its value, rounded as the cells are.
        AnswerCase{"approximate", 5, "0,5", "1/2", Verdict::Right},
        AnswerCase{"approximate", 5, "0,33333", "1/3", Verdict::Right},
        AnswerCase{"approximate", 5, "0,33333", "2/6", Verdict::Right},
        AnswerCase{"approximate", 2, "-0,67", "-2/3", Verdict::Right},
        AnswerCase{"approximate", 2, "-0,67", "2/-3", Verdict::Right},
        AnswerCase{"approximate", 5, "0,5", "1/3", Verdict::Wrong},
        AnswerCase{"approximate", 5, "0,5", "1/0", Verdict::NotANumber},
        AnswerCase{"approximate", 5, "0,5", "1/2/3", Verdict::NotANumber},
        AnswerCase{"approximate", 5, "0,5", "0,5,", Verdict::NotANumber},
        AnswerCase{"approximate", 5, "0,5", "1E5000", Verdict::NotANumber},
        AnswerCase{"approximate", 5, "0,5", "пять", Verdict::NotANumber}));

// A row number: a whole number, however written.
INSTANTIATE_TEST_SUITE_P(Rows, CheckAnswer,
                         ::testing::Values(AnswerCase{"row", 5, "3", "3", Verdict::Right},
                                           AnswerCase{"row", 5, "3", "+3", Verdict::Right},
                                           AnswerCase{"row", 5, "3", "3.0", Verdict::Right},
                                           AnswerCase{"row", 5, "3", "2", Verdict::Wrong},
                                           AnswerCase{"row", 5, "3", "-3", Verdict::Wrong},
                                           AnswerCase{"row", 5, "3", "3,5", Verdict::Wrong},
                                           AnswerCase{"row", 5, "3", "третья",
                                                      Verdict::NotANumber}));

// One checker takes five answers in a row, since the score is kept in the object between calls.
// Two are blank and leave no trace; of the other three one is right, which gives 1 из 3.
TEST(SelfCheckScore, CountsOnlyWhatWasAnswered) {
  Question question;
  question.expected = "2";
  question.mode = solver::Mode::Exact();
  lesson::Checker checker;
  // A blank answer gives no verdict at all, so pressing the button on an empty field costs the
  // student nothing. Blanks alone count as empty too.
  EXPECT_EQ(checker.answer(question, ""), std::nullopt);
  EXPECT_EQ(checker.answer(question, "  "), std::nullopt);
  EXPECT_TRUE(checker.answer(question, "4/2")->right);
  EXPECT_FALSE(checker.answer(question, "3")->right);
  // Text that is not a number still counts as an attempt, unlike a blank: this call raises the
  // total from 2 to 3.
  EXPECT_FALSE(checker.answer(question, "x")->right);
  EXPECT_EQ(checker.scoreLine(), "Проверь себя: верных ответов 1 из 3.");
}

// ---------------------------------------------------------------------------------------------
// The questions of whole solutions: each asked before its click, its expected answer then shown
// by that click.

struct Asked {
  // The state before the click, that is, the step the question is about. By the time the entry is
  // stored the lesson has already moved on.
  StateCode state;
  Question question;
};

// Plays a solution to its end in self-check mode, asking before every click as a front end does.
std::vector<Asked> PlayAsking(testkit::LessonDriver& session) {
  std::vector<Asked> asked;
  // Wraps one click: takes the question and a copy of the state first, runs the click, then
  // compares the expected answer with what the click left in the log, the state or the board. The
  // order matters, because after the click the lesson stands at another step. It returns void,
  // which the ASSERT macro below needs; the enclosing function returns a vector and could not use
  // it directly.
  auto click = [&](auto&& run) {
    const solver::SolverState before = session.lesson.state();
    const std::optional<Question> question = session.lesson.question();
    // The log grows over the whole solution, so its length is noted here to cut out just the lines
    // this click adds. Otherwise an equal line from an earlier column could satisfy a check.
    const std::size_t logged = session.lesson.board().log.lines().size();
    run();
    // The click has already run at this point, so a step without a question still advances the
    // solution; there is just nothing to compare or record.
    if (!question) return;
    asked.push_back({before.State, *question});
    const std::vector<std::string> added(
        session.lesson.board().log.lines().begin() + static_cast<std::ptrdiff_t>(logged),
        session.lesson.board().log.lines().end());
    // Matches whole lines, not parts of them, so an expected 1 is not satisfied by a logged 1,5.
    auto logs = [&](const std::string& line) {
      return std::find(added.begin(), added.end(), line) != added.end();
    };
    const std::string& expected = question->expected;
    // The column's number as people count it, from 1. The coefficient check uses the same value as
    // a 0-based row index, which works because in these square systems the pivot row has the
    // number of its column.
    const int col = before.CurCol + 1;
    switch (before.State) {
      case StateCode::PivotSearch:
        // The search logs four lines and ends with the element it chose, written column first and
        // then row. For the sample's first column the last line must begin with "элемент [1 , 1] =
        // ".
        EXPECT_EQ(added.size(), 4u);
        EXPECT_TRUE(
            added.back().starts_with("элемент [" + std::to_string(col) + " , " + expected + "] = "))
            << added.back();
        break;
      case StateCode::Coefficients:
        // The coefficient of the first row below the pivot, whose 0-based index is col.
        EXPECT_EQ(expected, session.lesson.state().Coef.at(static_cast<std::size_t>(col)));
        // The log line is required for a nonzero coefficient; a zero one is checked through the
        // state above and nothing is demanded of the log.
        if (expected != "0") {
          EXPECT_TRUE(logs("k[" + std::to_string(col + 1) + "] = " + expected));
        }
        break;
      case StateCode::Announcement: {
        std::smatch place;
        // Which cell is asked about varies from step to step, so it is read back from the
        // question's own words. The pattern is tied to the end of the text, where the cell is
        // named as [column , row].
        ASSERT_TRUE(std::regex_search(question->text, place,
                                      std::regex(R"(элемент \[(\d+) , (\d+)\]\?$)")));
        // The text counts from 1 and the board from 0: "[2 , 3]" becomes column 1, row 2. Swapping
        // the two groups would check a different cell.
        const int c = std::stoi(place[1]) - 1;
        const int r = std::stoi(place[2]) - 1;
        EXPECT_EQ(session.board().cell(c, r), expected) << question->text;
        // The pivot row itself is not changed by the row operations, so a question about it would
        // have its answer already on the board.
        EXPECT_GT(r, before.CurRow) << "a row below the pivot";
        break;
      }
      // Reached by the Result step, which finds the last unknown. Its letter is picked by the
      // system's size: three unknowns give z, four give m, and ten is the most this string covers.
      default: {
        const std::string letter(1, "xyzmnopqrs"[session.board().n - 1]);
        EXPECT_TRUE(logs(letter + " = " + expected)) << expected;
        break;
      }
    }
  };
  // Start's own part first: the first question comes once the input is copied.
  session.lesson.setSelfCheck(true);
  session.lesson.start();
  // The board's own flag ends the loop, as a disabled button would stop a user.
  while (session.board().nextEnabled)
    click([&] { session.handle([&] { session.lesson.next(); }); });
  // This helper suits solutions in which each step succeeds. A system that makes a step fail has
  // to be clicked through by hand, as the division by zero test does.
  EXPECT_TRUE(session.failures.empty());
  return asked;
}

// Reduces a run to its order of steps, so that one comparison shows both a missing question and
// one asked out of turn.
std::vector<StateCode> States(const std::vector<Asked>& asked) {
  std::vector<StateCode> states;
  for (const Asked& a : asked) states.push_back(a.state);
  return states;
}

// No system is typed, so this runs the one the driver starts with, in approximate mode. Four
// unknowns need three rounds of search, coefficient and row operation, then one question for the
// last unknown: ten in all.
TEST(SelfCheckQuestions, SampleInApproximateModeAsksWhatEachStepShows) {
  testkit::LessonDriver session;
  const std::vector<Asked> asked = PlayAsking(session);
  using enum StateCode;
  EXPECT_EQ(States(asked), (std::vector<StateCode>{
                               PivotSearch, Coefficients, Announcement, PivotSearch, Coefficients,
                               Announcement, PivotSearch, Coefficients, Announcement, Result}));
  // The words of each kind of question, with this solution's numbers.
  EXPECT_EQ(asked[0].question.text,
            "В 1-м столбце ищем главный (максимальный по модулю) элемент среди строк 1–4. В "
            "какой строке он находится?");
  EXPECT_EQ(asked[0].question.expected, "1");
  EXPECT_EQ(asked[0].question.why,
            "Наибольший по модулю элемент 1-го столбца среди строк 1–4 находится в 1-й строке: "
            "элемент [1 , 1] = 35,8.");
  EXPECT_EQ(asked[1].question.text,
            "Чему равен коэффициент k[2] для 2-й строки, чтобы получить ноль в 1-м столбце?");
  EXPECT_EQ(asked[1].question.expected, "-27,1");
  // The divisor is 1 because approximate mode divides the pivot row by its pivot before the
  // coefficients are found. The coefficient is then the element itself with its sign turned.
  EXPECT_EQ(asked[1].question.why,
            "Коэффициент — это элемент, делённый на главный элемент, с обратным знаком: "
            "k[2] = -(27,1) / (1).");
  EXPECT_EQ(asked[2].question.text,
            "Строку с главным элементом умножаем на коэффициент и прибавляем к остальным "
            "строкам. Каким станет элемент [2 , 2]?");
  // Negative numbers stand in brackets so that signs do not run together. Worked out, -7,5 -
  // 1,589686 gives about -9,08969, which is smaller in size than the 9,63044 that wins the next
  // column's search.
  EXPECT_EQ(asked[2].question.why,
            "Новый элемент [2 , 2] = элемент [2 , 2] + k[2] × элемент [2 , 1] = (-7,5) + "
            "(-27,1) × (0,05866).");
  EXPECT_EQ(asked[3].question.why,
            "Наибольший по модулю элемент 2-го столбца среди строк 2–4 находится в 4-й строке: "
            "элемент [2 , 4] = 9,63044.");
  EXPECT_EQ(asked[9].question.text,
            "Обратный ход: из последнего уравнения находим m. Чему равно m?");
  // -11,19913 / 13,3629 is about -0,838076, shown to five places as -0,83808.
  EXPECT_EQ(asked[9].question.expected, "-0,83808");
  EXPECT_EQ(asked[9].question.why,
            "m = правая часть последнего уравнения, делённая на коэффициент при m: "
            "(-11,19913) / (13,3629).");
  for (const Asked& a : asked) {
    // Each question carries the mode it was asked in, since the answer is judged by the question's
    // mode and digits.
    EXPECT_EQ(a.question.mode, solver::Mode::Approximate(5));
    EXPECT_EQ(a.question.rowNumber, a.state == PivotSearch);
  }
}

TEST(SelfCheckQuestions, ExactModeAsksAFractionAndEveryCellOnce) {
  testkit::LessonDriver session;
  session.type({{"1", "2", "-1", "3"}, {"2", "-1", "3", "1"}, {"3", "1", "1", "4"}});
  session.setExact(true);
  const std::vector<Asked> asked = PlayAsking(session);
  using enum StateCode;
  // Stops the test if the order differs, because the checks below index the list up to entry 5.
  ASSERT_EQ(States(asked),
            (std::vector<StateCode>{PivotSearch, Coefficients, Announcement, PivotSearch,
                                    Coefficients, Announcement, Result}));
  // The first column holds 1, 2 and 3, so row 3 wins. After the exchange the second row still
  // begins with 2, which makes its coefficient -2/3.
  EXPECT_EQ(asked[0].question.expected, "3");
  EXPECT_EQ(asked[1].question.expected, "-2/3");
  // Exact mode has the pivot 3 as the divisor here, where the approximate sample shows 1.
  EXPECT_EQ(asked[1].question.why,
            "Коэффициент — это элемент, делённый на главный элемент, с обратным знаком: "
            "k[2] = -(2) / (3).");
  EXPECT_FALSE(asked[1].question.mode.approximate);
  // The two row operations' questions name two different cells.
  EXPECT_NE(asked[2].question.text, asked[5].question.text);
}

TEST(SelfCheckQuestions, EveryQuestionOfALongSolutionNamesADifferentCell) {
  testkit::LessonDriver session;
  session.type(testkit::DecimalSystem(6, 3));
  // A set drops repeats, so its size equals the number of questions just when no two of them name
  // the same cell.
  std::set<std::string> cells;
  int asked = 0;
  for (const Asked& a : PlayAsking(session)) {
    if (a.state != StateCode::Announcement) continue;
    ++asked;
    cells.insert(a.question.text);
  }
  // Six unknowns take five rounds of elimination. Fixing the count keeps the comparison of cells
  // from passing on a run that asked too little.
  EXPECT_EQ(asked, 5);
  EXPECT_EQ(cells.size(), 5u);
}

// A step that fails on the copy asks nothing and changes nothing; the click then runs the step,
// whose failure is seen once, and the next click runs the next step.
TEST(SelfCheckQuestions, AStepThatFailsOnTheCopyAsksNothingAndFailsOnce) {
  testkit::LessonDriver session;
  // The first column is all zeros, so even its largest element is 0 and the coefficient step has
  // to divide by it.
  session.type({{"0", "1", "1"}, {"0", "2", "2"}});
  session.setExact(true);
  session.lesson.setSelfCheck(true);
  session.start();
  session.next();  // the row exchange: no question, nothing to fail
  ASSERT_EQ(session.lesson.state().State, StateCode::Coefficients);
  // Copies of the rows and the log from before the question, to show that trying the step out
  // leaves the real board alone.
  const std::vector<std::string> row0 = session.board().row(0);
  const std::vector<std::string> row1 = session.board().row(1);
  const std::vector<std::string> log = session.lesson.board().log.lines();
  EXPECT_EQ(session.lesson.question(), std::nullopt);
  EXPECT_EQ(session.board().row(0), row0);
  EXPECT_EQ(session.board().row(1), row1);
  EXPECT_EQ(session.lesson.board().log.lines(), log);
  session.next();
  // Comparing the whole list shows two things: the click did report the failure, and the earlier
  // attempt made for the question did not add one of its own.
  EXPECT_EQ(session.failures, std::vector<std::string>{"Division by zero."});
  // The lesson moves on even though the step failed, so the next click meets the row operations
  // and not the same division again.
  EXPECT_EQ(session.lesson.state().State, StateCode::Announcement);
  // The row operations, left without coefficients, fail with their own message, once.
  session.next();
  EXPECT_EQ(session.failures,
            (std::vector<std::string>{"Division by zero.", "'' is not a valid integer value."}));
}

TEST(SelfCheckQuestions, StepsWithNothingToWorkOutAskNothing) {
  testkit::LessonDriver session;
  session.start();
  // The checker is asked directly with the lesson's board and state, so the result does not hang
  // on the lesson's self-check setting, which this test never turns on.
  lesson::Checker checker;
  ASSERT_EQ(session.lesson.state().State, StateCode::RowExchange);
  EXPECT_EQ(checker.ask(session.lesson.board(), session.lesson.state()), std::nullopt);
  session.next();
  // The sample runs in approximate mode, where dividing the pivot row is a step of its own between
  // the exchange and the coefficients.
  ASSERT_EQ(session.lesson.state().State, StateCode::Division);
  EXPECT_EQ(checker.ask(session.lesson.board(), session.lesson.state()), std::nullopt);
}

}  // namespace
