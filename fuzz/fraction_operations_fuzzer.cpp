// The four fraction operations on two arbitrary texts (the first byte picks the operation, a
// newline separates the texts): exact results, identical to plain 64-bit arithmetic wherever
// that does not overflow, lowest terms beyond 64 bits, outputs untouched on failure.

#include <gmpxx.h>

#include <cstdint>
#include <limits>
#include <string>

#include "fuzz_support.h"
#include "numbers/fraction.h"
#include "numbers/int64.h"
#include "testing/reference.h"

namespace {

const std::string kNotInteger = "' is not a valid integer value";

using numbers::detail::FitsInt64;
using numbers::detail::FromInt64;
using numbers::detail::ToInt64;

using reference::Op;
using reference::Operation64;

mpq_class Rational(const mpz_class& num, const mpz_class& den) {
  mpq_class value(num, den);
  value.canonicalize();
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Op op = static_cast<Op>(data[0] % 4);
  const std::string_view both = fuzz::AsText(data + 1, size - 1);
  const std::size_t newline = both.find('\n');
  const std::string_view a = both.substr(0, newline);
  const std::string_view b =
      newline == std::string_view::npos ? std::string_view() : both.substr(newline + 1);

  numbers::Integer num = 11, den = 13;
  const std::string error = fuzz::ErrorOf([&] {
    switch (op) {
      case Op::kMul: numbers::MulFraction(a, b, num, den); break;
      case Op::kDiv: numbers::DivFraction(a, b, num, den); break;
      case Op::kAdd: numbers::AddFraction(a, b, num, den); break;
      case Op::kSub: numbers::SubFraction(a, b, num, den); break;
    }
  });
  if (!error.empty()) {
    FUZZ_CHECK(num == 11 && den == 13);
    if (error != "Division by zero") {
      FUZZ_CHECK(fuzz::NamesPartOf(error, a, kNotInteger) ||
                 fuzz::NamesPartOf(error, b, kNotInteger));
      return 0;
    }
  }
  numbers::Integer pa, qa, pb, qb;
  numbers::ParseFraction(a, pa, qa);  // both read, or the error above named a part
  numbers::ParseFraction(b, pb, qb);
  const bool zero_denominator = op == Op::kDiv ? (qa == 0 || pb == 0) : (qa == 0 || qb == 0);
  FUZZ_CHECK(zero_denominator == !error.empty());
  if (!error.empty()) return 0;

  FUZZ_CHECK(den != 0);
  if (!FitsInt64(num) || !FitsInt64(den)) {
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
    FUZZ_CHECK(g == 1);
  }
  if (FitsInt64(pa) && FitsInt64(qa) && FitsInt64(pb) && FitsInt64(qb)) {
    std::int64_t n = 0, d = 0;
    if (Operation64(op, ToInt64(pa), ToInt64(qa), ToInt64(pb), ToInt64(qb), n, d)) {
      FUZZ_CHECK(num == FromInt64(n) && den == FromInt64(d));
    }
  }
  if (qa != 0 && qb != 0) {  // a divisor "x/0" with x != 0 gives 0 in Div, as in 64 bits
    const mpq_class x = Rational(pa, qa), y = Rational(pb, qb);
    mpq_class exact;
    switch (op) {
      case Op::kMul: exact = x * y; break;
      case Op::kDiv: exact = x / y; break;
      case Op::kAdd: exact = x + y; break;
      case Op::kSub: exact = x - y; break;
    }
    FUZZ_CHECK(Rational(num, den) == exact);
  }
  const std::string text = numbers::FractionToStr(num, den);
  numbers::Integer p, q;
  numbers::ParseFraction(text, p, q);
  FUZZ_CHECK(Rational(p, q) == Rational(num, den));
  return 0;
}
