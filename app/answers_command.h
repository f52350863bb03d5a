#pragma once

#include <optional>

// The teacher's list of answers, without a window:
//   gauss-stepper --answers FROM-TO [--n N] [--whole | --fractions] [--exchange | --no-exchange]
// prints one line per variant, "17: x = 2, y = -1/2, z = 3", with the dialog's defaults for what
// is not given (4 variables as the window opens, whole answers, a row exchange). Returns the exit
// code when the command line asks for the list (0; 2 after a message on stderr for a bad range, n
// or option), and nothing when it does not, so that the window starts. It creates no application
// object and needs no display.
std::optional<int> runAnswersCommand(int argc, char** argv) noexcept;
