#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace numbers {

// The one exception type of the program. A failing conversion or operation throws it with the
// message the user will read. A front end's top level catches it and shows it: the window's
// handler wrapper (controls::runHandler), lesson::Lesson::attempt for the terminal and the web
// page, and the command line's own for --answers. The self-check catches a step's failure on its
// copy of the board, where it means there is no question to ask.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "'%s' is not a valid floating point value": a cell text that decimal reading rejects, or whose
// value lies beyond the extended range. %s is the whole text, blanks included.
[[noreturn]] void throwNotFloat(std::string_view text);

// "'%s' is not a valid integer value": integer text that does not read, naming the part read.
[[noreturn]] void throwNotInteger(std::string_view text);

// "Division by zero": a zero denominator in exact arithmetic.
[[noreturn]] void throwDivisionByZero();

// "Floating point division by zero": a non-zero extended value divided by zero.
[[noreturn]] void throwFloatDivisionByZero();

// "Invalid floating point operation": 0/0 in extended arithmetic, or a typed fractional part of
// 19 or more digits whose power of ten would not fit.
[[noreturn]] void throwInvalidOperation();

// "Floating point overflow": a result beyond the extended range, or beyond the double range
// when it is stored into a double.
[[noreturn]] void throwOverflow();

}  // namespace numbers
