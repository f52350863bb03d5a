#pragma once

// The lesson for a script: a system file solved from Start to the end without a question, its log
// printed, and its handout written on request.
//   gauss-stepper-terminal --solve FILE [--exact | --digits D] [--any] [--task T]
//                          [--handout OUT.html | --text OUT.txt]
// Standard input is never read, so a script (or a loop over a class's files) cannot hang on it.

#include <iosfwd>
#include <string>
#include <vector>

namespace terminal {

// Whether the arguments (after the program's name) ask for a solution: any of the options above,
// alone or with its "=VALUE". Any other command line is the lesson's, as it was before them.
bool AsksForSolution(const std::vector<std::string>& args);

// Runs the solution the arguments ask for. out gets the log's lines as the window's log holds
// them, each ended by "\n"; err gets the message of whatever stopped it. Returns the exit status:
//   0  the solution ran to its end (and the handout, if asked for, is written);
//   1  a click failed (the lines so far on out, the error box's text on err; a handout asked for
//      holds the solution up to the failure, as the window would save it), or out or the handout
//      could not be written;
//   2  a wrong command line (its message and the usage line on err), or a file the lesson's
//      reader refuses (its message on err).
int Solve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The part of --help about the options above.
void PrintSolveUsage(std::ostream& out);

}  // namespace terminal
