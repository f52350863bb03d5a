#pragma once

// An exact rational from a cell's text, for oracles that work the solution out independently of
// the program's own reading: typed decimal text ("-34,5") or fraction text ("3/-4").

#include <gmpxx.h>

#include <string>

namespace testkit {

inline mpq_class Rational(const std::string& s) {
  mpq_class value;
  if (const auto comma = s.find(','); comma != std::string::npos) {
    value = mpq_class(mpz_class(s.substr(0, comma) + s.substr(comma + 1), 10));
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, s.size() - comma - 1);
    value /= scale;
  } else if (const auto slash = s.find('/'); slash != std::string::npos) {
    value = mpq_class(mpz_class(s.substr(0, slash), 10)) /
            mpq_class(mpz_class(s.substr(slash + 1), 10));
  } else {
    value = mpq_class(mpz_class(s, 10));
  }
  value.canonicalize();
  return value;
}

}  // namespace testkit
