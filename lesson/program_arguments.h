#pragma once

// The command line of a program without Qt, as its paths and texts are kept: UTF-8.

#include <string>
#include <vector>

namespace lesson {

// The arguments after the program's name. On Windows they are read again from the wide command
// line, since main's argv holds them in the ANSI code page, which has no letters for most of the
// world's file names; elsewhere argv is passed on as it is.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace lesson
