/*
 * Leads one typed system from its settings to the finished answer, keeping the solver, the shown
 * grid and log, and the click history in step. The cells and the settings, but for the self-check
 * switch, change while no solution runs; start() locks them, next() makes a step and stores a
 * snapshot of it, stepBack() restores the snapshot before, and cancel() unlocks. Refusals and
 * failures travel as exceptions, which attempt() turns into messages.
 */
#include "lesson/lesson.h"

#include <exception>
#include <iterator>
#include <utility>

#include "lesson/failure_text.h"
#include "lesson/handout.h"
#include "lesson/link.h"
#include "lesson/messages.h"
#include "lesson/russian.h"
#include "lesson/sample_system.h"
#include "lesson/title.h"
#include "numbers/error.h"

namespace lesson {

namespace {

[[noreturn]] void fail(const std::string& message) { throw numbers::Error(message); }

}  // namespace

std::string RangeFailure(const std::string& what, const std::string& text, Range range) {
  return what + " «" + text + "»: нужно целое число " + RangeText(range.low, range.high);
}

void CheckRange(int value, Range range, const std::string& what) {
  if (!range.contains(value)) fail(RangeFailure(what, std::to_string(value), range));
}

// range serves the wording of the refusal; the value is not compared with it here, so a caller
// that needs the bounds kept calls CheckRange as well.
int WholeNumberOf(const std::string& text, const std::string& what, Range range) {
  // Nine digits make at most 999999999, which fits a 32-bit int, so the loop below cannot
  // overflow.
  const bool number = !text.empty() && text.size() <= 9 &&
                      text.find_first_not_of("0123456789") == std::string::npos;
  if (!number) fail(RangeFailure(what, text, range));
  int value = 0;
  for (const char digit : text) value = value * 10 + (digit - '0');
  return value;
}

void CheckCellText(const std::string& text) {
  // Four bytes at most a character in UTF-8.
  if (text.size() > 4 * kMaxCellChars)
    fail("В ячейке не больше " + std::to_string(kMaxCellChars) + " знаков");
}

void CheckSystemShape(const SystemRows& rows, bool anySystem) {
  const int m = static_cast<int>(rows.size());
  // The first row sets n, less its right-hand side: three rows of four cells give m = 3 and n = 3.
  // No rows give n = 0 without calling front().
  const int n = rows.empty() ? 0 : static_cast<int>(rows.front().size()) - 1;
  CheckRange(n, kVariablesRange, kVariablesRefusal);
  CheckRange(m, kEquationsRange, kEquationsRefusal);
  if (!anySystem && m != n)
    fail("Уравнений должно быть столько же, сколько неизвестных: " + EquationsCount(m) + " при " +
         std::to_string(n) + " неизвестных");
  for (const std::vector<std::string>& row : rows)
    if (static_cast<int>(row.size()) != n + 1) fail("Во всех уравнениях должно быть поровну ячеек");
}

// Ends the click however the command ends: a failure thrown through it leaves the click kept as
// far as it got.
class Lesson::ClickEnd {
 public:
  // Counts the exceptions in flight now; a different count in the destructor means the click is
  // being unwound, as with 0 here and 1 there when solver_.Next() throws.
  explicit ClickEnd(Lesson& lesson) : lesson_(lesson), exceptions_(std::uncaught_exceptions()) {}
  ~ClickEnd() { lesson_.endClick(std::uncaught_exceptions() == exceptions_); }
  ClickEnd(const ClickEnd&) = delete;
  ClickEnd& operator=(const ClickEnd&) = delete;

 private:
  Lesson& lesson_;
  int exceptions_;
};

Lesson::Lesson(CommandNames names) : names_(std::move(names)) {
  SystemRows rows;
  for (const auto& row : kSampleSystem) rows.emplace_back(std::begin(row), std::end(row));
  typeRows(rows);
  solver_.SetDigits(static_cast<std::uint8_t>(options_.digits));
  cancel();
  news_.clear();
}

// nextEnabled is part of the grid a snapshot holds, so stepping back from the last step makes the
// phase Running again with no flag of its own.
Phase Lesson::phase() const {
  if (!locked_) return Phase::Ready;
  return board_.grid.nextEnabled ? Phase::Running : Phase::Finished;
}

SystemRows Lesson::typedRows() const {
  SystemRows rows(static_cast<std::size_t>(options_.m));
  // typed_ is indexed by column, then row, while the result goes row by row. Column n, the
  // right-hand side, is included.
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c <= options_.n; ++c) rows[r].push_back(typed_[static_cast<std::size_t>(c)][r]);
  return rows;
}

