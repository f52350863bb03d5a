/*
 * Turns the command line into UTF-8 strings without the program's own name, through the Win32
 * wide-character calls or straight from argv.
 */
#include "lesson/program_arguments.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, whose declarations it uses.
#include <shellapi.h>
#endif

namespace lesson {

#ifdef _WIN32
std::vector<std::string> ProgramArguments(int, char**) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; wide && i < count; ++i) {
    // The first call only measures, its size including the terminating zero. A failed conversion
    // gives 0, and the one-byte string then ends as an empty argument.
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, text.data(), size, nullptr, nullptr);
    text.pop_back();  // the terminating zero
    args.push_back(std::move(text));
  }
  LocalFree(wide);
  return args;
}
#else
std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }
#endif

}  // namespace lesson
