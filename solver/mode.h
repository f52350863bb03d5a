#pragma once

// The arithmetic a solution is worked in: exact fractions, or approximate decimals kept to a
// number of digits after the comma. The one value the handout, the self-check, the variants and
// the front ends pass around; the window's board still reads its check box whenever a step asks.

namespace solver {

struct Mode {
  bool approximate = true;
  int digits = 5;  // decimals kept in approximate mode, 1..8; an exact mode ignores it
  // Exact mode: every fraction in lowest terms with the sign in the numerator, where by default
  // only 2, 3 and 5 are cancelled and the sign may stand below. Approximate mode ignores it.
  bool lowestTerms = false;

  static constexpr Mode Exact(bool lowestTerms = false) { return {false, 5, lowestTerms}; }
  static constexpr Mode Approximate(int digits) { return {true, digits}; }
  friend bool operator==(const Mode&, const Mode&) = default;
};

}  // namespace solver
