#include "solver/terms.h"

#include "numbers/decimal.h"
#include "numbers/fraction.h"

namespace solver {

std::string TermToStr(const std::string& S, int column, bool approximate) {
  if (approximate) {
    numbers::ReadDecimal(S);
  } else {
    numbers::Integer num, den;
    numbers::ParseFraction(S, num, den);
  }
  if (S == "0") return {};
  const char letter = VarLetters[column];
  // Only the first character decides the sign, so "3/-4" is written as a positive term.
  if (S.front() == '-') return " \u2014 " + (S == "-1" ? std::string() : S.substr(1)) + letter;
  return " + " + (S == "1" ? std::string() : S) + letter;
}

}  // namespace solver
