// Fraction text and its operations on integers of any size. Every pair is formed exactly and
// then reduced by ReduceFraction, which gives the result of plain 64-bit arithmetic whenever
// that fits and otherwise the pair in lowest terms.

#include "numbers/fraction.h"

#include <algorithm>

#include "numbers/error.h"
#include "numbers/int64.h"

namespace numbers {

namespace {

// Divides both by p as often as both are divisible by it. The passes over 2, 3 and 5
// end exactly when no one of the three divides both, and dividing by different primes
// commutes, so this per-prime form gives the same pair as the passes.
void CancelCommon(Integer& num, Integer& den, unsigned long p) {
  while (mpz_divisible_ui_p(num.get_mpz_t(), p) && mpz_divisible_ui_p(den.get_mpz_t(), p)) {
    mpz_divexact_ui(num.get_mpz_t(), num.get_mpz_t(), p);
    mpz_divexact_ui(den.get_mpz_t(), den.get_mpz_t(), p);
  }
}

void CancelCommonTwos(Integer& num, Integer& den) {
  // num is not zero here (zero is divisible by every denominator).
  const mp_bitcnt_t twos = std::min(mpz_scan1(num.get_mpz_t(), 0), mpz_scan1(den.get_mpz_t(), 0));
  if (twos == 0) return;
  mpz_tdiv_q_2exp(num.get_mpz_t(), num.get_mpz_t(), twos);  // exact: no rounding
  mpz_tdiv_q_2exp(den.get_mpz_t(), den.get_mpz_t(), twos);
}

}  // namespace

void ParseFraction(std::string_view text, Integer& num, Integer& den) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) {
    num = ReadInteger(text);
    den = 1;
    return;
  }
  num = ReadInteger(text.substr(0, slash));  // stored before the denominator is read
  den = ReadInteger(text.substr(slash + 1));
}

bool IsFractionText(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return TryReadInteger(text).has_value();
  return TryReadInteger(text.substr(0, slash)) && TryReadInteger(text.substr(slash + 1));
}

void ReduceFraction(Integer& num, Integer& den) {
  if (sgn(den) == 0) throwDivisionByZero();  // before any division: GMP would trap
  Integer n = num;
  Integer d = den;
  if (mpz_divisible_p(n.get_mpz_t(), d.get_mpz_t())) {
    // When the denominator divides the numerator, the truncating quotient is exact and alone.
    mpz_divexact(n.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
    d = 1;
  } else {
    // Otherwise only the common factors 2, 3 and 5 are cancelled, each as often as it goes.
    CancelCommonTwos(n, d);
    CancelCommon(n, d, 3);
    CancelCommon(n, d, 5);
  }
  if (detail::FitsInt64(n) && detail::FitsInt64(d)) {
    num = std::move(n);
    den = std::move(d);
    return;
  }
  // Beyond 64 bits: lowest terms, each sign where it was.
  Integer g;
  mpz_gcd(g.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());  // positive, den is not zero
  mpz_divexact(num.get_mpz_t(), num.get_mpz_t(), g.get_mpz_t());
  mpz_divexact(den.get_mpz_t(), den.get_mpz_t(), g.get_mpz_t());
}

void ReduceToLowest(Integer& num, Integer& den) {
  if (sgn(den) == 0) throwDivisionByZero();
  Integer g;
  mpz_gcd(g.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());  // positive, den is not zero
  if (sgn(den) < 0) g = -g;  // the quotients then carry the sign in the numerator
  mpz_divexact(num.get_mpz_t(), num.get_mpz_t(), g.get_mpz_t());
  mpz_divexact(den.get_mpz_t(), den.get_mpz_t(), g.get_mpz_t());
}

namespace {

enum class Operation { kMul, kDiv, kAdd, kSub };

void Combine(Operation op, std::string_view a, std::string_view b, Integer& num, Integer& den,
             bool lowest) {
  Integer pa, qa, pb, qb;
  ParseFraction(a, pa, qa);
  ParseFraction(b, pb, qb);
  Integer n, d;
  switch (op) {
    case Operation::kMul:
      n = pa * pb;
      d = qa * qb;
      break;
    case Operation::kDiv:
      n = pa * qb;
      d = qa * pb;
      break;
    case Operation::kAdd:
      n = pa * qb + pb * qa;
      d = qa * qb;
      break;
    case Operation::kSub:
      n = pa * qb - pb * qa;
      d = qa * qb;
      break;
  }
  if (lowest)
    ReduceToLowest(n, d);
  else
    ReduceFraction(n, d);
  num = std::move(n);  // written only on success
  den = std::move(d);
}

}  // namespace

void MulFraction(std::string_view a, std::string_view b, Integer& num, Integer& den) {
  Combine(Operation::kMul, a, b, num, den, false);
}

void MulFractionLowest(std::string_view a, std::string_view b, Integer& num, Integer& den) {
  Combine(Operation::kMul, a, b, num, den, true);
}

void DivFraction(std::string_view a, std::string_view b, Integer& num, Integer& den) {
  Combine(Operation::kDiv, a, b, num, den, false);
}

void DivFractionLowest(std::string_view a, std::string_view b, Integer& num, Integer& den) {
  Combine(Operation::kDiv, a, b, num, den, true);
}

void AddFraction(std::string_view a, std::string_view b, Integer& num, Integer& den) {
  Combine(Operation::kAdd, a, b, num, den, false);
}

void AddFractionLowest(std::string_view a, std::string_view b, Integer& num, Integer& den) {
  Combine(Operation::kAdd, a, b, num, den, true);
}

void SubFraction(std::string_view a, std::string_view b, Integer& num, Integer& den) {
  Combine(Operation::kSub, a, b, num, den, false);
}

void SubFractionLowest(std::string_view a, std::string_view b, Integer& num, Integer& den) {
  Combine(Operation::kSub, a, b, num, den, true);
}

std::string FractionToStr(const Integer& num, const Integer& den) {
  Integer n = num;
  Integer d = den;
  if (sgn(n) < 0 && sgn(d) < 0) {
    n = -n;
    d = -d;
  }
  if (sgn(d) == 0) throwDivisionByZero();
  if (mpz_divisible_p(n.get_mpz_t(), d.get_mpz_t())) {
    mpz_divexact(n.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
    return IntegerToStr(n);
  }
  return IntegerToStr(n) + "/" + IntegerToStr(d);
}

}  // namespace numbers
