#include "terminal/batch.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <ostream>
#include <string_view>

#include "lesson/failure_text.h"
#include "lesson/files.h"
#include "lesson/handout.h"
#include "lesson/lesson.h"
#include "lesson/russian.h"
#include "lesson/tasks.h"
#include "numbers/error.h"
#include "terminal/terminal.h"

namespace terminal {

namespace {

// The options, in the order the help lists them and an unknown option's message names them.
struct Option {
  std::string_view name;
  std::string_view value;  // the value's name in the help; empty for an option without one
  std::string need;        // after «После --digits нужно …» when the value is missing
  std::string help;
};

const std::vector<Option>& solveOptions() {
  static const std::vector<Option> table = {
      {"--solve", "ФАЙЛ", "имя файла системы",
       "решить систему из ФАЙЛА: уравнение в строке, ячейки через\nтабуляцию или «;»"},
      {"--exact", "", "", "точные вычисления: обыкновенные дроби"},
      {"--digits", "D",
       "число знаков после запятой " +
           lesson::RangeText(lesson::kDigitsRange.low, lesson::kDigitsRange.high),
       "приближённые вычисления, D знаков после запятой, " +
           lesson::RangeText(lesson::kDigitsRange.low, lesson::kDigitsRange.high) +
           ";\nбез --exact и --digits — " +
           lesson::CountOf(static_cast<std::size_t>(lesson::Options{}.digits), "знак", "знака",
                           "знаков")},
      {"--lowest", "", "",
       "дроби в несократимом виде, знак в числителе (в точных\nвычислениях; в приближённых ничего "
       "не меняет)"},
      {"--any", "", "", "исследовать любую систему: число уравнений — по ФАЙЛУ"},
      {"--task", "T", "название задачи: " + lesson::TaskList(), "задача: " + lesson::TaskList()},
      {"--handout", "ФАЙЛ", "имя файла решения", "сохранить решение веб-страницей"},
      {"--text", "ФАЙЛ", "имя файла решения", "сохранить решение текстом"},
  };
  return table;
}

constexpr char kSynopsis[] =
    "gauss-stepper-terminal --solve ФАЙЛ [--exact | --digits D] [--lowest] [--any]"
    " [--task T]";
constexpr char kSynopsisEnd[] = "[--handout ФАЙЛ | --text ФАЙЛ]";

[[noreturn]] void refuse(const std::string& message) { throw numbers::Error(message); }

const Option* optionNamed(std::string_view name) {
  for (const Option& option : solveOptions())
    if (option.name == name) return &option;
  return nullptr;
}

// "--name" or "--name=VALUE": the option's name alone.
std::string_view nameOf(std::string_view arg) { return arg.substr(0, arg.find('=')); }

std::string optionList() {
  std::string list;
  for (const Option& option : solveOptions())
    list += (list.empty() ? "" : ", ") + std::string(option.name);
  return list;
}

// The command line as given, each option at most once.
struct Request {
  std::optional<std::string> solve, digits, task, handout, text;
  bool exact = false;
  bool any = false;
  bool lowest = false;
};

Request readArguments(const std::vector<std::string>& args) {
  Request request;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const Option* option = arg.starts_with("--") ? optionNamed(nameOf(arg)) : nullptr;
    if (!option) {
      if (arg.starts_with("--"))
        refuse("Неизвестный параметр «" + arg + "»; возможны " + optionList());
      refuse("Лишний аргумент «" + arg + "»: файл системы задаётся параметром --solve ФАЙЛ");
    }
    const std::string name(option->name);
    std::optional<std::string> value;
    if (arg.size() > name.size()) value = arg.substr(name.size() + 1);
    if (option->value.empty()) {
      if (value) refuse("Параметр " + name + " пишется без значения");
      bool& flag = name == "--exact"    ? request.exact
                   : name == "--lowest" ? request.lowest
                                        : request.any;
      if (flag) refuse("Параметр " + name + " указан дважды");
      flag = true;
      continue;
    }
    // The value is the next argument unless given with "="; an option in its place means it is
    // missing, not a file named like one.
    if (!value && i + 1 < args.size() && !args[i + 1].starts_with("--")) value = args[++i];
    if (!value || value->empty()) refuse("После " + name + " нужно " + option->need);
    std::optional<std::string>& slot = name == "--solve"     ? request.solve
                                       : name == "--digits"  ? request.digits
                                       : name == "--task"    ? request.task
                                       : name == "--handout" ? request.handout
                                                             : request.text;
    if (slot) refuse("Параметр " + name + " указан дважды");
    slot = value;
  }
  if (request.exact && request.digits)
    refuse(
        "Параметры --exact и --digits несовместимы: вычисления либо точные, либо с D знаками "
        "после запятой");
  if (request.handout && request.text)
    refuse("Параметры --handout и --text несовместимы: решение сохраняется в один файл");
  if (!request.solve) refuse("Не указан файл системы: --solve ФАЙЛ");
  if (request.task) lesson::TaskNamed(*request.task);
  return request;
}

// The lesson set as the command line asks: the mode, the kind of system (before the file, whose
// number of equations it then takes).
void configure(lesson::Lesson& lesson, const Request& request) {
  if (request.any) lesson.setAnySystem(true);
  if (request.exact) lesson.setApproximate(false);
  if (request.lowest) lesson.setLowestTerms(true);
  if (request.digits)
    lesson.setDigits(
        lesson::WholeNumberOf(*request.digits, lesson::kDigitsRefusal, lesson::kDigitsRange));
}

}  // namespace