View Lesson::view() const {
  View v;
  v.phase = phase();
  v.options = options_;
  v.typed = typedRows();
  v.grid = board_.grid;
  // A pointer, not a copy: it must not outlive the lesson.
  v.log = &board_.log;
  v.enabled.input = !locked_;
  v.enabled.start = !locked_;
  v.enabled.next = v.phase == Phase::Running;
  v.enabled.stepBack = canStepBack();
  v.enabled.saveSolution = locked_;
  v.news = news_;
  return v;
}

void Lesson::requireReady(const std::string& what) const {
  if (locked_) fail(what + " нельзя во время решения: сначала " + names_.press + names_.cancel);
}

void Lesson::setVariables(int n) {
  news_.clear();
  requireReady("Менять число переменных");
  CheckRange(n, kVariablesRange, kVariablesRefusal);
  // The counts change and the cells stay where they are, so column n is now read as the right-hand
  // side: going from 4 unknowns to 3 puts the former fourth coefficients there.
  options_.n = board_.n = n;
  if (!options_.anySystem) options_.m = board_.m = n;
}

void Lesson::setEquations(int m) {
  news_.clear();
  requireReady("Менять число уравнений");
  if (!options_.anySystem)
    fail("Число уравнений задаётся отдельно только в режиме «Исследовать любую систему»");
  CheckRange(m, kEquationsRange, kEquationsRefusal);
  options_.m = board_.m = m;
}

void Lesson::setAnySystem(bool on) {
  news_.clear();
  requireReady("Менять вид системы");
  options_.anySystem = on;
  solver_.SetAnySystem(on);
  // The equations start as many as the unknowns: the square system stays as it was typed.
  options_.m = board_.m = options_.n;
  news_.push_back(on ? kAnySystemOnNews : kAnySystemOffNews);
}

void Lesson::setApproximate(bool on) {
  news_.clear();
  requireReady("Менять вычисления");
  options_.approximate = board_.isApproximate = on;
}

void Lesson::setDigits(int digits) {
  news_.clear();
  requireReady("Менять число знаков после запятой");
  CheckRange(digits, kDigitsRange, kDigitsRefusal);
  options_.digits = digits;
  solver_.SetDigits(static_cast<std::uint8_t>(digits));
}

void Lesson::setLowestTerms(bool on) {
  news_.clear();
  requireReady("Менять вид дробей");
  options_.lowestTerms = on;
  solver_.SetLowestTerms(on);
  news_.push_back(on ? kLowestTermsOnNews : kLowestTermsOffNews);
}

void Lesson::setSelfCheck(bool on) {
  news_.clear();
  // Allowed during a solution too: start() copies the option into selfCheckActive_, so the running
  // solution keeps its own setting.
  options_.selfCheck = on;
  news_.push_back(std::string("Проверь себя: ") + (on ? "включено" : "выключено") +
                  ", со следующего " + names_.start + ".");
}

void Lesson::setTyped(int col, int row, const std::string& text) {
  news_.clear();
  requireReady("Менять систему");
  CheckRange(col, {0, solver::kMaxColumns - 1}, "Неверный столбец");
  CheckRange(row, {0, solver::kMaxRows - 1}, "Неверная строка");
  CheckCellText(text);
  typed_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] = text;
}

void Lesson::setSystem(const SystemRows& rows) {
  news_.clear();
  requireReady("Менять систему");
  CheckSystemShape(rows, options_.anySystem);
  typeRows(rows);
}

// rows become the typed system, counts and all; they are checked before.
void Lesson::typeRows(const SystemRows& rows) {
  // front() needs at least one row. Cells outside the new size keep their old text, which
  // typedRows() leaves out.
  options_.n = board_.n = static_cast<int>(rows.front().size()) - 1;
  options_.m = board_.m = static_cast<int>(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) typed_.at(c).at(r) = rows[r][c];
}

// The score closes the solution below the closing frame: the lines after those the last step
// kept in view, the frame's among them, stay in view with the score, so that the frame is seen
// whole rather than cut at the log's top edge, and the score is seen at all.
void Lesson::keepEndInView() {
  const std::vector<LogEntry>& entries = board_.log.entries();
  // From the newest entry back to the click's first: with 12 entries and clickEntries_ = 9, i
  // takes 11, 10 and 9. Without such an entry in this click the view stays as it is.
  for (std::size_t i = entries.size(); i-- > clickEntries_;) {
    if (entries[i].kind != LogEntry::Kind::KeepInView) continue;
    recorder_.keepInView(static_cast<int>(board_.log.lines().size() - board_.log.linesOf(i)));
    return;
  }
}

