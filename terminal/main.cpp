// gauss-stepper-terminal [FILE]: the lesson in a terminal, with the system of FILE or the sample.
// A script may drive it too: the prompt only where a person types, failures on stderr, and exit
// code 2 for a command line that cannot be followed. gauss-stepper-terminal --solve FILE …: the
// solution without a question, for scripts (terminal/batch.h).

#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, whose declarations it uses.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#else
#include <unistd.h>
#endif

#include "terminal/batch.h"
#include "terminal/terminal.h"

namespace {

bool inputIsTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stdin)) != 0;
#else
  return isatty(STDIN_FILENO) != 0;
#endif
}

#ifdef _WIN32
// The arguments in UTF-8, as every path and text of the program is: main's argv holds them in
// the ANSI code page, which has no letters for most of the world's file names.
std::vector<std::string> arguments(int, char**) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; wide && i < count; ++i) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, text.data(), size, nullptr, nullptr);
    text.pop_back();  // the terminating zero
    args.push_back(std::move(text));
  }
  LocalFree(wide);
  return args;
}

bool isConsole(DWORD stream) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(stream), &mode) != 0;
}

// The program writes UTF-8. A console shows it as such only in its UTF-8 code page, set for the
// run and given back at the end, so that what runs after it in the same console is as before.
// Redirected into a file or a pipe, the bytes go out as they are.
class Utf8Console {
 public:
  Utf8Console() {
    if (isConsole(STD_OUTPUT_HANDLE) || isConsole(STD_ERROR_HANDLE)) {
      saved_ = GetConsoleOutputCP();
      SetConsoleOutputCP(CP_UTF8);
    }
  }
  ~Utf8Console() {
    if (saved_ != 0) SetConsoleOutputCP(saved_);
  }
  Utf8Console(const Utf8Console&) = delete;
  Utf8Console& operator=(const Utf8Console&) = delete;

 private:
  UINT saved_ = 0;
};

// A script's output has "\n" line ends, as on every other system: the same bytes as the
// window's log, in a file or a pipe alike.
void binaryOutput() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}
#else
std::vector<std::string> arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}
struct Utf8Console {};
void binaryOutput() {}
#endif

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args = arguments(argc, argv);
  [[maybe_unused]] const Utf8Console console;
  if (args.size() == 1 && args[0] == "--help") {
    terminal::PrintUsage(std::cout);
    return std::cout.flush() ? 0 : 1;
  }
  if (terminal::AsksForSolution(args)) {
    binaryOutput();
    return terminal::Solve(args, std::cout, std::cerr);
  }
  if (args.size() > 1) {
    std::cerr << "Использование: gauss-stepper-terminal [ФАЙЛ]; --help — подробнее\n";
    return 2;
  }
  terminal::Terminal terminal(std::cin, std::cout, std::cerr, inputIsTerminal());
  if (args.size() == 1 && !terminal.openFile(args[0])) return 2;
  return terminal.run();
}
