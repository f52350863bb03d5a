#pragma once

// The message a call fails with, for the tests and the fuzz targets alike.

#include <string>

#include "numbers/error.h"

namespace testkit {

// The extended arithmetic's three errors, word for word.
inline const std::string kFloatOverflow = "Floating point overflow";
inline const std::string kFloatDivisionByZero = "Floating point division by zero";
inline const std::string kFloatInvalid = "Invalid floating point operation";

// The message of the numbers::Error that f throws; empty when f returns. Any other exception
// passes through: the program throws no other kind.
template <class F>
std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const numbers::Error& error) {
    return error.what();
  }
  return {};
}

}  // namespace testkit
