#include "app/answers_command.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "lesson/russian.h"
#include "lesson/variant.h"
#include "numbers/error.h"
#include "solver/limits.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

struct Request {
  int from = 0;
  int to = 0;
  lesson::VariantChoice choice;
};

// The sizes the window solves, as the messages state them.
std::string variableRange() {
  return lesson::RangeText(solver::kMinVariables, solver::kMaxVariables);
}

// A whole number of 1 to 6 decimal digits, or -1. Our own reading: no locale, no sign, no blanks.
int readNumber(std::string_view text) {
  if (text.empty() || text.size() > 6) return -1;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

void readRange(std::string_view text, Request& request) {
  const std::size_t dash = text.find('-');
  request.from = readNumber(text.substr(0, dash));
  request.to = dash == std::string_view::npos ? request.from : readNumber(text.substr(dash + 1));
  // One number or two with a dash, within the numbers a
  // teacher can hand out, the first not above the second.
  if (request.from < lesson::kFirstVariant || request.to > lesson::kLastVariant ||
      request.from > request.to)
    throw numbers::Error("Неверный диапазон вариантов «" + std::string(text) +
                         "»: нужен номер или два номера через дефис, " +
                         lesson::RangeText(lesson::kFirstVariant, lesson::kLastVariant) +
                         ", первый не больше второго, например 1-30");
}

void readVariableCount(std::string_view text, Request& request) {
  request.choice.n = readNumber(text);
  // The sizes the window solves.
  if (request.choice.n < solver::kMinVariables || request.choice.n > solver::kMaxVariables)
    throw numbers::Error("Неверное число переменных «" + std::string(text) +
                         "»: нужно целое число " + variableRange());
}

// Ours when any of the options is given; then every argument must be one of them.
bool isOurs(std::string_view arg) {
  for (const std::string_view option :
       {"--answers", "--n", "--whole", "--fractions", "--exchange", "--no-exchange"}) {
    if (arg == option ||
        (arg.starts_with(option) && arg.size() > option.size() && arg[option.size()] == '='))
      return true;
  }
  return false;
}

Request readCommandLine(int argc, char** argv) {
  Request request;
  bool rangeGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string_view value;
    bool valueGiven = false;
    if (const std::size_t equals = arg.find('='); arg.starts_with("--") && equals != arg.npos) {
      value = arg.substr(equals + 1);
      arg = arg.substr(0, equals);
      valueGiven = true;
    }
    if (arg == "--answers" || arg == "--n") {
      if (!valueGiven) {
        // The option's value is missing.
        if (i + 1 >= argc)
          throw numbers::Error(arg == "--answers"
                                   ? "После --answers нужен диапазон вариантов, например 1-30"
                                   : "После --n нужно число переменных " + variableRange());
        value = argv[++i];
      }
      if (arg == "--answers") {
        readRange(value, request);
        rangeGiven = true;
      } else {
        readVariableCount(value, request);
      }
    } else if (!valueGiven && (arg == "--whole" || arg == "--fractions")) {
      request.choice.fractions = arg == "--fractions";
    } else if (!valueGiven && (arg == "--exchange" || arg == "--no-exchange")) {
      request.choice.exchange = arg == "--exchange";
    } else {
      // Nothing else goes with the list of answers.
      throw numbers::Error("Неизвестный параметр «" + std::string(argv[i]) +
                           "»; возможны --answers, --n, --whole, --fractions, --exchange, "
                           "--no-exchange");
    }
  }
  // The options of the list without the list.
  if (!rangeGiven)
    throw numbers::Error("Не указан диапазон вариантов: --answers ОТ-ДО, например --answers 1-30");
  return request;
}

#ifdef _WIN32
// A window program has no console. Written into a pipe or a file, its output has the handles it
// was given; started from a console, it writes into that console. The bytes are UTF-8 with "\n"
// line ends, as on every other system.
void connectOutput() {
  const auto missing = [](DWORD which) {
    const HANDLE h = GetStdHandle(which);
    return h == nullptr || h == INVALID_HANDLE_VALUE;
  };
  if ((missing(STD_OUTPUT_HANDLE) || missing(STD_ERROR_HANDLE)) &&
      AttachConsole(ATTACH_PARENT_PROCESS)) {
    if (missing(STD_OUTPUT_HANDLE) || _fileno(stdout) < 0) std::freopen("CONOUT$", "w", stdout);
    if (missing(STD_ERROR_HANDLE) || _fileno(stderr) < 0) std::freopen("CONOUT$", "w", stderr);
    SetConsoleOutputCP(CP_UTF8);
  }
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}
#else
void connectOutput() {}
#endif

int printAnswers(int argc, char** argv) {
  const Request request = readCommandLine(argc, argv);
  for (int number = request.from; number <= request.to; ++number) {
    lesson::VariantChoice choice = request.choice;
    choice.number = number;
    const std::string line = lesson::AnswerLine(number, lesson::MakeVariant(choice)) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  // The output went nowhere (a full disk, a closed pipe).
  if (std::fflush(stdout) != 0 || std::ferror(stdout))
    throw numbers::Error("Не удалось вывести ответы");
  return 0;
}

}  // namespace

std::optional<int> runAnswersCommand(int argc, char** argv) noexcept {
  bool ours = false;
  for (int i = 1; i < argc; ++i) ours = ours || isOurs(argv[i]);
  if (!ours) return std::nullopt;
  connectOutput();
  // The console's handler wrapper, as controls::runHandler is the window's: the one place where
  // the list of answers catches a failure, to show its message and end with exit code 2.
  try {
    return printAnswers(argc, argv);
  } catch (const std::exception& error) {
    const std::string text = std::string("gauss-stepper: ") + error.what() + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
    return 2;
  }
}
