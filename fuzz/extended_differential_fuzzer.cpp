// The portable extended arithmetic against the hardware: random sequences of the operations the
// program performs (decimal reading, +, -, *, /, comparison, magnitude, change of sign,
// conversion of 64-bit and big integers, the store into a double, RoundToStr) run on
// numbers::Extended and on the x87 long double side by side, on a few registers. Every result
// must have the same bits, and every operation the same error: the hardware's exception flags
// (overflow, invalid operation, division by zero) stand for the program's messages.
// Where long double is not the x87 format there is nothing to compare with, and the target
// accepts every input without a check.

#include <fuzzer/FuzzedDataProvider.h>
#include <gmpxx.h>

#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "numbers/decimal.h"
#include "numbers/fraction.h"
#include "testing/x87_reference.h"

#if GAUSS_X87_REFERENCE

namespace {

using numbers::Extended;

// The message the program shows for the exceptions the hardware raised, or empty.
std::string ErrorOfFlags(int flags) {
  if (flags & FE_INVALID) return testkit::kFloatInvalid;
  if (flags & FE_DIVBYZERO) return testkit::kFloatDivisionByZero;
  if (flags & FE_OVERFLOW) return testkit::kFloatOverflow;
  return {};
}

enum class Op { kAdd, kSub, kMul, kDiv };

Extended Portable(Op op, Extended a, Extended b) {
  switch (op) {
    case Op::kAdd: return a + b;
    case Op::kSub: return a - b;
    case Op::kMul: return a * b;
    case Op::kDiv: return a / b;
  }
  return a;
}

// The store into a double on the hardware (an x87 store to memory), with its exceptions.
double HardwareStore(long double value, int& flags) {
  volatile long double x = value;
  volatile double stored = 0;
  std::feclearexcept(FE_ALL_EXCEPT);
  stored = static_cast<double>(x);
  flags = std::fetestexcept(FE_OVERFLOW | FE_INVALID);
  return stored;
}

bool SameDouble(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The C library's correctly rounded reading, in the "C" locale, of text in its own notation.
long double LibraryRead(const std::string& text) {
  const std::optional<long double> value = x87::LibraryRead(text);
  FUZZ_CHECK(value.has_value());
  return *value;
}

// A finite value in the stored layout, drawn near the places where rounding is decided: the
// ends of the exponent range, the double range and its denormals, 2^64, and significands just
// around ties of the double store.
Extended DrawValue(FuzzedDataProvider& in) {
  static constexpr std::array<int, 10> kExponents = {
      0,                       // denormals
      1,                       // the least normals
      Extended::kBias - 1074,  // the least double denormal
      Extended::kBias - 1022,  // the least normal double
      Extended::kBias,         // 1
      Extended::kBias + 63,    // 2^63 .. 2^64
      Extended::kBias + 64,    // 2^64
      Extended::kBias + 1023,  // the largest doubles
      0x7FFE,                  // the largest extended values
      Extended::kBias - 1100,  // below the double denormals
  };
  static constexpr std::array<std::uint64_t, 8> kSignificands = {
      Extended::kIntegerBit,          // a power of two
      ~std::uint64_t{0},              // all ones
      Extended::kIntegerBit | 0x400,  // a tie of the store into a double
      Extended::kIntegerBit | 0x401,  // just above it
      Extended::kIntegerBit | 0x3FF,  // just below it
      Extended::kIntegerBit | 0xC00,  // a tie with an odd double
      0xFFFFFFFFFFFFF800,             // rounds up to the next power of two as a double
      0xAAAAAAAAAAAAAAAA,
  };
  const bool negative = in.ConsumeBool();
  int biased = 0;
  std::uint64_t significand = 0;
  if (in.ConsumeBool()) {
    biased = in.ConsumeIntegralInRange<int>(0, 0x7FFE);
    significand = in.ConsumeIntegral<std::uint64_t>();
  } else {
    biased = kExponents[in.ConsumeIntegralInRange<std::size_t>(0, kExponents.size() - 1)] +
             in.ConsumeIntegralInRange<int>(-3, 3);
    biased = biased < 0 ? 0 : biased > 0x7FFE ? 0x7FFE : biased;
    significand =
        kSignificands[in.ConsumeIntegralInRange<std::size_t>(0, kSignificands.size() - 1)] +
        static_cast<std::uint64_t>(in.ConsumeIntegralInRange<int>(-2, 2));
  }
  // Only the forms the hardware produces: the integer bit exactly on normal values.
  if (biased == 0) {
    significand &= ~Extended::kIntegerBit;
  } else {
    significand |= Extended::kIntegerBit;
  }
  return Extended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased),
                            significand);
}

// Decimal text in both notations: the program's (comma, any exponent letter) and the C
// library's.
void DrawDecimal(FuzzedDataProvider& in, std::string& ours, std::string& library) {
  const bool negative = in.ConsumeBool();
  const int length = in.ConsumeIntegralInRange<int>(1, 30);
  std::string digits;
  for (int i = 0; i < length; ++i)
    digits += static_cast<char>('0' + in.ConsumeIntegralInRange<int>(0, 9));
  const int comma = in.ConsumeIntegralInRange<int>(0, length);
  int exponent = 0;
  switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: break;
    case 1: exponent = in.ConsumeIntegralInRange<int>(-30, 30); break;
    case 2: exponent = in.ConsumeIntegralInRange<int>(-4999, 4999); break;
    default:
      exponent = in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(4900, 4960)
                                  : in.ConsumeIntegralInRange<int>(-4990, -4900);
      break;
  }
  const std::string sign = negative ? "-" : "";
  const std::string head = digits.substr(0, static_cast<std::size_t>(comma));
  const std::string tail = digits.substr(static_cast<std::size_t>(comma));
  ours = sign + head + "," + tail + "E" + std::to_string(exponent);
  library = sign + head + "." + tail + "e" + std::to_string(exponent);
}

