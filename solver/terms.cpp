#include "solver/terms.h"

#include "solver/arithmetic.h"

namespace solver {

std::string TermToStr(const std::string& S, int column, bool approximate) {
  ArithmeticFor(approximate).Check(S);
  if (S == "0") return {};
  const char letter = VarLetters[column];
  // Only the first character decides the sign, so "3/-4" is written as a positive term.
  if (S.front() == '-') return " \u2014 " + (S == "-1" ? std::string() : S.substr(1)) + letter;
  return " + " + (S == "1" ? std::string() : S) + letter;
}

}  // namespace solver
