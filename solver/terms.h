#pragma once

#include <string>

namespace solver {

// The letters of the variables, one per column: x, y, z, m, n, o, p, q, r, s.
inline constexpr char VarLetters[] = "xyzmnopqrs";

// One term of an equation line: "" for "0", " — " and the magnitude for a negative text, " + "
// and the text otherwise; a coefficient of 1 is not written. A text that is not a number of the
// current mode fails with that mode's conversion message rather than passing for a 1.
std::string TermToStr(const std::string& S, int column, bool approximate);

}  // namespace solver
