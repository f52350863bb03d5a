/*
 * Builds a term from the coefficient's text alone, without computing its value; Term accepts any
 * text, and TermToStr puts the number check in front of it.
 */
#include "solver/terms.h"

#include "solver/arithmetic.h"
#include "solver/notation.h"

namespace solver {

// The formulas' minus is the one every formula set for reading shows.
static_assert(kFormulaTerms.leadingMinus == kMinusSign && kProductTerms.leadingMinus == kMinusSign);

std::string Term(std::string_view coefficient, std::string_view variable, bool first,
                 const TermNotation& notation) {
  if (coefficient == "0") return {};
  const bool negative = coefficient.starts_with('-');
  const std::string_view magnitude = negative ? coefficient.substr(1) : coefficient;
  // With kFormulaTerms, "-1" and "y" give "−y" as first term and " − y" after another.
  std::string term(negative ? (first ? notation.leadingMinus : notation.minus)
                            : (first ? std::string_view() : notation.plus));
  if (magnitude != "1") {
    term += magnitude;
    term += notation.times;
  }
  term += variable;
  return term;
}

std::string TermToStr(const std::string& S, int column, bool approximate, bool first) {
  ArithmeticFor(approximate).Check(S);
  // The view covers a single letter, column 1 giving "y"; column must be a valid index into
  // VarLetters.
  return Term(S, std::string_view(&VarLetters[column], 1), first, kLogTerms);
}

}  // namespace solver
