/*
 * Turns each page command into a call on the lesson and writes the resulting state out as one JSON
 * object. A command wraps its call in a lambda and gives it to run(), which empties extra_ and
 * ownNews_, lets the lambda fill them, chooses the news and passes the extra fields to viewWith().
 * viewWith() reads the lesson afresh after the command, so a reported failure still comes with a
 * full view. news_ outlasts the command, so a later plain view() repeats it.
 */
#include "web/page_lesson.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <optional>

#include "lesson/json.h"
#include "lesson/messages.h"
#include "lesson/system_file.h"
#include "solver/notation.h"

namespace web {

using lesson::Bool;
using lesson::Quoted;
using lesson::Rows;
using lesson::Strings;

namespace {

const char* phaseName(lesson::Phase phase) {
  switch (phase) {
    case lesson::Phase::Ready: return "ready";
    case lesson::Phase::Running: return "running";
    case lesson::Phase::Finished: return "finished";
  }
  // Reached when no case matches, so the page still gets a phase it knows.
  return "ready";
}

// A range from 2 to 5 becomes [2,5], both ends included as plain numbers.
std::string rangeJson(lesson::Range range) {
  return "[" + std::to_string(range.low) + "," + std::to_string(range.high) + "]";
}

// The first line of the log the page scrolls to after a click: the newest step's header, or the
// lines that step asked to keep whole in view where they begin above it. What a step brought back
// by a step back asked to keep is not kept: the log cut back shows that step from its header.
std::size_t viewLine(const lesson::Log& log) {
  const std::vector<lesson::LogEntry>& entries = log.entries();
  std::size_t heading = 0;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    switch (entries[i].kind) {
      case lesson::LogEntry::Kind::Heading:
        heading = log.linesOf(i);
        // A new heading drops the request of the step before it, so only one made after the newest
        // heading counts.
        kept = 0;
        break;
      case lesson::LogEntry::Kind::KeepInView:
        // A negative count becomes 0 before the cast, which would otherwise wrap it to a huge
        // unsigned number. Entries before cutTo() are passed over.
        if (i >= log.cutTo()) kept = static_cast<std::size_t>(std::max(entries[i].count, 0));
        break;
      case lesson::LogEntry::Kind::Line: break;
    }
  }
  const std::size_t lines = log.lines().size();
  // With 20 lines and 6 to keep, the candidate is 20 - 1 - 6 = 13: a heading at 15 gives way to
  // 13, while one at 10 stays, being higher already. The test on lines keeps the unsigned
  // subtraction from wrapping; at lines == kept + 1 the result is 0.
  if (kept > 0 && lines >= kept + 1) return std::min(lines - 1 - kept, heading);
  return heading;
}

}  // namespace

template <class Command>
std::string PageLesson::run(Command command, bool lessonNews) {
  // Both must be emptied before the command runs, or an earlier verdict or file would turn up
  // again in this view.
  extra_.clear();
  ownNews_.clear();
  const std::optional<std::string> failure = lesson_.attempt(command);
  // With lessonNews false, a command that adds nothing to ownNews_, such as question(), leaves the
  // page with empty news.
  news_ = lessonNews ? lesson_.view().news : ownNews_;
  std::string extra = extra_;
  if (failure) extra += ",\"failure\":" + Quoted(*failure);
  return viewWith(extra);
}

std::string PageLesson::view() const { return viewWith(""); }

// extra is either empty or starts with a comma, because it is appended to an object that already
// has fields and is still open.
std::string PageLesson::viewWith(const std::string& extra) const {
  const lesson::View v = lesson_.view();
  const lesson::WorkingGrid& grid = v.grid;
  const solver::SolverState& state = lesson_.state();
  std::string json = "{\"phase\":" + Quoted(phaseName(v.phase));
  json += ",\"locked\":" + Bool(!v.enabled.input);
  json += ",\"n\":" + std::to_string(v.options.n);
  json += ",\"m\":" + std::to_string(v.options.m);
  json += ",\"anySystem\":" + Bool(v.options.anySystem);
  json += ",\"approximate\":" + Bool(v.options.approximate);
  json += ",\"digits\":" + std::to_string(v.options.digits);
  json += ",\"selfCheck\":" + Bool(v.options.selfCheck);
  json += ",\"lowestTerms\":" + Bool(v.options.lowestTerms);
  json += ",\"typed\":" + Rows(v.typed);
  std::vector<std::vector<std::string>> cells;
  for (int r = 0; r < grid.rows; ++r) cells.push_back(grid.row(r));
  json += ",\"grid\":{\"cols\":" + std::to_string(grid.cols) +
          ",\"rows\":" + std::to_string(grid.rows) + ",\"cells\":" + Rows(cells) + "}";
  const solver::GridRect& s = grid.selection;
  json += ",\"selection\":[" + std::to_string(s.Left) + "," + std::to_string(s.Top) + "," +
          std::to_string(s.Right) + "," + std::to_string(s.Bottom) + "]";
  json += ",\"labels\":[";
  // The comma goes before each label but the first, so an empty list still gives valid JSON.
  for (std::size_t i = 0; i < grid.labels.size(); ++i)
    json += std::string(i > 0 ? "," : "") + "{\"caption\":" + Quoted(grid.labels[i].caption) +
            ",\"shown\":" + Bool(grid.labels[i].shown) + "}";
  json += "]";
  json += ",\"next\":" + Bool(v.enabled.next);
  json += ",\"canStepBack\":" + Bool(v.enabled.stepBack);
  json += ",\"log\":" + Strings(v.log->lines());
  json += ",\"viewLine\":" + std::to_string(viewLine(*v.log));
  json += ",\"news\":" + Strings(news_);
  // State goes out as the enumerator's number, so reordering that enum changes what the page
  // receives.
  json += ",\"solver\":{\"step\":" + std::to_string(state.StepNo) +
          ",\"state\":" + std::to_string(static_cast<int>(state.State)) +
          ",\"column\":" + std::to_string(state.CurCol) +
          ",\"pivotRow\":" + std::to_string(state.PivotRow) +
          ",\"coef\":" + Strings(std::vector<std::string>(state.Coef.begin(), state.Coef.end())) +
          "}";
  json += ",\"ranges\":{\"variables\":" + rangeJson(lesson::kVariablesRange) +
          ",\"equations\":" + rangeJson(lesson::kEquationsRange) +
          ",\"digits\":" + rangeJson(lesson::kDigitsRange) +
          ",\"variant\":" + rangeJson(lesson::kVariantRange) + "}";
  json += ",\"maxCellChars\":" + std::to_string(lesson::kMaxCellChars);
  json += ",\"maxFileBytes\":" + std::to_string(lesson::kSystemFileMaxBytes);
  std::string link;
  // This call is outside Lesson::attempt(), so an exception that escaped here would cost the page
  // the whole view, even after a command that succeeded.
  try {
    link = lesson_.link();
  } catch (const std::exception&) {
    // Empty: the page takes the fragment away rather than keep one of an earlier system.
  }
  json += ",\"link\":" + Quoted(link);
  return json + extra + "}";
}

