#pragma once

// When approximate mode takes a computed value for zero. Every stored value is rounded to the
// chosen digits, so each carries an absolute error of up to half a unit of its last decimal, and
// an elimination adds such errors, multiplied by the coefficients it works with: a value that is
// zero in exact arithmetic comes out as 0,00008. Wherever a solution decides zero (a column
// without a pivot, the right-hand side of 0 = b, hence the rank, and so whether a matrix is
// singular or its determinant zero), approximate mode takes for zero every value whose magnitude
// is at most the tolerance τ, scaled as numerical libraries scale the tolerance of a rank,
// max(m, n) · ‖A‖ · ε, with ε the unit of the last kept decimal rather than the machine's:
//
//   τ = kZeroToleranceFactor · max(m, n) · max(1, ‖A‖) · 10^−max(digits, 2),
//
// rounded up to one significant digit, so that the log can show it ("0,0004"). ‖A‖ is the
// largest magnitude of the typed coefficients, fixed when the solution starts. The right-hand
// side stays out of it: the errors an elimination leaves, in every column, grow with the
// coefficients that multiply the rows, not with the size of b. ‖A‖ counts as 1 when smaller,
// since a stored value's error does not shrink with the value. Exact mode needs none of this:
// zero is zero.

#include <string>

#include "numbers/extended.h"

namespace solver {

// The factor of τ: a fraction, numerator over denominator.
struct ToleranceFactor {
  int numerator = 1;
  int denominator = 1;
};

// Chosen by measurement over generated systems of every kind against exact mode
// (bench/solver/zero_tolerance_agreement.cpp, docs/numbers.md): 1, the libraries' formula as it
// stands, is the one factor measured near the fewest wrong verdicts and ranks both at 2 digits
// and from 3 digits on; a smaller one hides fewer leftovers from 3 digits on, a larger one hides
// genuine values at 2 digits.
inline constexpr ToleranceFactor kZeroToleranceFactor{1, 1};

// The fewest digits whose unit τ is scaled by: with one digit τ would be ten times the two-digit
// one, of the size of the coefficients themselves, and would take most genuine values for zero
// (7880 of 10 000 generated systems misjudged, against 1536 with the two-digit unit).
inline constexpr int kLeastToleranceDigits = 2;

// τ for m equations in n unknowns whose typed matrix has the largest magnitude `norm`, at
// `digits` decimals (1..8), as decimal text in the cells' notation: "0,0003", "2".
std::string ZeroTolerance(int m, int n, const numbers::Extended& norm, int digits,
                          ToleranceFactor factor = kZeroToleranceFactor);

// Whether a magnitude is at most τ, given as ZeroTolerance writes it.
bool WithinTolerance(const numbers::Extended& magnitude, const std::string& tolerance);

// The log's line for a cell whose shown value, not zero, is taken for zero (and written as 0):
// "Элемент [3 , 4] = -0,00008 по модулю не больше τ = 0,0004 — считаем нулём и пишем 0.", the
// cell with its value and τ with its value each kept on one line where the log wraps.
std::string TakenAsZeroLine(int col, int row, const std::string& text,
                            const std::string& tolerance);

}  // namespace solver
