#pragma once

// Helpers shared by the numbers tests.

#include <gmpxx.h>

#include <string>

#include "numbers/error.h"

namespace numbers_test {

// The message of the numbers::Error that f throws, or "(no error)".
template <class F>
std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const numbers::Error& error) {
    return error.what();
  }
  return "(no error)";
}

inline std::string NotFloat(const std::string& text) {
  return "'" + text + "' is not a valid floating point value";
}

inline std::string NotInteger(const std::string& text) {
  return "'" + text + "' is not a valid integer value";
}

// Expected values of the tests, from literal digits.
inline mpz_class Big(const char* decimal) { return mpz_class(decimal, 10); }

inline mpz_class PowerOfTen(unsigned long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
  return power;
}

}  // namespace numbers_test
