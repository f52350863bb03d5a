/*
 * Runs a solution as a series of clicks. A click opens a record, lets the solver write through the
 * recorder, completes the record from the solver's variables and hands it to the history. start()
 * opens the first click and leaves it open, so that the first next() runs inside it; later calls
 * of next() open their own. question() must come before answer(), and the step that follows
 * discards both. The lock that start() sets is released only by cancel().
 */
#include "lesson/session.h"

#include <exception>
#include <utility>

namespace lesson {

// Ends the click however the command ends: a failure thrown through it leaves the click kept as
// far as it got.
class Session::ClickEnd {
 public:
  // The number of exceptions in flight is kept and compared at the end: a different number there
  // means that the scope is being left by a throw.
  explicit ClickEnd(Session& session)
      : session_(session), exceptions_(std::uncaught_exceptions()) {}
  ~ClickEnd() { session_.endClick(std::uncaught_exceptions() == exceptions_); }
  ClickEnd(const ClickEnd&) = delete;
  ClickEnd& operator=(const ClickEnd&) = delete;

 private:
  Session& session_;
  int exceptions_;
};

Session::Session(solver::Board& board) : board_(board), recorder_(board), solver_(recorder_) {}

// Running and Finished are not stored: they differ only by the board's Next button, so disabling
// it also stops next() and question().
Phase Session::phase() const {
  if (!locked_) return Phase::Ready;
  return board_.isNextEnabled() ? Phase::Running : Phase::Finished;
}

void Session::setDigits(int digits) {
  if (!locked_) solver_.SetDigits(static_cast<std::uint8_t>(digits));
}

void Session::beginClick() {
  history_.beginClick(solver_.state());
  open_ = {};
  // Kind, column and row are taken before the step runs, since the step moves the solver's
  // variables on and endClick() needs to know where the click began.
  open_.kind = solver_.state().State;
  open_.column = solver_.state().CurCol;
  open_.row = solver_.state().CurRow;
  recorder_.record(open_);
}

// The record's facts that the solver's variables give: the step's number, the pivot row found,
// and the row operations of a click that ran to its end.
void Session::endClick(bool completed) {
  recorder_.stop();
  const solver::SolverState& s = solver_.state();
  StepRecord& r = open_;
  r.number = s.StepNo;
  const int c = r.column;
  const int row = r.row;
  const bool pivotFound = s.CurCol == c;  // a free column moves the pass on at once
  if (r.kind == solver::StateCode::PivotSearch && pivotFound) r.pivotRow = s.PivotRow;
  const int equations = s.AnySystem ? s.EqCount : board_.varCount();
  if (completed) {
    switch (r.kind) {
      case solver::StateCode::RowExchange:
        if (s.PivotRow != row)
          r.operations.push_back({RowOperation::Kind::Exchange, row, s.PivotRow, {}});
        break;
      case solver::StateCode::Division:
        // The pivot as it stood before the click: the division has made it 1 since.
        for (const CellChange& change : r.changed)
          if (change.col == c && change.row == row)
            r.operations.push_back({RowOperation::Kind::Division, row, row, change.before});
        break;
      case solver::StateCode::Announcement:
      case solver::StateCode::RowOperations:
        // Coef holds a factor for each row below the pivot row. With row 0, three equations and
        // factors "-2" and "0" for rows 1 and 2, one operation is noted, on row 1.
        for (std::size_t j = static_cast<std::size_t>(row) + 1; j < s.Coef.size(); ++j) {
          const std::string& k = s.Coef[j];
          if (static_cast<int>(j) >= equations || k.empty() || k == "0") continue;
          r.operations.push_back({RowOperation::Kind::AddMultiple, static_cast<int>(j), row, k});
        }
        break;
      default: break;
    }
  }
  history_.endClick(board_, s, std::move(open_));
  open_ = {};
}

void Session::forgetQuestion() {
  workedOut_ = false;
  answered_ = false;
  question_.reset();
}

void Session::start(const solver::Solver::TypedCell& typed) {
  if (locked_) return;
  history_.clear();
  forgetQuestion();
  // A cell that does not convert ends Start inside the copy: no solution began, nothing to keep.
  solver_.Start(typed);
  locked_ = true;
  // The click opens after the solver has started, so the history's state before it is that of the
  // started solution; the self-check line below then falls into this click's record.
  beginClick();
  startClickOpen_ = true;
  recorder_.setNextEnabled(true);
  selfCheckActive_ = selfCheckWanted_;
  checker_ = {};
  scored_ = false;
  if (selfCheckActive_) recorder_.addLine(kSelfCheckLine);
}

std::optional<Question> Session::question() {
  if (!selfCheckActive_ || phase() != Phase::Running) return std::nullopt;
  // workedOut_ is kept apart from question_, because an empty question_ may also mean that the
  // step has nothing to ask.
  if (!workedOut_) {
    question_ = checker_.Ask(board_, solver_.state());
    workedOut_ = true;
  }
  return question_;
}

std::optional<Verdict> Session::answer(std::string_view text) {
  if (!question_ || answered_) return std::nullopt;
  std::optional<Verdict> verdict = checker_.Answer(*question_, text);
  // An answer that gives no verdict leaves the question open, so another may follow it.
  answered_ = verdict.has_value();
  return verdict;
}

void Session::next() {
  if (phase() != Phase::Running) return;
  if (!startClickOpen_) beginClick();
  startClickOpen_ = false;
  forgetQuestion();
  // Declared before the step, so that its destructor closes the click after the score line is
  // written, and also when Next() throws.
  const ClickEnd end(*this);
  solver_.Next();
  if (selfCheckActive_ && !scored_ && solver_.state().State == solver::StateCode::Finished) {
    scored_ = true;
    recorder_.addLine(checker_.ScoreLine());
  }
}

void Session::cancel() {
  // Start's click may still be open here, so the recording stops before anything is cleared.
  recorder_.stop();
  startClickOpen_ = false;
  history_.clear();
  forgetQuestion();
  locked_ = false;
  board_.setNextEnabled(false);
  board_.truncateLog(0);
  board_.hideCoefficients();
  solver_.Reset();
}

bool Session::stepBack() {
  if (!history_.canStepBack()) return false;
  forgetQuestion();
  history_.stepBack(board_, solver_);
  return true;
}

std::string Session::stepBackNews() const {
  std::string news = "Шаг назад: снова показан шаг " + std::to_string(solver_.state().StepNo) + ".";
  for (const std::string& line : history_.lastStepLines()) news += "\n" + line;
  return news;
}

void Session::noteFailure(const std::string& message) { history_.noteFailure(message); }

std::vector<std::string> Session::news() const {
  if (history_.clicks().empty()) return {};
  return WithoutBlankEnds(history_.clicks().back().record.logLines);
}

}  // namespace lesson
