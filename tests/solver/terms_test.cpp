// The terms of a sum: the log's equation lines, the handout's equations, the general solution.

#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "solver/terms.h"

namespace {

// The sign comes only from a leading minus, which is cut off and written as a dash: "-1,5" gives "
// — 1,5x". The rest of the text is kept as typed, so "+3" gives " + +3y" and "3/-4" still counts
// as positive. A coefficient of 1 or -1 leaves just the letter, and zero gives an empty term.
TEST(TermToStr, WritesTermsAndRejectsTextsThatAreNoNumbers) {
  struct Case {
    const char* text;
    // Zero-based index into the letters x, y, z, m, n, o, p, q, r, s: 3 gives m and 9 gives s.
    int column;
    // Chooses how the text is read, and so which message a bad one gets: "1,5" is a number when
    // true but fails as an integer when false.
    bool approximate;
    bool first;
    const char* term;  // nullptr: fails with message
    const char* message;
  };
  const Case cases[] = {
      {"2", 0, true, false, " + 2x", nullptr},
      {"-1", 1, true, false, " \u2014 y", nullptr},
      {"0", 2, true, false, "", nullptr},
      {"1", 3, true, false, " + m", nullptr},
      {"-1,5", 0, true, false, " \u2014 1,5x", nullptr},
      {"10", 9, true, false, " + 10s", nullptr},
      {"+3", 1, true, false, " + +3y", nullptr},
      {"-1/2", 0, false, false, " \u2014 1/2x", nullptr},
      {"3/-4", 2, false, false, " + 3/-4z", nullptr},
      {"-3/4", 0, false, false, " \u2014 3/4x", nullptr},
      // The first term of a line: no sign when positive, the log's dash with its blanks when not.
      {"2", 0, true, true, "2x", nullptr},
      {"1", 1, true, true, "y", nullptr},
      {"-1", 0, true, true, " \u2014 x", nullptr},
      {"-0,5", 0, true, true, " \u2014 0,5x", nullptr},
      {"0", 0, true, true, "", nullptr},
      {"", 0, true, false, nullptr, "'' is not a valid floating point value"},
      {"abc", 0, true, false, nullptr, "'abc' is not a valid floating point value"},
      {"", 0, false, false, nullptr, "'' is not a valid integer value"},
      {"abc", 0, false, false, nullptr, "'abc' is not a valid integer value"},
      {"1,5", 0, false, false, nullptr, "'1,5' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A zero coefficient expects "", which is a non-null pointer, so those rows are compared here
    // and don't fall into the failure branch.
    if (c.term) {
      EXPECT_EQ(solver::TermToStr(c.text, c.column, c.approximate, c.first), c.term);
    } else {
      try {
        solver::TermToStr(c.text, c.column, c.approximate, c.first);
        ADD_FAILURE() << "no failure";
      } catch (const std::exception& e) {
        // Compares the characters, where EXPECT_EQ on two C strings would compare addresses.
        EXPECT_STREQ(e.what(), c.message);
      }
    }
  }
}

// The other places that write sums: the handout's equations and the general solution.
TEST(Term, WritesEachNotationsSignsAndProducts) {
  struct Case {
    const char* text;
    bool first;
    // Both notations use the minus sign U+2212, without blanks in a first term; only kProductTerms
    // puts a dot between coefficient and name.
    const solver::TermNotation* notation;
    const char* term;
  };
  const Case cases[] = {
      {"2", false, &solver::kFormulaTerms, " + 2x\u2081"},
      {"2", true, &solver::kFormulaTerms, "2x\u2081"},
      {"-1", false, &solver::kFormulaTerms, " \u2212 x\u2081"},
      {"-1", true, &solver::kFormulaTerms, "\u2212x\u2081"},
      {"-3/4", true, &solver::kFormulaTerms, "\u22123/4x\u2081"},
      {"3/-4", false, &solver::kFormulaTerms, " + 3/-4x\u2081"},
      {"(пусто)", true, &solver::kFormulaTerms, "(пусто)x\u2081"},
      {"0", true, &solver::kFormulaTerms, ""},
      {"1", false, &solver::kProductTerms, " + x\u2081"},
      {"-1", true, &solver::kProductTerms, "\u2212x\u2081"},
      {"0,25", false, &solver::kProductTerms, " + 0,25\u00b7x\u2081"},
      {"-1/3", false, &solver::kProductTerms, " \u2212 1/3\u00b7x\u2081"},
      {"-1/3", true, &solver::kProductTerms, "\u22121/3\u00b7x\u2081"},
      {"0", false, &solver::kProductTerms, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.first ? " first" : ""));
    // The name arrives ready-made, not as a column, and the text needn't be a number: "(пусто)"
    // passes through unchanged.
    EXPECT_EQ(solver::Term(c.text, "x\u2081", c.first, *c.notation), c.term);
  }
}

}  // namespace
