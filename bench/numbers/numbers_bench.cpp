// Costs of the cell-number conversions and operations that every step of a solution runs:
// reading decimal text, RoundToStr, and fraction operations within and beyond 64 bits.

#include <benchmark/benchmark.h>

#include <string>

#include "numbers/decimal.h"
#include "numbers/fraction.h"

namespace {

void ReadDecimal(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(numbers::ReadDecimal(text));
}
// Within 19 digits and 10^27: one extended multiplication or division.
BENCHMARK_CAPTURE(ReadDecimal, cell_text, std::string("-34,5"));
BENCHMARK_CAPTURE(ReadDecimal, rounded_text, std::string("17,04761905"));
// Beyond: exact GMP arithmetic and one rounding.
BENCHMARK_CAPTURE(ReadDecimal, thirty_digits, std::string("123456789012345678901234,567891"));
BENCHMARK_CAPTURE(ReadDecimal, large_exponent, std::string("6,02214076E123"));

void RoundToStr(benchmark::State& state, double value) {
  const auto digits = static_cast<std::uint8_t>(state.range(0));
  for (auto _ : state) {
    numbers::Rounded rounded = numbers::RoundToStr(value, digits);
    benchmark::DoNotOptimize(rounded.value);
    benchmark::DoNotOptimize(rounded.text.data());
  }
}
// Below 16 the first stage runs in 128-bit integers; from 16 on, in GMP.
BENCHMARK_CAPTURE(RoundToStr, one_third, 1.0 / 3)->Arg(2)->Arg(8);
BENCHMARK_CAPTURE(RoundToStr, minus_34_5, -34.5)->Arg(5);
BENCHMARK_CAPTURE(RoundToStr, thousands, 12345.678901234)->Arg(8);
BENCHMARK_CAPTURE(RoundToStr, ten_to_20, 1e20)->Arg(3);

// Extended operations on values of the kind cells hold: one MPFR operation each, with the
// operands and the result converted between the 80-bit layout and MPFR's.
using ExtendedOperation = numbers::Extended (*)(numbers::Extended, numbers::Extended);

void Arithmetic(benchmark::State& state, ExtendedOperation operation) {
  numbers::Extended a = numbers::ReadDecimal("-34,56789012");
  numbers::Extended b = numbers::ReadDecimal("17,04761905");
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(operation(a, b));
  }
}
BENCHMARK_CAPTURE(Arithmetic, add, numbers::Add);
BENCHMARK_CAPTURE(Arithmetic, sub, numbers::Sub);
BENCHMARK_CAPTURE(Arithmetic, mul, numbers::Mul);
BENCHMARK_CAPTURE(Arithmetic, div, numbers::Div);

void Compare(benchmark::State& state) {
  numbers::Extended a = numbers::ReadDecimal("34,56789012");
  numbers::Extended b = numbers::ReadDecimal("34,56789013");
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(a < b);
  }
}
BENCHMARK(Compare);

void StoreDouble(benchmark::State& state) {
  numbers::Extended value = numbers::ReadDecimal("17,047619047619047619");
  double target = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    numbers::StoreDouble(target, value);
    benchmark::DoNotOptimize(target);
  }
}
BENCHMARK(StoreDouble);

void ToExtended(benchmark::State& state, const std::string& text) {
  const numbers::Integer value = numbers::ReadInteger(text);
  for (auto _ : state) benchmark::DoNotOptimize(numbers::ToExtended(value));
}
// The pivot search of exact mode converts numerators and denominators.
BENCHMARK_CAPTURE(ToExtended, within_64_bits, std::string("-3183060740962"));
BENCHMARK_CAPTURE(ToExtended, beyond_64_bits, std::string("-3183060740962618306217645089341"));

using Operation = void (*)(std::string_view, std::string_view, numbers::Integer&,
                           numbers::Integer&);

void Fraction(benchmark::State& state, Operation operation, const std::string& a,
              const std::string& b) {
  numbers::Integer num, den;
  for (auto _ : state) {
    operation(a, b, num, den);
    benchmark::DoNotOptimize(numbers::FractionToStr(num, den));
  }
}
// Cell texts of the sample system: everything fits in 64 bits.
BENCHMARK_CAPTURE(Fraction, add_small, numbers::AddFraction, std::string("179/5"),
                  std::string("-69/2"));
BENCHMARK_CAPTURE(Fraction, mul_small, numbers::MulFraction, std::string("-59/5"),
                  std::string("271/10"));
BENCHMARK_CAPTURE(Fraction, div_small, numbers::DivFraction, std::string("117/10"),
                  std::string("-47/2"));
// Texts of a late column of a 10 x 10 system: numerators and denominators of 40 to 80 digits,
// reduced to lowest terms with a greatest common divisor.
BENCHMARK_CAPTURE(Fraction, add_beyond_64_bits, numbers::AddFraction,
                  std::string("-3183060740962618306217645089341/48929103853206738241067"),
                  std::string("8749237023984019830021847209/1203948109283019283019283"));
BENCHMARK_CAPTURE(
    Fraction, mul_beyond_64_bits, numbers::MulFraction,
    std::string("1234567890123456789012345678901234567890/98765432109876543210987654321"),
    std::string("-5555555555555555555555555555555/123456789012345678901234567890123"));

void DecimalToFraction(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(numbers::DecimalToFraction(text));
}
BENCHMARK_CAPTURE(DecimalToFraction, decimal, std::string("-34,5"));
BENCHMARK_CAPTURE(DecimalToFraction, integer, std::string("10"));

}  // namespace
