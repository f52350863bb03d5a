#pragma once

#include <optional>

// The teacher's list of answers and class set, without a window:
//   gauss-stepper --answers FROM-TO [--n N] [--whole | --fractions] [--exchange | --no-exchange]
//                 [--digits D]
// prints one line per variant, "17: x = 2, y = -1/2, z = 3" (with --digits, the values the
// solution in approximate mode with D digits ends with), with the dialog's defaults for what is
// not given (4 variables as the window opens, whole answers, a row exchange);
//   gauss-stepper --sheet FROM-TO [the same options] --out FILE.html
// writes the same variants as a printable page with that key (lesson::ClassSetHtml), whole or
// not at all. Returns the exit code when the command line asks for either (0; 2 after a message
// on stderr for a bad range, n, digits or option; 1 when the set's file could not be written),
// and nothing when it does not, so that the window starts. It creates no application object and
// needs no display.
std::optional<int> runAnswersCommand(int argc, char** argv) noexcept;
