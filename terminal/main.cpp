// gauss-stepper-terminal [FILE]: the lesson in a terminal, with the system of FILE or the sample.
// A script may drive it too: the prompt only where a person types, failures on stderr, and exit
// code 2 for a command line that cannot be followed. gauss-stepper-terminal --solve FILE …: the
// solution without a question, for scripts (terminal/batch.h).

#include <iostream>
#include <memory>
#include <streambuf>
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

#include <cstdio>
#else
#include <unistd.h>
#endif

#include "lesson/program_arguments.h"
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
// Text for a console: the program's UTF-8 turned into UTF-16 and written with WriteConsoleW,
// which shows every letter whatever the console's code page, on every Windows (a console in the
// UTF-8 code page still breaks a letter whose bytes come in two writes, as the C runtime makes
// them). A letter cut at the end of a write waits for the rest of its bytes.
class ConsoleBuffer : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) {}
  ConsoleBuffer(const ConsoleBuffer&) = delete;
  ConsoleBuffer& operator=(const ConsoleBuffer&) = delete;

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    pending_ += traits_type::to_char_type(c);
    if (c == '\n') return writeOut() ? c : traits_type::eof();
    return c;
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    pending_.append(text, static_cast<std::size_t>(count));
    if (pending_.find('\n') != std::string::npos && !writeOut()) return 0;
    return count;
  }
  int sync() override { return writeOut() ? 0 : -1; }

 private:
  // Writes what is pending but an unfinished letter at its end.
  bool writeOut() {
    std::size_t end = pending_.size();
    std::size_t lead = end;
    while (lead > 0 && lead + 4 > end &&
           (static_cast<unsigned char>(pending_[lead - 1]) & 0xC0U) == 0x80U)
      --lead;
    if (lead > 0) {
      const auto byte = static_cast<unsigned char>(pending_[lead - 1]);
      const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
      if (end - (lead - 1) < length) end = lead - 1;
    }
    if (end == 0) return true;
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(end), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(end), wide.data(), size);
    pending_.erase(0, end);
    for (std::size_t done = 0; done < wide.size();) {
      DWORD written = 0;
      if (!WriteConsoleW(console_, wide.data() + done, static_cast<DWORD>(wide.size() - done),
                         &written, nullptr) ||
          written == 0)
        return false;
      done += written;
    }
    return true;
  }

  HANDLE console_;
  std::string pending_;
};

// std::cout and std::cerr through a ConsoleBuffer where they are a console, for the run; in a
// file or a pipe their bytes go out as they are.
class Utf8Console {
 public:
  Utf8Console() {
    attach(STD_OUTPUT_HANDLE, std::cout, out_, savedOut_);
    attach(STD_ERROR_HANDLE, std::cerr, err_, savedErr_);
  }
  ~Utf8Console() {
    // Before the buffers go: the streams are flushed once more when the program ends.
    if (savedOut_) std::cout.flush().rdbuf(savedOut_);
    if (savedErr_) std::cerr.flush().rdbuf(savedErr_);
  }
  Utf8Console(const Utf8Console&) = delete;
  Utf8Console& operator=(const Utf8Console&) = delete;

 private:
  static void attach(DWORD stream, std::ostream& to, std::unique_ptr<ConsoleBuffer>& buffer,
                     std::streambuf*& saved) {
    const HANDLE handle = GetStdHandle(stream);
    DWORD mode = 0;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode))
      return;
    buffer = std::make_unique<ConsoleBuffer>(handle);
    saved = to.rdbuf(buffer.get());
  }

  std::unique_ptr<ConsoleBuffer> out_, err_;
  std::streambuf* savedOut_ = nullptr;
  std::streambuf* savedErr_ = nullptr;
};

// A script's output has "\n" line ends, as on every other system: the same bytes as the
// window's log, in a file or a pipe alike.
void binaryOutput() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}
#else
struct Utf8Console {};
void binaryOutput() {}
#endif

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args = lesson::ProgramArguments(argc, argv);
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
