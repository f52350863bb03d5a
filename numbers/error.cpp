/*
 * Turns each numeric failure into a thrown Error; the two reading failures put the rejected text
 * in front through Quoted, the others carry fixed messages.
 */
#include "numbers/error.h"

#include <string>

namespace numbers {

namespace {

// "'" + text + "' " + what.
std::string Quoted(std::string_view text, std::string_view what) {
  std::string message;
  // The 3 counts both quotes and the space: "1x" with the 28-character integer ending takes 2 + 28
  // + 3 = 33.
  message.reserve(text.size() + what.size() + 3);
  message += '\'';
  message += text;
  message += "' ";
  message += what;
  return message;
}

}  // namespace

void throwNotFloat(std::string_view text) {
  throw Error(Quoted(text, "is not a valid floating point value"));
}

void throwNotInteger(std::string_view text) {
  throw Error(Quoted(text, "is not a valid integer value"));
}

void throwDivisionByZero() { throw Error("Division by zero"); }

void throwFloatDivisionByZero() { throw Error("Floating point division by zero"); }

void throwInvalidOperation() { throw Error("Invalid floating point operation"); }

void throwOverflow() { throw Error("Floating point overflow"); }

}  // namespace numbers
