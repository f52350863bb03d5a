#pragma once

// Numbered variants: a teacher hands out a number, every student gets a system of their own, and
// the same number with the same choices gives the same system on every computer. The draws come
// from our own splitmix64 stream and our own bounded draw, never from a standard library's
// distribution, whose output differs between implementations.

#include <gmpxx.h>

#include <string>
#include <vector>

#include "solver/mode.h"

namespace lesson {

inline constexpr int kFirstVariant = 1;
inline constexpr int kLastVariant = 99999;

// What the system must show; the defaults are those the dialog opens with.
struct VariantChoice {
  int number = 1;          // kFirstVariant..kLastVariant
  int n = 4;               // variables, 2..10
  bool fractions = false;  // answers simple fractions (denominator 2, 4 or 5), not whole numbers
  bool exchange = true;    // the first pivot search brings a lower row up, or finds row 1
};

// A variant as it is typed and as it comes out:
// - rows: n rows of n + 1 cell texts, integer coefficients within -9..9 and the right-hand side
//   last, as decimal text with a comma (at most two decimals);
// - answer: x1..xn, in lowest terms.
// Every variant has a unique solution; the largest magnitude of column 1 stands in one row only,
// row 1 without exchange and a lower row with it; and both modes (exact, and approximate with 2
// digits) run the whole solution without a failure and choose the same pivot row in every column.
struct Variant {
  std::vector<std::vector<std::string>> rows;
  std::vector<mpq_class> answer;
};

// The variant of a choice. Throws numbers::Error with the Russian message for a number or an n out
// of range.
Variant MakeVariant(const VariantChoice& choice);

// The pivot row (0-based) the solver chooses in each column 0..n-2 when it runs the typed rows
// from Start to the result in the given mode. Empty when
// the run would fail (a pivot or the last diagonal cell is zero): that is seen before the step
// that would divide by it, so the run stops there instead of failing.
std::vector<int> PivotRows(const std::vector<std::vector<std::string>>& rows, solver::Mode mode);

// An answer as the teacher reads it: "2", "-1/2".
std::string AnswerText(const mpq_class& value);

// The line of a variant for a list of answers, with the program's variable letters:
// "17: x = 2, y = -1/2, z = 3".
std::string AnswerLine(int number, const Variant& variant);
// The same line for the values as texts, x1..xn: "17: x = 2,99998, y = -0,5".
std::string AnswerLine(int number, const std::vector<std::string>& values);

// How the variant's solution in approximate mode with digits (1..8) ends, as the lesson runs it:
// - values: x1..xn as the log writes them, a whole answer 3 may end as "2,99998";
// - or, where a pivot rounds to zero (a variant is only made to run through at 2 digits), the
//   step that fails and its failure's message, values empty.
struct ApproximateEnd {
  std::vector<std::string> values;
  int failedStep = 0;
  std::string failure;
};
ApproximateEnd ApproximateAnswer(const Variant& variant, int digits);

}  // namespace lesson