void Lesson::beginClick() {
  clickEntries_ = board_.log.entries().size();
  // The state, column and row are taken before the step can move them on; endClick() compares the
  // column with the one the step ends in.
  before_ = solver_.state();
  open_ = {};
  open_.kind = solver_.state().State;
  open_.column = solver_.state().CurCol;
  open_.row = solver_.state().CurRow;
  recorder_.record(open_, board_.grid.selection);
}

// The record's facts that the solver's variables give: the step's number and the pivot row
// found. The row operations came as the steps made them; a click that failed part way names none.
void Lesson::endClick(bool completed) {
  recorder_.stop();
  const solver::SolverState& s = solver_.state();
  open_.number = s.StepNo;
  const bool pivotFound = s.CurCol == open_.column;  // a free column moves the pass on at once
  if (open_.kind == solver::StateCode::PivotSearch && pivotFound) open_.pivotRow = s.PivotRow;
  if (!completed) open_.operations.clear();
  // Tells noteFailure() that the newest snapshot still lacks its message, which is known once
  // attempt() has caught the exception.
  failedClick_ = !completed;
  // The snapshot holds the number of log entries, not the log itself; stepBack() cuts the log to
  // that number.
  history_.add(
      {board_.grid, board_.log.entries().size(), before_, s, selfCheck_, std::move(open_)});
  open_ = {};
}

void Lesson::forgetQuestion() {
  workedOut_ = false;
  answered_ = false;
  question_.reset();
}

void Lesson::start() {
  news_.clear();
  if (locked_)
    fail("Решение уже начато: " + names_.next + " — следующий шаг, " + names_.cancel + " — заново");
  history_.clear();
  forgetQuestion();
  failedClick_ = false;
  // A cell that does not convert ends Start inside the copy: no solution began, nothing to keep.
  solver_.Start([this](int col, int row) {
    return typed_.at(static_cast<std::size_t>(col)).at(static_cast<std::size_t>(row));
  });
  // Set once the solver has taken the cells, so that a failed conversion leaves the lesson Ready
  // and the cells open to correction.
  locked_ = true;
  beginClick();
  // The click opened here is closed by the first next(), so Start and the first step share one
  // snapshot; until then the history is empty.
  startClickOpen_ = true;
  recorder_.setNextEnabled(true);
  selfCheckActive_ = options_.selfCheck;
  selfCheck_ = {};
  if (selfCheckActive_) recorder_.addLine(kSelfCheckLine);
}

std::optional<Question> Lesson::question() {
  news_.clear();
  if (!selfCheckActive_ || phase() != Phase::Running) return std::nullopt;
  // workedOut_ also remembers that the checker had nothing to ask, which an empty question_ could
  // not tell from a question not yet sought.
  if (!workedOut_) {
    question_ = selfCheck_.checker.ask(board_, solver_.state());
    workedOut_ = true;
  }
  return question_;
}

std::optional<Verdict> Lesson::answer(std::string_view text) {
  news_.clear();
  if (!question_ || answered_) return std::nullopt;
  std::optional<Verdict> verdict = selfCheck_.checker.answer(*question_, text);
  // Without a verdict the question stays open for another try; after one, further answers get
  // none.
  answered_ = verdict.has_value();
  return verdict;
}

void Lesson::next() {
  news_.clear();
  if (phase() == Phase::Ready) fail("Сначала " + names_.press + names_.start);
  if (phase() == Phase::Finished)
    fail("Решение закончено: " + names_.back + " — шаг назад, " + names_.cancel +
         " — новое решение");
  // Start's click is still open at the first step; beginning again would reset its record.
  if (!startClickOpen_) beginClick();
  startClickOpen_ = false;
  forgetQuestion();
  {
    // Its scope ends before clickNews() reads the history, so the news comes from this click. The
    // score is written within the scope and so goes with the last click when the student steps
    // back.
    const ClickEnd end(*this);
    solver_.Next();
    if (selfCheckActive_ && !selfCheck_.scored &&
        solver_.state().State == solver::StateCode::Finished) {
      // Set before endClick() copies selfCheck_ into the snapshot. The snapshot before it is
      // unscored, so finishing again after a step back writes the score again.
      selfCheck_.scored = true;
      recorder_.addLine(selfCheck_.checker.scoreLine());
      keepEndInView();
    }
  }
  news_ = clickNews();
  if (phase() == Phase::Finished) news_.emplace_back(kSolutionFinishedNews);
}

void Lesson::cancel() {
  news_.clear();
  // After Start alone a click may still be open; it is dropped here and never reaches the history.
  // The typed cells and the options stay.
  recorder_.stop();
  startClickOpen_ = false;
  failedClick_ = false;
  history_.clear();
  forgetQuestion();
  locked_ = false;
  board_.setNextEnabled(false);
  board_.log.cut(0);
  board_.hideCoefficients();
  solver_.Reset();
  news_.emplace_back(kCancelledNews);
}

