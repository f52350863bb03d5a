// gauss-stepper-terminal [FILE]: the lesson in a terminal, with the system of FILE or the sample.

#include <iostream>
#include <string>

#include "terminal/terminal.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "Использование: gauss-stepper-terminal [ФАЙЛ]\n";
    return 2;
  }
  terminal::Terminal terminal(std::cin, std::cout);
  if (argc == 2) terminal.command(std::string("открыть ") + argv[1]);
  return terminal.run();
}
