#include "web/page_lesson.h"

#include <exception>
#include <optional>

#include "lesson/failure_text.h"
#include "lesson/handout.h"
#include "lesson/json.h"
#include "lesson/russian.h"
#include "lesson/system_file.h"
#include "lesson/title.h"
#include "lesson/typed_system.h"
#include "lesson/variant.h"
#include "numbers/error.h"
#include "solver/limits.h"

namespace web {

using lesson::Bool;
using lesson::Quoted;
using lesson::Rows;
using lesson::Strings;

namespace {

[[noreturn]] void fail(const std::string& message) { throw numbers::Error(message); }

const char* phaseName(lesson::Phase phase) {
  switch (phase) {
    case lesson::Phase::Ready: return "ready";
    case lesson::Phase::Running: return "running";
    case lesson::Phase::Finished: return "finished";
  }
  return "ready";
}

void checkRange(int value, int low, int high, const std::string& what) {
  if (value < low || value > high)
    fail(what + ": нужно целое число от " + std::to_string(low) + " до " + std::to_string(high));
}

}  // namespace

void PageBoard::addHeading(const std::string& text) {
  headings_.push_back(log.size());
  keptLines_ = 0;
  MemoryBoard::addHeading(text);
}

void PageBoard::truncateLog(std::size_t length) {
  MemoryBoard::truncateLog(length);
  while (!headings_.empty() && headings_.back() >= log.size()) headings_.pop_back();
  keptLines_ = 0;
}

void PageBoard::forgetView() {
  headings_.clear();
  keptLines_ = 0;
}

std::size_t PageBoard::viewLine() const {
  const std::size_t heading = headings_.empty() ? 0 : headings_.back();
  if (keptLines_ > 0 && log.size() >= static_cast<std::size_t>(keptLines_) + 1) {
    const std::size_t kept = log.size() - 1 - static_cast<std::size_t>(keptLines_);
    return kept < heading ? kept : heading;
  }
  return heading;
}

PageLesson::PageLesson() {
  lesson::TypeSampleSystem(board_);
  session_.setDigits(digits_);
  session_.cancel();
}

template <class Command>
std::string PageLesson::run(Command command, bool click) {
  news_.clear();
  extra_.clear();
  std::string failure;
  try {
    command();
  } catch (const std::exception& error) {
    failure = lesson::ShownFailure(error.what());
    // Kept with the click, as the window keeps the failures of Start and Next, for a step back
    // and for the handout.
    if (click) session_.noteFailure(failure);
  }
  std::string extra = extra_;
  if (!failure.empty()) extra += ",\"failure\":" + Quoted(failure);
  return viewWith(extra);
}

std::string PageLesson::view() const { return viewWith(""); }

std::string PageLesson::viewWith(const std::string& extra) const {
  const solver::SolverState& state = session_.state();
  std::string json = "{\"phase\":" + Quoted(phaseName(session_.phase()));
  json += ",\"locked\":" + Bool(session_.inputLocked());
  json += ",\"n\":" + std::to_string(board_.n);
  json += ",\"m\":" + std::to_string(board_.equationCount());
  json += ",\"anySystem\":" + Bool(anySystem_);
  json += ",\"approximate\":" + Bool(board_.isApproximate);
  json += ",\"digits\":" + std::to_string(digits_);
  json += ",\"selfCheck\":" + Bool(session_.selfCheck());
  json += ",\"typed\":" + Rows(lesson::TypedRows(board_));
  std::vector<std::vector<std::string>> cells;
  for (int r = 0; r < board_.rowCount; ++r) cells.push_back(board_.row(r));
  json += ",\"grid\":{\"cols\":" + std::to_string(board_.colCount) +
          ",\"rows\":" + std::to_string(board_.rowCount) + ",\"cells\":" + Rows(cells) + "}";
  const solver::GridRect& s = board_.selection;
  json += ",\"selection\":[" + std::to_string(s.Left) + "," + std::to_string(s.Top) + "," +
          std::to_string(s.Right) + "," + std::to_string(s.Bottom) + "]";
  json += ",\"labels\":[";
  for (int row = 1; row <= 3; ++row)
    json += std::string(row > 1 ? "," : "") +
            "{\"caption\":" + Quoted(board_.coefficientCaption(row)) +
            ",\"shown\":" + Bool(board_.coefficientShown(row)) + "}";
  json += "]";
  json += ",\"next\":" + Bool(board_.nextEnabled);
  json += ",\"canStepBack\":" + Bool(session_.canStepBack());
  json += ",\"log\":" + Strings(board_.log);
  json += ",\"viewLine\":" + std::to_string(board_.viewLine());
  json += ",\"news\":" + Strings(news_);
  json += ",\"solver\":{\"step\":" + std::to_string(state.StepNo) +
          ",\"state\":" + std::to_string(static_cast<int>(state.State)) +
          ",\"column\":" + std::to_string(state.CurCol) +
          ",\"pivotRow\":" + std::to_string(state.PivotRow) +
          ",\"coef\":" + Strings(std::vector<std::string>(state.Coef.begin(), state.Coef.end())) +
          "}";
  return json + extra + "}";
}

void PageLesson::requireReady(const char* what) const {
  if (session_.inputLocked())
    fail(std::string(what) + " нельзя во время решения: сначала нажмите «Отмена»");
}

std::string PageLesson::setVariables(int n) {
  return run([&] {
    requireReady("Менять число переменных");
    checkRange(n, solver::kMinVariables, solver::kMaxVariables, "Неверное число переменных");
    board_.n = n;
    if (!anySystem_) board_.m = n;
  });
}

std::string PageLesson::setEquations(int m) {
  return run([&] {
    requireReady("Менять число уравнений");
    checkRange(m, 1, solver::kMaxRows, "Неверное число уравнений");
    board_.m = m;
  });
}

std::string PageLesson::setAnySystem(bool on) {
  return run([&] {
    requireReady("Менять вид системы");
    anySystem_ = on;
    session_.setAnySystem(on);
    board_.m = board_.n;
    news_.push_back(on ? "Исследовать любую систему: включено. Число уравнений — отдельно от "
                         "числа переменных."
                       : "Исследовать любую систему: выключено.");
  });
}

std::string PageLesson::setApproximate(bool on) {
  return run([&] {
    requireReady("Менять вычисления");
    board_.isApproximate = on;
  });
}

std::string PageLesson::setDigits(int digits) {
  return run([&] {
    requireReady("Менять число знаков после запятой");
    checkRange(digits, solver::kMinDigits, solver::kMaxDigits,
               "Неверное число знаков после запятой");
    digits_ = digits;
    session_.setDigits(digits);
  });
}

std::string PageLesson::setSelfCheck(bool on) {
  return run([&] {
    session_.setSelfCheck(on);
    news_.push_back(on ? "Проверь себя: включено, со следующего «Начать»."
                       : "Проверь себя: выключено, со следующего «Начать».");
  });
}

std::string PageLesson::setTyped(int col, int row, const std::string& text) {
  return run([&] {
    requireReady("Менять систему");
    checkRange(col, 0, solver::kMaxColumns - 1, "Неверный столбец");
    checkRange(row, 0, solver::kMaxRows - 1, "Неверная строка");
    // Four bytes at most a character in UTF-8.
    if (text.size() > 4 * kMaxCellChars)
      fail("В ячейке не больше " + std::to_string(kMaxCellChars) + " знаков");
    board_.typed[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] = text;
  });
}

std::string PageLesson::start() {
  return run(
      [&] {
        if (session_.inputLocked()) fail("Решение уже начато: нажмите «Далее» или «Отмена»");
        board_.forgetView();
        session_.start([this](int col, int row) {
          return board_.typed.at(static_cast<std::size_t>(col)).at(static_cast<std::size_t>(row));
        });
      },
      true);
}

std::string PageLesson::question() {
  return run([&] {
    if (const std::optional<lesson::Question> asked = session_.question())
      extra_ = ",\"question\":{\"text\":" + Quoted(asked->text) + "}";
  });
}

std::string PageLesson::answer(const std::string& text) {
  return run([&] {
    if (const std::optional<lesson::Verdict> verdict = session_.answer(text))
      extra_ = ",\"verdict\":{\"right\":" + Bool(verdict->right) +
               ",\"text\":" + Quoted(verdict->text) + "}";
  });
}

std::string PageLesson::next() {
  return run(
      [&] {
        if (session_.phase() != lesson::Phase::Running) fail("Сначала нажмите «Начать»");
        session_.next();
        news_ = session_.news();
        if (session_.phase() == lesson::Phase::Finished) news_.push_back("Решение закончено.");
      },
      true);
}

std::string PageLesson::cancel() {
  return run([&] {
    session_.cancel();
    board_.forgetView();
    news_.push_back("Решение отменено, описание решения очищено.");
  });
}

std::string PageLesson::stepBack() {
  return run([&] {
    // Nothing to undo is not a failure: the page greys the command, as the window its item.
    if (session_.stepBack()) news_.push_back(session_.stepBackNews());
  });
}

std::string PageLesson::openSystem(const std::string& name, const std::string& bytes) {
  return run([&] {
    if (session_.inputLocked())
      fail("Систему нельзя открыть во время решения: сначала нажмите «Отмена»");
    if (bytes.size() > lesson::kSystemFileMaxBytes) lesson::ThrowSystemFileTooLarge();
    const lesson::SystemRows rows =
        anySystem_ ? lesson::ReadAnySystemFile(bytes) : lesson::ReadSystemFile(bytes);
    lesson::TypeRows(board_, rows);
    news_.push_back("Открыта система из файла «" + name +
                    "»: " + lesson::CountOf(rows.size(), "уравнение", "уравнения", "уравнений"));
  });
}

std::string PageLesson::saveSystem() {
  return run([&] {
    extra_ = ",\"file\":{\"name\":\"система.txt\",\"type\":\"text/plain;charset=utf-8\",\"text\":" +
             Quoted(lesson::WriteSystemFile(lesson::TypedRows(board_))) + "}";
  });
}

std::string PageLesson::handout(bool html) {
  return run([&] {
    if (!session_.inputLocked()) fail("Решения ещё нет: сначала нажмите «Начать»");
    lesson::HandoutInput input;
    input.title = lesson::kApplicationTitle;
    input.system = lesson::TypedRows(board_);
    input.mode = {board_.isApproximate, digits_};
    input.clicks = session_.history().clicks();
    const std::string text = html ? lesson::HandoutHtml(input) : lesson::HandoutText(input);
    extra_ = std::string(",\"file\":{\"name\":") +
             (html ? "\"решение.html\",\"type\":\"text/html;charset=utf-8\""
                   : "\"решение.txt\",\"type\":\"text/plain;charset=utf-8\"") +
             ",\"text\":" + Quoted(text) + "}";
  });
}

std::string PageLesson::variant(int number, bool fractions, bool exchange) {
  return run([&] {
    requireReady("Новую систему задать");
    lesson::VariantChoice choice;
    choice.number = number;
    choice.n = board_.n;
    choice.fractions = fractions;
    choice.exchange = exchange;
    const lesson::Variant made = lesson::MakeVariant(choice);
    lesson::TypeRows(board_, made.rows);
    news_.push_back("Вариант " + std::to_string(number) + ": система из " +
                    std::to_string(board_.n) + " уравнений");
  });
}

}  // namespace web