bool Lesson::stepBack() {
  news_.clear();
  if (!history_.canStepBack()) return false;
  forgetQuestion();
  failedClick_ = false;
  // A reference into the history, which must not change while it is used. Grid, log, solver and
  // self-check all go back to this one snapshot, so that the next step starts from matching parts.
  const Snapshot& back = history_.stepBack();
  board_.grid = back.grid;
  board_.log.cut(back.logEntries);
  solver_.Restore(back.after);
  selfCheck_ = back.selfCheck;
  news_.push_back(stepBackNews());
  return true;
}

std::string Lesson::stepBackNews() const {
  std::string news = "Шаг назад: снова показан шаг " + std::to_string(solver_.state().StepNo) + ".";
  for (const std::string& line : history_.lastStepLines()) news += "\n" + line;
  return news;
}

void Lesson::openSystem(const std::function<std::string()>& readBytes, const std::string& name) {
  news_.clear();
  if (locked_)
    fail("Систему нельзя открыть во время решения: сначала " + names_.press + names_.cancel);
  // Read after the lock test, so a refused command reads nothing; the typed system changes once
  // the bytes have been parsed.
  const std::string bytes = readBytes();
  if (bytes.size() > kSystemFileMaxBytes) ThrowSystemFileTooLarge();
  // A lesson that examines any system takes any size; otherwise n equations of n + 1 cells.
  const SystemRows rows = options_.anySystem ? ReadAnySystemFile(bytes) : ReadSystemFile(bytes);
  typeRows(rows);
  news_.push_back("Открыта система из файла «" + name + "»: " + EquationsCount(rows.size()));
}

std::string Lesson::systemFile() const { return WriteSystemFile(typedRows()); }

std::string Lesson::savedNews(const std::string& name) const {
  return "Система из " + EquationsGenitive(static_cast<std::size_t>(options_.m)) +
         " сохранена в файл «" + name + "»";
}

std::string Lesson::link() const { return WriteLink(options_, typedRows()); }

void Lesson::openLink(std::string_view fragment) {
  news_.clear();
  if (locked_)
    fail("Систему из ссылки нельзя открыть во время решения: сначала " + names_.press +
         names_.cancel);
  const LinkContent content = ReadLink(fragment);
  // Checked whole: none of these can refuse now.
  setAnySystem(content.options.anySystem);
  setApproximate(content.options.approximate);
  setDigits(content.options.digits);
  setLowestTerms(content.options.lowestTerms);
  setSelfCheck(content.options.selfCheck);
  // Must follow setAnySystem(), which makes the equations as many as the unknowns: in the other
  // order 2 equations in 3 unknowns would become 3.
  typeRows(content.rows);
  news_ = {"Открыта система из ссылки: " + EquationsCount(content.rows.size())};
}

std::string Lesson::handout(bool html) const {
  if (!locked_) fail("Решения ещё нет: сначала " + names_.press + names_.start);
  HandoutInput input;
  input.title = kApplicationTitle;
  input.system = typedRows();
  input.mode = {options_.approximate, options_.digits};
  // Empty between start() and the first next(): the handout then has the system and the mode but
  // no steps.
  input.clicks = history_.clicks();
  return html ? HandoutHtml(input) : HandoutText(input);
}

void Lesson::takeVariant(int number, bool fractions, bool exchange) {
  news_.clear();
  requireReady("Новую систему задать");
  CheckRange(number, kVariantRange, kVariantRefusal);
  const Variant made = MakeVariant({number, options_.n, fractions, exchange});
  typeRows(made.rows);
  news_.push_back("Вариант " + std::to_string(number) + ": система из " +
                  EquationsGenitive(made.rows.size()));
}

std::optional<std::string> Lesson::attempt(const std::function<void()>& command) {
  try {
    command();
    return std::nullopt;
  } catch (const std::exception& error) {
    std::string message = ShownFailure(error.what());
    // The unwinding has already run ClickEnd, so a click cut short is in the history, ready to
    // take the message.
    noteFailure(message);
    return message;
  }
}

void Lesson::noteFailure(const std::string& message) {
  // A refused command, such as a setting changed during a solution, made no click, and its message
  // must not land on the last one. Clearing the flag notes a failure once.
  if (!failedClick_) return;
  failedClick_ = false;
  history_.noteFailure(message);
}

std::vector<std::string> Lesson::clickNews() const {
  if (history_.clicks().empty()) return {};
  return WithoutBlankEnds(history_.clicks().back().record.logLines);
}

}  // namespace lesson
