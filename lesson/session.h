#pragma once

// A lesson's solution, whatever shows it: the window, the terminal, the tests. The front end
// implements the board (the working grid, the log, the labels, Next, and the number of variables
// and the mode, read live), gives the session its commands and draws what the session reports.
// The session owns the rules: when Start, Next, Cancel and a step back may run, the lock on the
// input from Start to Cancel, the clicks kept for a step back and for the handout, and the
// self-check's questions and score.
//
// Failures are the steps' own: a command throws the step's exception, and the front end's top
// level, which shows it, tells the session with noteFailure, so that the click is kept with it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lesson/checker.h"
#include "lesson/history.h"
#include "lesson/recording_board.h"
#include "lesson/step_record.h"
#include "solver/board.h"
#include "solver/solver.h"

namespace lesson {

enum class Phase {
  Ready,     // the input may change; Start begins a solution
  Running,   // the input is locked; Next runs the next step
  Finished,  // the input is locked; only Cancel (or a step back) leads on
};

class Session {
 public:
  explicit Session(solver::Board& board);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Phase phase() const;
  // From Start to Cancel the typed system, n, the mode and the digits stay as they are: a front
  // end locks its input, and a file or a variant is not taken in.
  bool inputLocked() const { return locked_; }

  // The decimals kept in approximate mode, for the next steps; ignored while the input is locked.
  void setDigits(int digits);
  // Every kind of system (m equations, free unknowns, no solution, the general solution), or only
  // those with one solution, as the steps were first made: taken at Start.
  void setAnySystem(bool on) { solver_.SetAnySystem(on); }
  bool anySystem() const { return solver_.anySystem(); }
  // Self-check: taken at Start, so that a change during a solution counts from the next one.
  void setSelfCheck(bool on) { selfCheckWanted_ = on; }
  bool selfCheck() const { return selfCheckWanted_; }

  // Start, while ready: the working grid takes the typed system (see solver::Solver::Start) and
  // the input is locked, Next enabled. Its first step comes with the next call of next(), after
  // any question, and belongs to Start's click. A cell that does not convert throws, and the
  // session stays ready with nothing kept.
  void start(const solver::Solver::TypedCell& typed);

  // The question before the step that next() runs, in a solution started in self-check mode:
  // worked out once, the same until that step has run. None where the step has nothing to work
  // out, or where it fails when worked out: the step itself then fails once, as always, when it
  // runs.
  std::optional<Question> question();
  // Checks and counts an answer to the question; none for an answer that skips it, and for a
  // second answer to the same question.
  std::optional<Verdict> answer(std::string_view text);

  // One click on Next, while running: the step, and where a solution in self-check mode
  // finishes, the score. Throws the step's failure.
  void next();

  // Back to ready at any time: the log emptied, the labels hidden, the clicks forgotten.
  void cancel();

  bool canStepBack() const { return history_.canStepBack(); }
  // Undoes the newest click of Next, however many steps it chained, down to Start's; false when
  // there is nothing to undo.
  bool stepBack();
  // What a screen reader is told after a step back: «Шаг назад: снова показан шаг N.» and the
  // lines of that step.
  std::string stepBackNews() const;

  // The front end's word that the click just made failed with message (as its error box shows
  // it); kept with the click for a step back and for the handout.
  void noteFailure(const std::string& message);

  // The lines the last click wrote, without the empty lines around them: what a screen reader is
  // told once the click is over.
  std::vector<std::string> news() const;

  const History& history() const { return history_; }
  const solver::SolverState& state() const { return solver_.state(); }

 private:
  // A click of the solution from its start to its end, failed or not; kept in the history.
  void beginClick();
  void endClick(bool completed);
  class ClickEnd;
  void forgetQuestion();

  solver::Board& board_;
  RecordingBoard recorder_;
  solver::Solver solver_;
  History history_;
  Checker checker_;
  bool locked_ = false;
  bool startClickOpen_ = false;  // Start's click waits for its first step
  bool selfCheckWanted_ = false;
  bool selfCheckActive_ = false;  // for the solution under way
  bool scored_ = false;
  StepRecord open_;         // the click under way
  bool workedOut_ = false;  // the question of the step next() runs, if any, is in question_
  bool answered_ = false;
  std::optional<Question> question_;
};

}  // namespace lesson
