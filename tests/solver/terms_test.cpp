// The terms of an equation line.

#include <gtest/gtest.h>

#include <exception>

#include "solver/terms.h"

namespace {

TEST(TermToStr, WritesTermsAndRejectsTextsThatAreNoNumbers) {
  struct Case {
    const char* text;
    int column;
    bool approximate;
    const char* term;  // nullptr: fails with message
    const char* message;
  };
  const Case cases[] = {
      {"2", 0, true, " + 2x", nullptr},
      {"-1", 1, true, " \u2014 y", nullptr},
      {"0", 2, true, "", nullptr},
      {"1", 3, true, " + m", nullptr},
      {"-1,5", 0, true, " \u2014 1,5x", nullptr},
      {"10", 9, true, " + 10s", nullptr},
      {"+3", 1, true, " + +3y", nullptr},
      {"-1/2", 0, false, " \u2014 1/2x", nullptr},
      {"3/-4", 2, false, " + 3/-4z", nullptr},
      {"-3/4", 0, false, " \u2014 3/4x", nullptr},
      {"", 0, true, nullptr, "'' is not a valid floating point value"},
      {"abc", 0, true, nullptr, "'abc' is not a valid floating point value"},
      {"", 0, false, nullptr, "'' is not a valid integer value"},
      {"abc", 0, false, nullptr, "'abc' is not a valid integer value"},
      {"1,5", 0, false, nullptr, "'1,5' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.term) {
      EXPECT_EQ(solver::TermToStr(c.text, c.column, c.approximate), c.term);
    } else {
      try {
        solver::TermToStr(c.text, c.column, c.approximate);
        ADD_FAILURE() << "no failure";
      } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), c.message);
      }
    }
  }
}

}  // namespace