bool AsksForSolution(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(), [](const std::string& arg) {
    return arg.starts_with("--") && optionNamed(nameOf(arg)) != nullptr;
  });
}

int Solve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  lesson::Lesson lesson(TypedNames());
  // A wrong command line: its message and how to call the program.
  Request request;
  if (const std::optional<std::string> failure = lesson.attempt([&] {
        request = readArguments(args);
        configure(lesson, request);
      })) {
    err << *failure << "\nИспользование: " << kSynopsis << " " << kSynopsisEnd
        << "; --help — подробнее\n"
        << std::flush;
    return 2;
  }
  // A file the reader refuses, with the message the terminal's «открыть» and the window give.
  if (const std::optional<std::string> failure = lesson.attempt([&] {
        lesson.openSystem([&] { return lesson::ReadSystemFileBytes(*request.solve); },
                          *request.solve);
      })) {
    err << *failure << "\n" << std::flush;
    return 2;
  }

  // Start with its first step is one click, as the button's; then Next until the end.
  std::optional<std::string> failure = lesson.attempt([&] {
    lesson.start();
    lesson.next();
  });
  while (!failure && lesson.phase() == lesson::Phase::Running)
    failure = lesson.attempt([&] { lesson.next(); });
  for (const std::string& line : lesson.view().log->lines()) out << line << "\n";
  out << std::flush;
  int status = failure ? 1 : 0;
  if (failure) err << *failure << "\n";
  if (!out) {
    err << lesson::ShownFailure("Не удалось вывести решение") << "\n";
    status = 1;
  }

  if (const std::optional<std::string>& path = request.handout ? request.handout : request.text) {
    // The name's own extension decides, as in the window; a name without one takes the option's
    // form. The name is used as given: a script says exactly where its file goes.
    const lesson::HandoutFormat chosen =
        request.handout ? lesson::HandoutFormat::Html : lesson::HandoutFormat::Text;
    const bool html =
        lesson::HandoutFormatOf(*path).value_or(chosen) == lesson::HandoutFormat::Html;
    if (lesson.phase() == lesson::Phase::Ready) {
      // Start itself failed: there is no solution to write down.
      err << "Решение не сохранено в файл «" << *path << "»: решение не началось.\n";
    } else if (const std::optional<std::string> writeFailure = lesson.attempt([&] {
                 lesson::WriteWhole(*path, lesson.handout(html), HandoutWriteFailure(*path));
               })) {
      err << *writeFailure << "\n";
      status = 1;
    } else if (failure) {
      err << "Решение до ошибки сохранено в файл «" << *path << "».\n";
    }
  }
  err << std::flush;
  return status;
}

void PrintSolveUsage(std::ostream& out) {
  out << "Решение без вопросов, для сценариев:\n  " << kSynopsis << "\n"
      << std::string(2 + std::string_view("gauss-stepper-terminal ").size(), ' ') << kSynopsisEnd
      << "\n"
         "Решает систему из ФАЙЛА от «начать» до конца решения и выводит строки описания решения\n"
         "так, как их показывает окно. Вопросов не задаёт, стандартный ввод не читает. Формат\n"
         "файла решения задаёт его расширение (.html — веб-страница, .txt — текст), а без него —\n"
         "параметр. Код выхода 0, если решение закончено; 1, если шаг решения закончился ошибкой\n"
         "(строки до неё — в стандартный вывод, сообщение — в поток ошибок, файл решения — до\n"
         "ошибки) или не удалось записать вывод или файл решения; 2, если неверна командная\n"
         "строка или ФАЙЛ не открылся.\n\n"
         "Параметры:\n";
  for (const Option& option : solveOptions()) {
    std::string names = "  " + std::string(option.name);
    if (!option.value.empty()) names += " " + std::string(option.value);
    PrintHelpRow(out, names, option.help);
  }
}

}  // namespace terminal
