#pragma once

#include <string>
#include <string_view>

namespace solver {

// The letters of the variables, one per column: x, y, z, m, n, o, p, q, r, s.
inline constexpr char VarLetters[] = "xyzmnopqrs";

// How a place that writes sums of terms writes a term's sign and product. A positive first term
// has no sign anywhere.
struct TermNotation {
  std::string_view plus;          // before a positive term after another
  std::string_view minus;         // before a negative term after another
  std::string_view leadingMinus;  // before a negative first term
  std::string_view times;         // between a written number and its variable
};

// The log's equation lines, as the window has always written them: an em dash with blanks on
// both sides, before the first term too.
inline constexpr TermNotation kLogTerms{" + ", " \u2014 ", " \u2014 ", ""};
// A formula set for reading: the real minus sign (kMinusSign), against a first term.
inline constexpr TermNotation kFormulaTerms{" + ", " \u2212 ", "\u2212", ""};
// The general solution, as a course writes it: a formula's signs and a "·" between the number and
// the letter, since a fraction or a decimal runs into the letter otherwise.
inline constexpr TermNotation kProductTerms{" + ", " \u2212 ", "\u2212", "\u00b7"};

// One term of a sum: "" for the text "0"; otherwise its sign, its magnitude with `times` unless
// the magnitude is 1, and the variable. Only a leading "-" of the text is its sign, so "3/-4" is
// a positive term. `first` is whether no term stands before it.
std::string Term(std::string_view coefficient, std::string_view variable, bool first,
                 const TermNotation& notation);

// One term of an equation line in the log, the variable named by its letter (kLogTerms). A text
// that is not a number of the current mode fails with that mode's conversion message rather than
// passing for a 1.
std::string TermToStr(const std::string& S, int column, bool approximate, bool first = false);

}  // namespace solver
