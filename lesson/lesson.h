#pragma once

// A lesson, whatever shows it: the window, the terminal, the web page, the tests. The lesson owns
// its board (in memory), the typed system and the options; it checks every rule once (when Start,
// Next, Cancel and a step back may run, the lock on the input from Start to Cancel, the ranges),
// keeps the clicks for a step back and for the handout, asks the self-check's questions and
// keeps the score. A front end passes the user's edits and clicks on as commands and draws the
// view it gets back after each; it holds no second copy of a rule, a limit or a message.
//
// Failures are exceptions with the user's message, thrown where they are met. A front end's top
// level catches them: the window's handler wrapper, or attempt() here for the front ends without
// one; either tells the lesson with noteFailure, which keeps the message with the click it ended.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lesson/checker.h"
#include "lesson/history.h"
#include "lesson/lesson_board.h"
#include "lesson/recording_board.h"
#include "lesson/snapshot.h"
#include "lesson/system_file.h"
#include "lesson/variant.h"
#include "solver/solver.h"

namespace lesson {

enum class Phase {
  Ready,     // the input may change; Start begins a solution
  Running,   // the input is locked; Next runs the next step
  Finished,  // the input is locked; only Cancel (or a step back) leads on
};

// A whole-number option's range, from which both the front ends' controls and the messages that
// refuse a number outside it are made.
struct Range {
  int low = 0;
  int high = 0;
  bool contains(int value) const { return value >= low && value <= high; }
};
inline constexpr Range kVariablesRange{solver::kMinVariables, solver::kMaxVariables};
inline constexpr Range kEquationsRange{solver::kMinRows, solver::kMaxRows};
inline constexpr Range kDigitsRange{solver::kMinDigits, solver::kMaxDigits};
inline constexpr Range kVariantRange{kFirstVariant, kLastVariant};
// What a number for each of these is refused with: the `what` of RangeFailure, for the lesson's
// own checks and for a front end that reads the number from a typed text.
inline constexpr char kVariablesRefusal[] = "Неверное число переменных";
inline constexpr char kEquationsRefusal[] = "Неверное число уравнений";
inline constexpr char kDigitsRefusal[] = "Неверное число знаков после запятой";
inline constexpr char kVariantRefusal[] = "Неверный номер варианта";

// "Неверное число переменных «12»: нужно целое число от 2 до 10": what a number typed for an
// option of that range is refused with; text as it was typed.
std::string RangeFailure(const std::string& what, const std::string& text, Range range);
// Throws RangeFailure unless range contains value.
void CheckRange(int value, Range range, const std::string& what);
// A whole number typed for an option of range: a text that is no number (digits only) is refused
// as a number out of the range is. The range itself is the lesson's to check, after its other
// rules.
int WholeNumberOf(const std::string& text, const std::string& what, Range range);

// The longest text a typed cell takes, in characters: as much as the window's cell editor takes.
inline constexpr std::size_t kMaxCellChars = 32767;
// Throws unless text fits a typed cell.
void CheckCellText(const std::string& text);
// Throws unless rows may be the typed system: m rows of n + 1 cells, n and m in their ranges, and
// m = n unless any system is examined.
void CheckSystemShape(const SystemRows& rows, bool anySystem);

// How a front end names its commands inside the lesson's messages: buttons to press in the
// window and on the page, words to type in the terminal.
struct CommandNames {
  std::string start = "«Начать»";
  std::string next = "«Далее»";
  std::string back = "«Шаг назад»";
  std::string cancel = "«Отмена»";
  std::string press = "нажмите ";  // before a command the user is told to give
};

struct Options {
  int n = 4;  // unknowns
  int m = 4;  // equations: n unless any system is examined
  bool anySystem = false;
  bool approximate = true;
  int digits = 5;
  bool selfCheck = false;  // for the next Start
  // Exact mode's fractions in lowest terms, the sign in the numerator (solver::Mode); taken at
  // Start. Approximate mode ignores it.
  bool lowestTerms = false;
};

// Which commands may run now; Cancel always may.
struct Enabled {
  bool input = false;  // the typed system, the counts, the mode, files and variants
  bool start = false;
  bool next = false;
  bool stepBack = false;
  bool saveSolution = false;  // the handout
};

// What a front end draws after a command.
struct View {
  Phase phase = Phase::Ready;
  Options options;
  SystemRows typed;  // m rows of n + 1 texts, the right-hand side last
  WorkingGrid grid;
  const Log* log = nullptr;  // the lesson's own, as it stands until the next command
  Enabled enabled;
  // What a screen reader is told after the command: the lines a click wrote, the state an option
  // was set to, the file opened.
  std::vector<std::string> news;
};

class Lesson {
 public:
  // As a lesson opens: the sample system typed, approximate mode with 5 digits, ready.
  explicit Lesson(CommandNames names = {});
  Lesson(const Lesson&) = delete;
  Lesson& operator=(const Lesson&) = delete;