// An integer of any size: up to 16 bytes of digits, shifted by up to 16400 bits.
mpz_class DrawInteger(FuzzedDataProvider& in) {
  const std::string bytes = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<std::size_t>(1, 16));
  mpz_class value;
  mpz_import(value.get_mpz_t(), bytes.size(), 1, 1, 0, 0, bytes.data());
  if (in.ConsumeBool()) value <<= in.ConsumeIntegralInRange<unsigned>(0, 16400);
  if (in.ConsumeBool()) value = -value;
  return value;
}

struct Register {
  Extended portable;
  long double hardware = 0;
};

void Check(const Register& r) {
  FUZZ_CHECK(x87::SameBits(r.portable, x87::FromHardware(r.hardware)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  std::array<Register, 4> registers;
  for (Register& r : registers) {
    r.portable = DrawValue(in);
    r.hardware = x87::ToHardware(r.portable);
  }
  for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
    Register& target = registers[in.ConsumeIntegralInRange<std::size_t>(0, 3)];
    const Register& a = registers[in.ConsumeIntegralInRange<std::size_t>(0, 3)];
    const Register& b = registers[in.ConsumeIntegralInRange<std::size_t>(0, 3)];
    switch (in.ConsumeIntegralInRange<int>(0, 11)) {
      case 0: {  // a fresh value
        target.portable = DrawValue(in);
        target.hardware = x87::ToHardware(target.portable);
        break;
      }
      case 1:
      case 2:
      case 3:
      case 4: {  // +, -, *, /
        const Op op = static_cast<Op>(in.ConsumeIntegralInRange<int>(0, 3));
        int flags = 0;
        const long double expected = x87::Operate(op, a.hardware, b.hardware, flags);
        Extended result;
        const std::string error =
            fuzz::ErrorOf([&] { result = Portable(op, a.portable, b.portable); });
        FUZZ_CHECK(error == ErrorOfFlags(flags));
        if (error.empty()) {
          target.portable = result;
          target.hardware = expected;
        }
        break;
      }
      case 5: {  // comparison, as the pivot search compares magnitudes
        FUZZ_CHECK((a.portable < b.portable) == (a.hardware < b.hardware));
        FUZZ_CHECK((a.portable == b.portable) == (a.hardware == b.hardware));
        FUZZ_CHECK((a.portable > b.portable) == (a.hardware > b.hardware));
        FUZZ_CHECK((a.portable <= b.portable) == (a.hardware <= b.hardware));
        break;
      }
      case 6: {  // magnitude and change of sign
        if (in.ConsumeBool()) {
          target.portable = numbers::Abs(a.portable);
          target.hardware = std::fabs(a.hardware);
        } else {
          target.portable = -a.portable;
          target.hardware = -a.hardware;
        }
        break;
      }
      case 7: {  // decimal text
        std::string ours, library;
        DrawDecimal(in, ours, library);
        const long double expected = LibraryRead(library);
        Extended value;
        const std::string error = fuzz::ErrorOf([&] { value = numbers::ReadDecimal(ours); });
        if (std::isinf(expected)) {
          FUZZ_CHECK(error == "'" + ours + "' is not a valid floating point value");
        } else {
          FUZZ_CHECK(error.empty());
          target.portable = value;
          target.hardware = expected;
        }
        break;
      }
      case 8: {  // 64-bit integers, exact
        if (in.ConsumeBool()) {
          const auto value = in.ConsumeIntegral<std::int64_t>();
          target.portable = value;
          target.hardware = static_cast<long double>(value);
        } else {
          const auto value = in.ConsumeIntegral<std::uint64_t>();
          target.portable = value;
          target.hardware = static_cast<long double>(value);
        }
        break;
      }
      case 9: {  // integers of any size
        const mpz_class value = DrawInteger(in);
        // Its decimal digits, however many: the library rounds them once, as any notation.
        const long double expected = LibraryRead(value.get_str());
        Extended result;
        const std::string error = fuzz::ErrorOf([&] { result = numbers::ToExtended(value); });
        if (std::isinf(expected)) {
          FUZZ_CHECK(error == testkit::kFloatOverflow);
        } else {
          FUZZ_CHECK(error.empty());
          target.portable = result;
          target.hardware = expected;
        }
        break;
      }
      case 10:
      case 11: {  // the store into a double, then RoundToStr on it
        int flags = 0;
        const double expected = HardwareStore(a.hardware, flags);
        double stored = 12345;
        const std::string error = fuzz::ErrorOf([&] { numbers::StoreDouble(stored, a.portable); });
        FUZZ_CHECK(error == ErrorOfFlags(flags));
        if (!error.empty()) {
          FUZZ_CHECK(stored == 12345);
          break;
        }
        FUZZ_CHECK(SameDouble(stored, expected));
        // The value RoundToStr gives with its text: the text read as extended, then stored into
        // a double.
        const auto digits = in.ConsumeIntegralInRange<std::uint8_t>(1, 8);
        const numbers::Rounded rounded = numbers::RoundToStr(stored, digits);
        const std::string& text = rounded.text;
        stored = rounded.value;
        std::string library = text;
        for (char& c : library) c = c == ',' ? '.' : c;
        const double reread = HardwareStore(LibraryRead(library), flags);
        FUZZ_CHECK(flags == 0);
        FUZZ_CHECK(SameDouble(stored, reread));
        target.portable = stored;
        target.hardware = stored;
        break;
      }
    }
    Check(target);
  }
  for (const Register& r : registers) Check(r);
  return 0;
}

#else

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }

#endif  // GAUSS_X87_REFERENCE
