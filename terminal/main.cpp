// gauss-stepper-terminal [FILE]: the lesson in a terminal, with the system of FILE or the sample.
// A script may drive it too: the prompt only where a person types, failures on stderr, and exit
// code 2 for a command line that cannot be followed.

#include <iostream>
#include <string_view>

#ifdef _WIN32
#include <io.h>

#include <cstdio>
#else
#include <unistd.h>
#endif

#include "terminal/terminal.h"

namespace {

bool inputIsTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stdin)) != 0;
#else
  return isatty(STDIN_FILENO) != 0;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    terminal::PrintUsage(std::cout);
    return std::cout.flush() ? 0 : 1;
  }
  if (argc > 2) {
    std::cerr << "Использование: gauss-stepper-terminal [ФАЙЛ]; --help — подробнее\n";
    return 2;
  }
  terminal::Terminal terminal(std::cin, std::cout, std::cerr, inputIsTerminal());
  if (argc == 2 && !terminal.openFile(argv[1])) return 2;
  return terminal.run();
}