  View view() const;
  Phase phase() const;
  const Options& options() const { return options_; }
  bool inputLocked() const { return locked_; }
  SystemRows typedRows() const;

  // The options and the typed system; each refused while the input is locked, and a number out
  // of its range refused with the range in the message.
  void setVariables(int n);
  void setEquations(int m);  // only while any system is examined
  void setAnySystem(bool on);
  void setApproximate(bool on);
  void setDigits(int digits);
  void setLowestTerms(bool on);
  // Self-check takes effect at the next Start, so it may change at any time.
  void setSelfCheck(bool on);
  void setTyped(int col, int row, const std::string& text);
  // The whole typed system, its counts from its rows: m rows of n + 1 cells, m = n unless any
  // system is examined. The front end with an input grid of its own passes it on before Start
  // and before saving; the rows are what that grid holds, checked by the grid as typed.
  void setSystem(const SystemRows& rows);
  // Throws «<what> нельзя во время решения: сначала …» while a solution locks the input: for a
  // front end's command that changes the input in steps of its own (the terminal reads the rows of
  // a typed system only once the lesson may take them).
  void requireReady(const std::string& what) const;

  // Start, while ready: the working grid takes the typed system (see solver::Solver::Start) and
  // the input is locked, Next enabled. Its first step comes with the next call of next(), after
  // any question, and belongs to Start's click. A cell that does not convert throws, and the
  // lesson stays ready with nothing kept.
  void start();
  // The question before the step that next() runs, in a solution started in self-check mode:
  // worked out once, the same until that step has run. None where the step has nothing to work
  // out, or where it fails when worked out: the step itself then fails once, when it runs.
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
  // Undoes the newest click of Next, however many steps it chained, down to Start's, and the
  // self-check's score with it; false when there is nothing to undo.
  bool stepBack();

  // Files and variants. openSystem reads a system file's bytes (name for the news) as the
  // lesson's kind of system takes it; systemFile is the typed system as a file's text; handout
  // is the solution so far, a web page or plain text; takeVariant types a numbered variant of n
  // unknowns.
  // The bytes are read (readBytes, which throws its own failures) only once the lesson may take
  // a system.
  void openSystem(const std::function<std::string()>& readBytes, const std::string& name);
  std::string systemFile() const;
  std::string handout(bool html) const;
  void takeVariant(int number, bool fractions, bool exchange);
  // What a screen reader is told once a system is saved to the file of that name.
  std::string savedNews(const std::string& name) const;
  // The typed system and the options as a link's fragment, and back (lesson/link.h). openLink
  // checks the whole fragment before it changes anything, and only while the input may change;
  // then the options and the system are the link's, as if set one by one.
  std::string link() const;
  void openLink(std::string_view fragment);

  // The front end's top level for a command: runs it and returns the failure's message as an
  // error box shows it, or none; the message of a click's own failure is kept with the click.
  std::optional<std::string> attempt(const std::function<void()>& command);
  // The front end's word that the click just made failed with message (as its error box shows
  // it); kept with the click for a step back and for the handout. A refusal before any click
  // began is not the click's and is not kept.
  void noteFailure(const std::string& message);

  // The lines the last click wrote, without the empty lines around them: what a screen reader is
  // told once the click is over.
  std::vector<std::string> clickNews() const;
  // What a screen reader is told after a step back: «Шаг назад: снова показан шаг N.» and the
  // lines of that step.
  std::string stepBackNews() const;

  const History& history() const { return history_; }
  const solver::SolverState& state() const { return solver_.state(); }
  const LessonBoard& board() const { return board_; }

 private:
  class ClickEnd;
  void beginClick();
  void endClick(bool completed);
  void forgetQuestion();
  void keepEndInView();
  void typeRows(const SystemRows& rows);

  CommandNames names_;
  Options options_;
  // The typed cells by [col][row], inside the counts and out, as an input grid keeps them.
  std::array<std::array<std::string, solver::kMaxRows>, solver::kMaxColumns> typed_;
  LessonBoard board_;
  RecordingBoard recorder_{board_};
  solver::Solver solver_{recorder_};
  History history_;
  SelfCheckState selfCheck_;
  bool locked_ = false;
  bool startClickOpen_ = false;   // Start's click waits for its first step
  bool selfCheckActive_ = false;  // for the solution under way
  bool failedClick_ = false;      // the newest click ended in a failure not yet noted
  StepRecord open_;               // the click under way
  solver::SolverState before_;    // the solver's variables as the click under way began
  std::size_t clickEntries_ = 0;  // the log's entries as the click under way began
  bool workedOut_ = false;        // the question of the step next() runs, if any, is in question_
  bool answered_ = false;
  std::optional<Question> question_;
  std::vector<std::string> news_;
};

}  // namespace lesson
