// A class set on paper: the equations as a course writes them, every variant of the range in
// order with the key after them, the key in the lesson's approximate mode against the lesson
// itself, and what a set cannot have. How the page prints: class_set_render_test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lesson/class_set.h"
#include "lesson/handout.h"
#include "solver/terms.h"
#include "testing/error_of.h"
#include "testing/lesson_driver.h"

namespace {

std::string letterOf(int column) { return std::string(1, solver::VarLetters[column]); }

lesson::ClassSet setOf(int from, int to, int n, bool fractions, bool exchange,
                       std::optional<int> digits = {}) {
  lesson::ClassSet set;
  set.from = from;
  set.to = to;
  set.choice.n = n;
  set.choice.fractions = fractions;
  set.choice.exchange = exchange;
  set.digits = digits;
  return set;
}

TEST(ClassSet, EquationsAreWrittenAsACourseWritesThem) {
  struct Case {
    std::vector<std::string> row;
    const char* written;
  };
  const Case cases[] = {
      {{"2", "1", "-1", "8"}, "2x + y − z = 8"},
      {{"1", "-1", "0", "2", "-3,5"}, "x − y + 2m = −3,5"},
      {{"0", "0", "-1", "0"}, "−z = 0"},
      {{"-9", "0", "-12"}, "−9x = −12"},
      {{"0", "0", "0"}, "0 = 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(lesson::EquationText(c.row, letterOf), c.written);
  // A pinned variant on the page: its heading, then its system with the real minus sign.
  EXPECT_NE(lesson::ClassSetHtml(setOf(17, 17, 3, false, true))
                .find("<h2 id=\"v17\">Вариант 17</h2>\n<div class=\"system\">\n"
                      "<p class=\"equation\">3y − 6z = 57</p>\n"
                      "<p class=\"equation\">−3x + 9y + 8z = −23</p>\n"
                      "<p class=\"equation\">4x + 4y − 5z = 71</p>\n</div>"),
            std::string::npos);
}

// Every variant of the range in order, each with the equations of its own system, then the key,
// one line per variant equal to the list of answers; the key from a page of its own.
TEST(ClassSet, PageHoldsTheVariantsInOrderThenTheKey) {
  const lesson::ClassSet sets[] = {
      setOf(5, 5, 2, false, true),     setOf(1, 30, 2, true, false),
      setOf(1, 30, 4, false, true),    setOf(99999, 99999, 10, true, false),
      setOf(70, 99, 10, false, false), setOf(1, 30, 10, true, true),
  };
  for (const lesson::ClassSet& set : sets) {
    SCOPED_TRACE(std::to_string(set.from) + "-" + std::to_string(set.to) + " n " +
                 std::to_string(set.choice.n));
    const std::string page = lesson::ClassSetHtml(set);
    std::size_t at = 0;
    for (int number = set.from; number <= set.to; ++number) {
      lesson::VariantChoice choice = set.choice;
      choice.number = number;
      const lesson::Variant variant = lesson::MakeVariant(choice);
      at = page.find(">Вариант " + std::to_string(number) + "<", at);
      ASSERT_NE(at, std::string::npos) << number;
      for (const auto& row : variant.rows) {
        const std::string equation = lesson::EquationText(row, letterOf);
        EXPECT_EQ(equation.find('-'), std::string::npos) << equation;
        at = page.find("<p class=\"equation\">" + lesson::HtmlEscaped(equation) + "</p>", at);
        ASSERT_NE(at, std::string::npos) << number << ": " << equation;
      }
    }
    EXPECT_EQ(page.find(">Вариант ", at), std::string::npos) << "a variant beyond the range";
    at = page.find("<h2 id=\"key\">Ответы</h2>", at);
    ASSERT_NE(at, std::string::npos);
    for (int number = set.from; number <= set.to; ++number) {
      lesson::VariantChoice choice = set.choice;
      choice.number = number;
      at = page.find(
          "<p class=\"answer\">" + lesson::AnswerLine(number, lesson::MakeVariant(choice)) + "</p>",
          at);
      ASSERT_NE(at, std::string::npos) << number;
    }
    EXPECT_NE(page.find("section.key { break-before: page; }"), std::string::npos);
    EXPECT_NE(page.find("section.variant { break-inside: avoid;"), std::string::npos);
  }
}

// With digits the key holds what the lesson's log ends with in approximate mode, where a whole
// answer becomes 8,00015; where a pivot rounds to zero, the step that fails and its message.
TEST(ClassSet, KeyWithDigitsIsWhereTheLessonEnds) {
  struct Case {
    lesson::VariantChoice choice;
    int digits;
    const char* line;  // pinned; empty where only the lesson is the oracle
  };
  const Case cases[] = {
      {{1, 3, false, true}, 5, "1: x = 8,00015, y = 6,00007, z = -8,99991"},
      {{1465, 2, false, true},
       1,
       "1465: решение прерывается на шаге 6: Floating point division by zero."},
      {{17, 4, true, false}, 2, ""},
      {{99999, 10, true, true}, 8, ""},
      {{300, 10, false, false}, 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice.number);
    const lesson::Variant variant = lesson::MakeVariant(c.choice);
    const std::string key = lesson::KeyLine(c.choice.number, variant, c.digits);
    if (*c.line) {
      EXPECT_EQ(key, c.line);
    }

    testkit::LessonDriver driver;
    driver.handle([&] { driver.lesson.setVariables(c.choice.n); });
    driver.handle(
        [&] { driver.lesson.takeVariant(c.choice.number, c.choice.fractions, c.choice.exchange); });
    driver.setDigits(c.digits);
    driver.start();
    while (driver.running() && driver.failures.empty()) driver.next();
    if (!driver.failures.empty()) {
      std::string header;
      for (const std::string& line : driver.board().log)
        if (line.starts_with("= ")) header = line;
      EXPECT_EQ(key, std::to_string(c.choice.number) + ": решение прерывается на шаге " +
                         header.substr(2, header.size() - 4) + ": " + driver.failures.front());
      continue;
    }
    // The log names the values from the last unknown up: "z = -8,99991", …, "x = 8,00015".
    std::vector<std::string> values(static_cast<std::size_t>(c.choice.n));
    for (const std::string& line : driver.board().log)
      for (int j = 0; j < c.choice.n; ++j)
        if (line.starts_with(letterOf(j) + " = "))
          values[static_cast<std::size_t>(j)] = line.substr(4);
    EXPECT_EQ(key, lesson::AnswerLine(c.choice.number, values));
  }
}

TEST(ClassSet, RefusesWhatASetCannotHave) {
  struct Case {
    lesson::ClassSet set;
    const char* message;
  };
  const Case cases[] = {
      {setOf(0, 30, 4, false, true),
       "Неверный номер варианта «0»: нужно целое число от 1 до 99999"},
      {setOf(99990, 100000, 4, false, true),
       "Неверный номер варианта «100000»: нужно целое число от 1 до 99999"},
      {setOf(30, 1, 4, false, true),
       "Неверный диапазон вариантов «30–1»: первый номер больше последнего"},
      {setOf(1, 301, 4, false, true),
       "Неверный диапазон вариантов «1–301»: в комплекте не больше 300 вариантов"},
      {setOf(1, 30, 11, false, true),
       "Неверное число переменных «11»: нужно целое число от 2 до 10"},
      {setOf(1, 30, 4, false, true, 9),
       "Неверное число знаков после запятой «9»: нужно целое число от 1 до 8"},
      {setOf(1, 30, 4, false, true, 0),
       "Неверное число знаков после запятой «0»: нужно целое число от 1 до 8"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(testkit::ErrorOf([&] { lesson::ClassSetHtml(c.set); }), c.message);
  // The largest set is made.
  EXPECT_EQ(testkit::ErrorOf([] { lesson::ClassSetHtml(setOf(99700, 99999, 2, false, true)); }),
            "");
}

TEST(ClassSet, NamesAndNews) {
  EXPECT_EQ(lesson::ClassSetFileName(setOf(1, 30, 4, false, true)), "варианты-1-30");
  EXPECT_EQ(lesson::ClassSetSavedNews(setOf(1, 30, 4, false, true), "/tmp/a.html"),
            "Комплект вариантов 1–30 сохранён в файл /tmp/a.html");
  EXPECT_EQ(lesson::ClassSetSavedNews(setOf(17, 17, 4, false, true), "b.html"),
            "Комплект вариантов 17 сохранён в файл b.html");
}

}  // namespace
