#include "app/answers_command.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lesson/class_set.h"
#include "lesson/files.h"
#include "lesson/lesson.h"
#include "lesson/program_arguments.h"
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
  std::optional<int> digits;  // the key in approximate mode
  bool sheet = false;         // a class set into a file rather than the answers on stdout
  std::string out;            // the set's file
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

// The digits of the lesson's approximate mode, refused as the lesson refuses them.
void readDigits(std::string_view text, Request& request) {
  const int digits = readNumber(text);
  if (!lesson::kDigitsRange.contains(digits))
    throw numbers::Error(
        lesson::RangeFailure(lesson::kDigitsRefusal, std::string(text), lesson::kDigitsRange));
  request.digits = digits;
}

constexpr std::string_view kOptions[] = {"--answers",     "--sheet",     "--n",
                                         "--whole",       "--fractions", "--exchange",
                                         "--no-exchange", "--digits",    "--out"};

// Ours when any of the options is given; then every argument must be one of them.
bool isOurs(std::string_view arg) {
  for (const std::string_view option : kOptions) {
    if (arg == option ||
        (arg.starts_with(option) && arg.size() > option.size() && arg[option.size()] == '='))
      return true;
  }
  return false;
}

// What follows an option that takes a value, when the value is missing.
std::string missingValue(std::string_view option) {
  if (option == "--answers") return "После --answers нужен диапазон вариантов, например 1-30";
  if (option == "--sheet") return "После --sheet нужен диапазон вариантов, например 1-30";
  if (option == "--digits")
    return "После --digits нужно число знаков после запятой " +
           lesson::RangeText(lesson::kDigitsRange.low, lesson::kDigitsRange.high);
  if (option == "--out") return "После --out нужно имя файла, например комплект.html";
  return "После --n нужно число переменных " + variableRange();
}

Request readCommandLine(const std::vector<std::string>& args) {
  Request request;
  // The list of what is possible names the options of the command asked for.
  for (const std::string_view arg : args)
    request.sheet = request.sheet || arg == "--sheet" || arg.starts_with("--sheet=");
  bool answersGiven = false;
  bool sheetGiven = false;
  bool outGiven = false;
  const std::size_t argc = args.size();
  for (std::size_t i = 0; i < argc; ++i) {
    std::string_view arg = args[i];
    std::string_view value;
    bool valueGiven = false;
    if (const std::size_t equals = arg.find('='); arg.starts_with("--") && equals != arg.npos) {
      value = arg.substr(equals + 1);
      arg = arg.substr(0, equals);
      valueGiven = true;
    }
    if (arg == "--answers" || arg == "--sheet" || arg == "--n" || arg == "--digits" ||
        arg == "--out") {
      if (!valueGiven) {
        // The option's value is missing.
        if (i + 1 >= argc) throw numbers::Error(missingValue(arg));
        value = args[++i];
      }
      if (arg == "--answers" || arg == "--sheet") {
        readRange(value, request);
        (arg == "--sheet" ? sheetGiven : answersGiven) = true;
      } else if (arg == "--n") {
        readVariableCount(value, request);
      } else if (arg == "--digits") {
        readDigits(value, request);
      } else {
        if (value.empty()) throw numbers::Error(missingValue(arg));
        request.out = value;
        outGiven = true;
      }
    } else if (!valueGiven && (arg == "--whole" || arg == "--fractions")) {
      request.choice.fractions = arg == "--fractions";
    } else if (!valueGiven && (arg == "--exchange" || arg == "--no-exchange")) {
      request.choice.exchange = arg == "--exchange";
    } else {
      // Nothing else goes with the list of answers or the class set.
      throw numbers::Error("Неизвестный параметр «" + args[i] +
                           (request.sheet ? "»; возможны --sheet, --n, --whole, --fractions, "
                                            "--exchange, --no-exchange, --digits, --out"
                                          : "»; возможны --answers, --n, --whole, --fractions, "
                                            "--exchange, --no-exchange"));
    }
  }
  // One command at a time: the two ranges could differ.
  if (answersGiven && sheetGiven)
    throw numbers::Error(
        "Нужно что-то одно: --answers (ответы на экран) или --sheet (комплект в файл)");
  // The options of the set without its range.
  if (!answersGiven && !sheetGiven && outGiven)
    throw numbers::Error("Не указан диапазон вариантов: --sheet ОТ-ДО, например --sheet 1-30");
  // The options of the list without the list.
  if (!answersGiven && !sheetGiven)
    throw numbers::Error("Не указан диапазон вариантов: --answers ОТ-ДО, например --answers 1-30");
  if (sheetGiven && !outGiven)
    throw numbers::Error("Не указан файл комплекта: --out ФАЙЛ.html, например --out комплект.html");
  // The list goes to the screen: a file named for it would stay empty.
  if (answersGiven && outGiven)
    throw numbers::Error(
        "Параметр --out — только для комплекта (--sheet): --answers выводит "
        "ответы на экран");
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

void printAnswers(const Request& request) {
  for (int number = request.from; number <= request.to; ++number) {
    lesson::VariantChoice choice = request.choice;
    choice.number = number;
    const std::string line =
        lesson::KeyLine(number, lesson::MakeVariant(choice), request.digits) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  // The output went nowhere (a full disk, a closed pipe).
  if (std::fflush(stdout) != 0 || std::ferror(stdout))
    throw numbers::Error("Не удалось вывести ответы");
}

lesson::ClassSet classSetOf(const Request& request) {
  lesson::ClassSet set;
  set.from = request.from;
  set.to = request.to;
  set.choice = request.choice;
  set.digits = request.digits;
  return set;
}

}  // namespace

std::optional<int> runAnswersCommand(int argc, char** argv) noexcept {
  bool ours = false;
  for (int i = 1; i < argc; ++i) ours = ours || isOurs(argv[i]);
  if (!ours) return std::nullopt;
  connectOutput();
  // Bad arguments end with 2, as a refused list of answers always has; a set made but not written
  // ends with 1, as the terminal's output that could not be written does.
  int failureCode = 2;
  // The console's handler wrapper, as controls::runHandler is the window's: the one place where
  // the list of answers and the class set catch a failure, to show its message and end with the
  // exit code.
  try {
    const Request request = readCommandLine(lesson::ProgramArguments(argc, argv));
    if (!request.sheet) {
      printAnswers(request);
      return 0;
    }
    const std::string page = lesson::ClassSetHtml(classSetOf(request));
    failureCode = 1;
    lesson::WriteWhole(request.out, page, lesson::ClassSetWriteFailure(request.out));
    return 0;
  } catch (const std::exception& error) {
    const std::string text = std::string("gauss-stepper: ") + error.what() + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
    return failureCode;
  }
}
