// The handout of a solution played on the in-memory board: the golden pages, the row operations
// as formulas, the aligned text matrix and typed markup that stays text.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "lesson/handout.h"
#include "testing/handout_input.h"
#include "testing/scenarios.h"

namespace {

struct GoldenCase {
  const char* file;
  bool exact;
  bool html;
};

class GoldenHandoutTest : public ::testing::TestWithParam<GoldenCase> {};

// Whole solutions of the sample, read once by eye and kept: any change of the page or the text
// shows up here first.
TEST_P(GoldenHandoutTest, SampleSolution) {
  const GoldenCase& c = GetParam();
  const lesson::HandoutInput input = testkit::PlayForHandout(testkit::SampleSystem(), c.exact, 5);
  const std::string made = c.html ? lesson::HandoutHtml(input) : lesson::HandoutText(input);
  EXPECT_EQ(made, testkit::ExpectedHandout(c.file, made)) << testkit::GoldenHandoutPath(c.file);
}

INSTANTIATE_TEST_SUITE_P(Handout, GoldenHandoutTest,
                         ::testing::Values(GoldenCase{"sample-approximate-5.html", false, true},
                                           GoldenCase{"sample-approximate-5.txt", false, false},
                                           GoldenCase{"sample-exact.html", true, true},
                                           GoldenCase{"sample-exact.txt", true, false}),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           for (char& ch : name)
                             if (ch == '-' || ch == '.') ch = '_';
                           return name;
                         });

// Every kind of row operation, read from the solver's variables around its click, with the
// operands as the cells held them.
TEST(HandoutOperations, FormulasOfEachKind) {
  struct Case {
    const char* what;
    testkit::Rows system;
    bool exact;
    const char* formula;
  };
  const Case cases[] = {
      {"division by the pivot", testkit::SampleSystem(), false, "R₁ ← R₁ / 35,8"},
      {"elimination with a negative coefficient", testkit::SampleSystem(), false,
       "R₂ ← R₂ + (−27,1)·R₁"},
      {"the last row of the first column", testkit::SampleSystem(), false, "R₄ ← R₄ + (−6,3)·R₁"},
      {"exchange in the second column", testkit::SampleSystem(), false, "R₂ ↔ R₄"},
      {"exact fraction coefficient", testkit::SampleSystem(), true, "R₂ ← R₂ + (−271/358)·R₁"},
      {"division by a negative pivot",
       {{"-4", "2", "8", "-2"}, {"1", "1", "1", "3"}, {"2", "0", "1", "3"}},
       false,
       "R₁ ← R₁ / (−4)"},
      {"positive coefficient",
       {{"-4", "2", "8", "-2"}, {"1", "1", "1", "3"}, {"2", "0", "1", "3"}},
       true,
       "R₂ ← R₂ + (1/4)·R₁"},
      {"exchange of the first rows", {{"1", "1", "3"}, {"2", "-1", "0"}}, false, "R₁ ↔ R₂"},
  };
  for (const Case& c : cases) {
    const std::string text = lesson::HandoutText(testkit::PlayForHandout(c.system, c.exact, 5));
    EXPECT_NE(text.find(std::string("  ") + c.formula + "\n"), std::string::npos) << c.what << "\n"
                                                                                  << text;
    const std::string html = lesson::HandoutHtml(testkit::PlayForHandout(c.system, c.exact, 5));
    EXPECT_NE(html.find(std::string("<li>") + c.formula + "</li>"), std::string::npos) << c.what;
  }
}

// A row already in place is not exchanged, and a zero coefficient clears nothing: neither gets
// a formula. The sample's first column has its pivot in row 1.
TEST(HandoutOperations, NoFormulaForWhatDidNotHappen) {
  const std::string text =
      lesson::HandoutText(testkit::PlayForHandout(testkit::SampleSystem(), false, 5));
  EXPECT_EQ(text.find("R₁ ↔ R₁"), std::string::npos);
  const std::string zeros =
      lesson::HandoutText(testkit::PlayForHandout({{"2", "1", "3"}, {"0", "3", "4"}}, false, 5));
  EXPECT_EQ(zeros.find("R₂ ← R₂"), std::string::npos) << zeros;
}

// The text matrix: columns aligned on the last character by display width (subscripts and the
// minus of a cell are one column each), the highlighted cells in brackets.
TEST(HandoutText, MatrixColumnsAlignedAndHighlightBracketed) {
  const std::string text =
      lesson::HandoutText(testkit::PlayForHandout(testkit::SampleSystem(), false, 5, 1));
  EXPECT_NE(text.find("Матрица после шага 1 (в скобках [ ] выделенные клетки):\n"
                      "        x₁     x₂      x₃      x₄      b\n"
                      "  R₁ [35,8]   2,1   -34,5   -11,8    0,5\n"
                      "  R₂ [27,1]  -7,5    11,7   -23,5   12,8\n"
                      "  R₃ [11,7]   1,8     6,5     7,1    1,7\n"
                      "  R₄  [6,3]    10     7,1     3,4   20,8\n"
                      "Выделен столбец x₁, строки R₁–R₄.\n"),
            std::string::npos)
      << text;
}

