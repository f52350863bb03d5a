// A lesson in a link: the fragments a teacher's page writes and what they open, the fragments a
// hand or a cut copy spoils and the message each gets, and the lesson left as it was by those.

#include "lesson/link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/error_of.h"
#include "testing/lesson_driver.h"

namespace {

using lesson::LinkContent;
using lesson::ReadLink;
using lesson::SystemRows;
using lesson::WriteLink;
using testkit::ErrorOf;

// Each row holds the coefficients of one equation and then its right side, so three rows of four
// cells fit n = 3 and m = 3. kThreeRows is the same system as a link writes it; change the two
// together.
const SystemRows kThree = {{"2", "1", "-1", "8"}, {"-3", "-1", "2", "-11"}, {"-2", "1", "2", "-3"}};
constexpr char kThreeRows[] = "row=2;1;-1;8&row=-3;-1;2;-11&row=-2;1;2;-3";

// n is the number of unknowns and m the number of equations: optionsOf(3, 1, …) below goes with
// one row of four cells. The lowest-terms option keeps the default of lesson::Options, which the
// expected fragments without "lowest" rely on; withLowestTerms turns it on.
lesson::Options optionsOf(int n, int m, bool any, bool approximate, int digits, bool selfCheck) {
  lesson::Options options;
  options.n = n;
  options.m = m;
  options.anySystem = any;
  options.approximate = approximate;
  options.digits = digits;
  options.selfCheck = selfCheck;
  return options;
}

// Works on its own copy, so it can wrap a call of optionsOf in a table row and leave the other
// cases as they are.
lesson::Options withLowestTerms(lesson::Options options) {
  options.lowestTerms = true;
  return options;
}

// Compares field by field, so a failure names the option that differs. A new option needs its line
// here too, or the round trips below would pass while the link loses it.
void expectSameOptions(const lesson::Options& got, const lesson::Options& expected) {
  EXPECT_EQ(got.n, expected.n);
  EXPECT_EQ(got.m, expected.m);
  EXPECT_EQ(got.anySystem, expected.anySystem);
  EXPECT_EQ(got.approximate, expected.approximate);
  EXPECT_EQ(got.digits, expected.digits);
  EXPECT_EQ(got.selfCheck, expected.selfCheck);
  EXPECT_EQ(got.lowestTerms, expected.lowestTerms);
}

// One case used in both directions: options and rows must give the fragment, and that fragment
// must give the same options and rows back.
struct Written {
  const char* name;
  lesson::Options options;
  SystemRows rows;
  std::string fragment;
};

class WrittenLinks : public ::testing::TestWithParam<Written> {};

// What the page puts after "#", and that it opens the same options and cells again.
TEST_P(WrittenLinks, AreTheseFragmentsAndOpenAgain) {
  // ErrorOf gives an empty string when the call raised no error. The asserts stop a case whose
  // link could not be written or read, so the later checks do not compare empty leftovers.
  const Written& w = GetParam();
  std::string fragment;
  ASSERT_EQ(ErrorOf([&] { fragment = WriteLink(w.options, w.rows); }), "");
  EXPECT_EQ(fragment, w.fragment);
  LinkContent content;
  // WriteLink returns the text without "#", and the test puts it in front as an address has it. It
  // reads back what was really written, not w.fragment, so the round trip is judged even when the
  // spelling check above has failed.
  ASSERT_EQ(ErrorOf([&] { content = ReadLink("#" + fragment); }), "");
  EXPECT_EQ(content.task, "gauss");
  expectSameOptions(content.options, w.options);
  EXPECT_EQ(content.rows, w.rows);
}

// The writer has one fixed order: version, task, digits, flags, rows. A flag stands in the link
// when it departs from the opening options, so "exact" appears when approximate is false, and
// "any" when anySystem is true. The digits are written even at their opening value 5. The counts n
// and m have no part of their own: the reader takes them from the rows, as two rows of three cells
// give n = 2 and m = 2.
INSTANTIATE_TEST_SUITE_P(
    Link, WrittenLinks,
    ::testing::Values(
        Written{"OpeningOptions", optionsOf(3, 3, false, true, 5, false), kThree,
                std::string("v=1&task=gauss&digits=5&") + kThreeRows},
        Written{"EveryOption", withLowestTerms(optionsOf(3, 3, true, false, 8, true)), kThree,
                std::string("v=1&task=gauss&digits=8&exact&lowest&any&selfcheck&") + kThreeRows},
        // Lowest terms are kept with approximate mode too, which ignores them.
        Written{"LowestTermsApproximate", withLowestTerms(optionsOf(3, 3, false, true, 5, false)),
                kThree, std::string("v=1&task=gauss&digits=5&lowest&") + kThreeRows},
        // Commas, fractions, exponents and signs stay as typed; what separates the link's parts,
        // blanks and letters outside ASCII are written byte by byte.
        Written{"CellsAsTyped",
                optionsOf(3, 1, true, true, 3, false),
                {{"-0,5", "1/3", "+2e-3;x&y=%# z", "\xD1\x85"}},  // "х", Cyrillic
                "v=1&task=gauss&digits=3&any&row=-0,5;1/3;+2e-3%3Bx%26y%3D%25%23%20z;%D1%85"},
        Written{"EmptyCells",
                optionsOf(2, 2, false, true, 5, false),
                {{"", "", ""}, {"1", "", "3"}},
                "v=1&task=gauss&digits=5&row=;;&row=1;;3"}),
    [](const auto& info) { return info.param.name; });

// A case for reading alone: these fragments are spelled otherwise than WriteLink would spell them,
// so writing the result back would not give the same text.
struct Read {
  const char* name;
  std::string fragment;
  lesson::Options options;
  SystemRows rows;
};

class ReadLinks : public ::testing::TestWithParam<Read> {};

// Links written by hand or passed through a browser: what they open.
TEST_P(ReadLinks, OpenTheseOptionsAndCells) {
  const Read& r = GetParam();
  LinkContent content;
  // The options are compared with n and m included, which the reader has to derive from the rows.
  ASSERT_EQ(ErrorOf([&] { content = ReadLink(r.fragment); }), "");
  expectSameOptions(content.options, r.options);
  EXPECT_EQ(content.rows, r.rows);
}

// In TypedAsKeys the last digit after each three-byte code is the cell's own: "%E2%88%922" is the
// encoded minus followed by 2, and opens as "-2". Codes are read in either letter case, and "1.5"
// becomes "1,5". LeftByTheBrowser has one equation in two unknowns, so it needs "any" to be
// accepted.
INSTANTIATE_TEST_SUITE_P(Link, ReadLinks,
                         ::testing::Values(
                             // Only the version and the rows: the lesson's opening options.
                             Read{"RowsAlone",
                                  "v=1&row=1;2;3&row=4;5;6",
                                  optionsOf(2, 2, false, true, 5, false),
                                  {{"1", "2", "3"}, {"4", "5", "6"}}},
                             // Any order, no "#", an "&" too many, lower-case codes.
                             Read{"AnyOrder",
                                  "v=1&&row=1;2;3&exact&row=4;5;6&digits=2&task=gauss&",
                                  optionsOf(2, 2, false, false, 2, false),
                                  {{"1", "2", "3"}, {"4", "5", "6"}}},
                             // A cell as the key filter takes it: "." and a handout's minus sign.
                             Read{"TypedAsKeys",
                                  "#v=1&row=1.5;%E2%88%922;%e2%80%933&row=4;5;6",
                                  optionsOf(2, 2, false, true, 5, false),
                                  {{"1,5", "-2", "-3"}, {"4", "5", "6"}}},
                             // What a browser leaves unencoded after "#" comes as it is.
                             Read{"LeftByTheBrowser",
                                  "#v=1&any&row=[1];{2}|^3;'4'",
                                  optionsOf(2, 1, true, true, 5, false),
                                  {{"[1]", "{2}|^3", "'4'"}}}),
                         [](const auto& info) { return info.param.name; });

// The message is the whole text, compared exactly, so a change of wording in the reader has to be
// made here as well.
struct Bad {
  const char* name;
  std::string fragment;
  std::string message;
};

class BadLinks : public ::testing::TestWithParam<Bad> {};

// A fragment that opens without an error fails here too, since ErrorOf then gives an empty string
// and none of the cases expects one.
TEST_P(BadLinks, AreRefusedWithThisMessage) {
  const Bad& bad = GetParam();
  EXPECT_EQ(ErrorOf([&] { ReadLink(bad.fragment); }), bad.message);
}

// Builds a valid fragment of exactly the given length by filling up the last cell with sevens: the
// head has 16 characters, so 8192 asks for 8176 digits. The length must be at least 16, or the
// unsigned subtraction wraps round. "any" is there because one equation in two unknowns is not a
// square system.
std::string longest(std::size_t chars) {
  const std::string head = "v=1&any&row=1;2;";
  return head + std::string(chars - head.size(), '7');
}

// Several cases hold more than one fault and so fix which is told first. VersionNotFirst has a
// "v=1", but not at the start; Twice has no rows either, yet the repeated part is named. Rows and
// columns in messages count from 1 and follow the "row" parts, not the position in the text.
// OneUnknown has two cells, one coefficient and the right side, hence the count 1. ElevenEquations
// sets "any" so that the system need not be square and its number of equations is what breaks the
// range.
INSTANTIATE_TEST_SUITE_P(
    Link, BadLinks,
    ::testing::Values(
        Bad{"TooLong", "#" + longest(lesson::kMaxLinkChars + 1),
            "Ссылка не открыта. В ней больше 8192 знаков после «#»"},
        Bad{"NotALesson", "#top",
            "Ссылка не открыта. Она не на систему: после «#» должно идти «v=1», а идёт «top»"},
        Bad{"Empty", "#", "Ссылка не открыта. Она не на систему: после «#» должно идти «v=1»"},
        Bad{"VersionNotFirst", "row=1;2;3&v=1",
            "Ссылка не открыта. Она не на систему: после «#» должно идти «v=1», а идёт "
            "«row=1;2;3»"},
        Bad{"NewerVersion", "v=2&row=1;2;3",
            "Ссылка не открыта. Её вид «v=2» эта страница не знает: она читает ссылки вида "
            "«v=1»"},
        Bad{"UnknownKey", "v=1&size=3&row=1;2;3",
            "Ссылка не открыта. Непонятная часть «size=3»: страница знает v, task, digits, exact, "
            "lowest, any, selfcheck и row"},
        Bad{"LowestValue", "v=1&lowest=1&row=1;2;3",
            "Ссылка не открыта. У части «lowest» не бывает значения: «lowest=1»"},
        Bad{"LowestTwice", "v=1&lowest&exact&lowest&row=1;2;3",
            "Ссылка не открыта. Часть «lowest» в ней дважды"},
        Bad{"Twice", "v=1&digits=3&digits=4", "Ссылка не открыта. Часть «digits» в ней дважды"},
        Bad{"VersionTwice", "v=1&v=1", "Ссылка не открыта. Часть «v» в ней дважды"},
        Bad{"NoValue", "v=1&digits&row=1;2;3",
            "Ссылка не открыта. У части «digits» нет значения: нужно «digits=…»"},
        Bad{"RowNoValue", "v=1&row",
            "Ссылка не открыта. У части «row» нет значения: нужно «row=…»"},
        Bad{"FlagValue", "v=1&exact=1",
            "Ссылка не открыта. У части «exact» не бывает значения: «exact=1»"},
        Bad{"UnknownTask", "v=1&task=lu&row=1;2;3",
            "Ссылка не открыта. Задачи «lu» эта страница не знает: есть только «gauss» (метод "
            "Гаусса)"},
        Bad{"DigitsOutOfRange", "v=1&digits=9&row=1;2;3",
            "Ссылка не открыта. Неверное число знаков после запятой «9»: нужно целое число от 1 "
            "до 8"},
        Bad{"DigitsNoNumber", "v=1&digits=-1&row=1;2;3",
            "Ссылка не открыта. Неверное число знаков после запятой «-1»: нужно целое число от 1 "
            "до 8"},
        Bad{"NoRows", "v=1&digits=3",
            "Ссылка не открыта. В ней нет системы: нужна часть «row=…» "
            "на каждое уравнение"},
        Bad{"BadCode", "v=1&row=1;2%4G;3&row=4;5;6",
            "Ссылка не открыта. Неверный код «%4G»: после «%» нужны две шестнадцатеричные цифры"},
        Bad{"CodeCutShort", "v=1&row=1;2;3&row=4;5;6%2",
            "Ссылка не открыта. Неверный код «%2»: после «%» нужны две шестнадцатеричные цифры"},
        Bad{"NotUtf8", "v=1&row=1;2;3&row=4;5;%C3%28",
            "Ссылка не открыта. Строка 2, столбец 3: текст не в кодировке UTF-8"},
        Bad{"Tab", "v=1&row=1;2%093;3&row=4;5;6",
            "Ссылка не открыта. Строка 1, столбец 2: управляющий символ с кодом 9"},
        Bad{"Nul", "v=1&row=1;2;3&row=%00;5;6",
            "Ссылка не открыта. Строка 2, столбец 1: управляющий символ с кодом 0"},
        // The counts, checked as the lesson checks a typed system, with its messages: a link cut
        // short loses its last equations or its last cells.
        Bad{"CutShortSquare", "v=1&row=1;2;3;4&row=5;6;7;8",
            "Ссылка не открыта. Уравнений должно быть столько же, сколько неизвестных: 2 "
            "уравнения при 3 неизвестных"},
        Bad{"CutShortRow", "v=1&row=1;2;3&row=4;5",
            "Ссылка не открыта. Во всех уравнениях должно быть поровну ячеек"},
        Bad{"OneUnknown", "v=1&any&row=1;2",
            "Ссылка не открыта. Неверное число переменных «1»: нужно целое число от 2 до 10"},
        Bad{"ElevenEquations",
            "v=1&any&row=1;2;3&row=1;2;3&row=1;2;3&row=1;2;3&row=1;2;3&row=1;2;3&row=1;2;3&row=1;"
            "2;3&row=1;2;3&row=1;2;3&row=1;2;3",
            "Ссылка не открыта. Неверное число уравнений «11»: нужно целое число от 1 до 10"}),
    [](const auto& info) { return info.param.name; });

// Checks the bound from both sides of the link: reading accepts exactly kMaxLinkChars, and TooLong
// above refuses one more; writing refuses a system that would pass it, so the page does not hand
// out a link it could not open.
TEST(Link, TheLongestFragmentOpensAndOneMoreCharacterDoesNot) {
  EXPECT_EQ(ErrorOf([&] { ReadLink(longest(lesson::kMaxLinkChars)); }), "");
  // The last cell alone fills the whole bound, so the fragment is too long whatever the parts
  // before it take.
  const SystemRows rows = {{"1", "2", std::string(lesson::kMaxLinkChars, '3')}};
  const std::string written =
      ErrorOf([&] { WriteLink(optionsOf(2, 1, true, true, 5, false), rows); });
  // Writing has its own message: there is no link yet to call unopened, and the user is pointed to
  // a file instead.
  EXPECT_EQ(written,
            "Система не поместится в ссылку: в ссылке было бы больше 8192 знаков. Сохраните "
            "систему в файл");
}

// The writer refuses the same character that the Tab case above has the reader refuse. The counts
// fit the options, so the tab in row 2, column 2 is the one thing wrong.
TEST(Link, ACellThatALinkCannotCarryIsNotWritten) {
  EXPECT_EQ(
      ErrorOf([&] {
        WriteLink(optionsOf(2, 2, false, true, 5, false), {{"1", "2", "3"}, {"4", "5\t", "6"}});
      }),
      "Строка 2, столбец 2: управляющий символ с кодом 9 — такую ячейку нельзя записать в "
      "ссылку");
}

// Ten equations of eleven cells, each a number of twenty characters: the longest link of a
// system a lesson has, far inside the bound.
TEST(Link, TenEquationsOfLongNumbersFit) {
  // The inner loop runs to 10 inclusive: ten coefficients and the right side.
  SystemRows rows(10);
  for (auto& row : rows)
    for (int c = 0; c <= 10; ++c) row.push_back("-1234567890,12345678");
  std::string fragment;
  ASSERT_EQ(ErrorOf([&] { fragment = WriteLink(optionsOf(10, 10, true, false, 8, true), rows); }),
            "");
  // The parts before the rows take 43 characters. Each row adds "&row=" (5), eleven cells of 20
  // (220) and ten separators, 235 in all, and 43 + 10 · 235 = 2393.
  EXPECT_EQ(fragment.size(), 2393U);
}

// The lesson opens a link whole or not at all.
class LessonLink : public ::testing::Test {
 protected:
  // Declared before the reference below, which is bound to its lesson: members are initialised in
  // the order they are declared.
  testkit::LessonDriver session;
  lesson::Lesson& lesson = session.lesson;
};

// The fragment is spelled in the writer's own order, so the link the lesson gives back can be
// compared with it as text.
TEST_F(LessonLink, OpensTheOptionsAndTheSystemAndWritesThemBack) {
  const std::string fragment =
      std::string("v=1&task=gauss&digits=3&exact&lowest&any&selfcheck&row=1;2;3;4&row=5;6;7;8");
  // attempt gives no value when the action succeeds and the message for the user when it fails.
  ASSERT_EQ(lesson.attempt([&] { lesson.openLink("#" + fragment); }), std::nullopt);
  const lesson::View view = lesson.view();
  // Two rows of four cells: three unknowns, two equations, allowed by "any".
  expectSameOptions(view.options, withLowestTerms(optionsOf(3, 2, true, false, 3, true)));
  EXPECT_EQ(view.typed, (SystemRows{{"1", "2", "3", "4"}, {"5", "6", "7", "8"}}));
  EXPECT_EQ(view.news, std::vector<std::string>{"Открыта система из ссылки: 2 уравнения"});
  EXPECT_EQ(lesson.link(), fragment);

  // Another lesson, as another browser opens the copied link: the same input.
  testkit::LessonDriver other;
  // The second lesson starts from its own opening options, so what agrees afterwards has come
  // through the link.
  ASSERT_EQ(other.lesson.attempt([&] { other.lesson.openLink(lesson.link()); }), std::nullopt);
  expectSameOptions(other.lesson.view().options, view.options);
  EXPECT_EQ(other.lesson.view().typed, view.typed);
}

TEST_F(LessonLink, ABadLinkLeavesEverythingAsItWas) {
  // Moves the digits away from the opening value 5, so the comparison would also notice a failed
  // link that put the options back to their start.
  session.setDigits(7);
  const lesson::View before = lesson.view();
  const std::string link = lesson.link();
  // Every part but the last is good: the options it would set are not set.
  EXPECT_EQ(lesson.attempt([&] { lesson.openLink("#v=1&digits=2&exact&any&row=1;2;3&row=4;5"); }),
            "Ссылка не открыта. Во всех уравнениях должно быть поровну ячеек.");
  // Options, cells and link are each compared with the state before the call. The message above
  // ends with a full stop that ReadLink's own error, in CutShortRow, does not have.
  expectSameOptions(lesson.view().options, before.options);
  EXPECT_EQ(lesson.view().typed, before.typed);
  EXPECT_EQ(lesson.link(), link);
}

// The link itself is a good one, so the refusal comes from the running solution alone.
TEST_F(LessonLink, IsRefusedDuringASolution) {
  session.start();
  EXPECT_EQ(lesson.attempt([&] { lesson.openLink("#v=1&row=1;2;3&row=4;5;6"); }),
            "Систему из ссылки нельзя открыть во время решения: сначала нажмите «Отмена».");
  // The driver's system of four equations is still there; the link would have left two.
  EXPECT_EQ(lesson.view().typed.size(), 4U);
}

}  // namespace