// The number is passed on unclamped, here and in the other setters; the page learns the bounds
// from "ranges".
std::string PageLesson::setVariables(int n) {
  return run([&] { lesson_.setVariables(n); });
}

std::string PageLesson::setEquations(int m) {
  return run([&] { lesson_.setEquations(m); });
}

std::string PageLesson::setAnySystem(bool on) {
  return run([&] { lesson_.setAnySystem(on); });
}

std::string PageLesson::setLowestTerms(bool on) {
  return run([&] { lesson_.setLowestTerms(on); });
}

std::string PageLesson::setApproximate(bool on) {
  return run([&] { lesson_.setApproximate(on); });
}

std::string PageLesson::setDigits(int digits) {
  return run([&] { lesson_.setDigits(digits); });
}

std::string PageLesson::setSelfCheck(bool on) {
  return run([&] { lesson_.setSelfCheck(on); });
}

// Bypasses run(), so asking about a key leaves the news and the lesson untouched.
std::string PageLesson::typedText(const std::string& key) { return solver::CellTextOfTyped(key); }

std::string PageLesson::setTyped(int col, int row, const std::string& text) {
  return run([&] { lesson_.setTyped(col, row, text); });
}

std::string PageLesson::start() {
  return run([&] { lesson_.start(); });
}

std::string PageLesson::question() {
  return run(
      [&] {
        // Without a question extra_ stays empty and the view has no "question" field at all, so
        // the page must test for its presence.
        if (const std::optional<lesson::Question> asked = lesson_.question())
          extra_ = ",\"question\":{\"text\":" + Quoted(asked->text) + "}";
      },
      false);
}

std::string PageLesson::answer(const std::string& text) {
  return run(
      [&] {
        // The field is likewise absent when the lesson gives no verdict, which differs from a
        // verdict with right false.
        if (const std::optional<lesson::Verdict> verdict = lesson_.answer(text))
          extra_ = ",\"verdict\":{\"right\":" + Bool(verdict->right) +
                   ",\"text\":" + Quoted(verdict->text) + "}";
      },
      false);
}

std::string PageLesson::next() {
  return run([&] { lesson_.next(); });
}

std::string PageLesson::cancel() {
  return run([&] { lesson_.cancel(); });
}

std::string PageLesson::stepBack() {
  // Nothing to undo is not a failure: the page greys the command, as the window its item.
  return run([&] { lesson_.stepBack(); });
}

std::string PageLesson::openLink(const std::string& fragment) {
  return run([&] { lesson_.openLink(fragment); });
}

std::string PageLesson::link() {
  // The returned text is dropped: the call is made for its failure message, while viewWith() puts
  // the link itself into the view.
  return run([&] { lesson_.link(); }, false);
}

std::string PageLesson::openSystem(const std::string& name, const std::string& bytes) {
  // The lesson takes a function that yields the bytes rather than the bytes themselves, so it
  // decides when to read them.
  return run([&] { lesson_.openSystem([&] { return bytes; }, name); });
}

std::string PageLesson::saveSystem() {
  return run(
      [&] {
        static constexpr char kName[] = "система.txt";
        extra_ = std::string(",\"file\":{\"name\":") + Quoted(kName) +
                 ",\"type\":\"text/plain;charset=utf-8\",\"text\":" + Quoted(lesson_.systemFile()) +
                 "}";
        // Comes after systemFile() has returned, so an exception there leaves neither a file nor
        // news of one.
        ownNews_.push_back(lesson_.savedNews(kName));
      },
      false);
}

std::string PageLesson::handout(bool html) {
  return run(
      [&] {
        const std::string name = html ? "решение.html" : "решение.txt";
        // Built before extra_ is set, so a handout that throws offers no download.
        const std::string text = lesson_.handout(html);
        extra_ = ",\"file\":{\"name\":" + Quoted(name) + ",\"type\":" +
                 Quoted(html ? "text/html;charset=utf-8" : "text/plain;charset=utf-8") +
                 ",\"text\":" + Quoted(text) + "}";
        ownNews_.push_back(lesson::kHandoutSavedNews + name);
      },
      false);
}

std::string PageLesson::variant(int number, bool fractions, bool exchange) {
  // The number goes on unchecked; "ranges" gives the page its bounds under "variant".
  return run([&] { lesson_.takeVariant(number, fractions, exchange); });
}

}  // namespace web