// The coefficients stand beside their rows in the step that found them, all of them, also
// beyond the three the window has labels for.
TEST(HandoutText, CoefficientsBesideTheirRows) {
  const testkit::Rows ten = testkit::DecimalSystem(10, 3);
  const lesson::HandoutInput input = testkit::PlayForHandout(ten, true, 5, 3);
  ASSERT_EQ(input.clicks.back().before.State, solver::StateCode::Coefficients);
  const std::string html = lesson::HandoutHtml(input);
  const std::string lastTable = html.substr(html.rfind("<table"));
  for (int row = 1; row < 10; ++row) {
    const std::string k = input.clicks.back().after.Coef[static_cast<std::size_t>(row)];
    ASSERT_FALSE(k.empty());
    EXPECT_NE(lastTable.find("<td class=\"k\">" + k + "</td></tr>"), std::string::npos) << k;
  }
  EXPECT_NE(lastTable.find("<th scope=\"col\">k</th>"), std::string::npos);
}

// The end of a solution: the triangular system over x₁…xₙ with real minus signs and the values.
TEST(HandoutText, ResultAndValues) {
  const std::string text =
      lesson::HandoutText(testkit::PlayForHandout(testkit::SampleSystem(), false, 5));
  EXPECT_NE(text.find("Система после прямого хода:\n"
                      "  x₁ + 0,05866x₂ − 0,96369x₃ − 0,32961x₄ = 0,01397\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Решение:\n"
                      "  x₁ = 0,08418\n"
                      "  x₂ = 1,97146\n"
                      "  x₃ = 0,47951\n"
                      "  x₄ = −0,83808\n"),
            std::string::npos)
      << text;
}

// A solution stopped part way has no result yet, and a failed click shows its message.
TEST(HandoutText, FailedClickAndNoResultYet) {
  const std::string text =
      lesson::HandoutText(testkit::PlayForHandout({{"0", "1", "1"}, {"0", "2", "2"}}, false, 5, 3));
  EXPECT_NE(text.find("Ошибка: Invalid floating point operation.\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Результат"), std::string::npos);
}

// The mode names its digits with the noun the number asks for after «до».
TEST(HandoutText, ModeCountsItsDigits) {
  const struct {
    int digits;
    const char* mode;
  } cases[] = {{1, "округление до 1 знака после запятой."},
               {3, "округление до 3 знаков после запятой."},
               {5, "округление до 5 знаков после запятой."}};
  for (const auto& c : cases) {
    lesson::HandoutInput input;
    input.system = {{"1", "2", "3"}, {"4", "5", "6"}};
    input.mode = {true, c.digits};
    EXPECT_NE(lesson::HandoutText(input).find(c.mode), std::string::npos) << c.mode;
  }
}

// What the user typed is shown as typed and never becomes markup: the only elements of the page
// are the page's own, and each typed text appears escaped.
TEST(HandoutHtml, TypedMarkupStaysText) {
  const testkit::Rows typed = {{"<b>x</b>", "&amp;", "\"q\""},
                               {"<script>alert(1)</script>", "'", "-1"}};
  for (const bool exact : {false, true}) {
    const lesson::HandoutInput input = testkit::PlayForHandout(typed, exact, 5);
    const std::string html = lesson::HandoutHtml(input);
    for (const char* shown : {"&lt;b&gt;x&lt;/b&gt;x₁", "&amp;amp;x₂", "&quot;q&quot;",
                              "&lt;script&gt;alert(1)&lt;/script&gt;x₁", "&#39;x₂"})
      EXPECT_NE(html.find(shown), std::string::npos) << shown;
    const std::set<std::string> own = {
        "!DOCTYPE", "html",  "head", "meta", "title", "style", "body",    "h1",       "h2",
        "section",  "p",     "pre",  "ul",   "li",    "table", "caption", "colgroup", "col",
        "thead",    "tbody", "tr",   "th",   "td",    "mark",  "wbr",     "div"};
    const std::regex tag("<(!?[A-Za-z][A-Za-z0-9]*)");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), tag);
         it != std::sregex_iterator(); ++it)
      EXPECT_TRUE(own.count((*it)[1].str())) << "element <" << (*it)[1].str() << "> in the page";
    const std::string text = lesson::HandoutText(input);
    EXPECT_NE(text.find("<b>x</b>x₁ + &amp;x₂ = \"q\""), std::string::npos) << text;
  }
}

TEST(HandoutHtml, EscapesEveryMarkupCharacter) {
  EXPECT_EQ(lesson::HtmlEscaped("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&#39;");
  EXPECT_EQ(lesson::HtmlEscaped("35,8 → −1"), "35,8 → −1");
}

}  // namespace
