/*
 * Drives a lesson::Lesson through the checks a front end's controls make, and copies its view into
 * plain data for tests. Input and Start pass only while the input is unlocked, Next only while the
 * lesson is running; otherwise the call is dropped without a failure. What does run goes through
 * handle(), which collects failure messages. PlayOnBoard puts such a driver behind the
 * ScenarioTarget interface and lets Play make the clicks.
 */
#include "testing/lesson_driver.h"

#include "testing/player.h"

namespace testkit {

std::optional<std::string> DrawnBoard::label(int row) const {
  // Rows count from 1, labels from 0: row 1 reads labels[0]. A row outside the labels, 0 included,
  // makes at() throw.
  const lesson::CoefficientLabel& shown = labels.at(static_cast<std::size_t>(row - 1));
  if (!shown.shown) return std::nullopt;
  return shown.caption;
}

DrawnBoard Draw(const lesson::View& view) {
  DrawnBoard b;
  b.n = view.options.n;
  b.m = view.options.m;
  b.isApproximate = view.options.approximate;
  b.colCount = view.grid.cols;
  b.rowCount = view.grid.rows;
  b.selection = view.grid.selection;
  b.labels = view.grid.labels;
  b.nextEnabled = view.grid.nextEnabled;
  // The view holds the log by pointer; copying its lines keeps this board as it was when later
  // clicks change the lesson.
  b.log = view.log->lines();
  b.grid = view.grid;
  b.typed = view.typed;
  return b;
}

void LessonDriver::type(const Rows& rows) {
  if (!lesson.inputLocked()) handle([&] { lesson.setSystem(rows); });
}

void LessonDriver::setDigits(int digits) {
  if (!lesson.inputLocked()) handle([&] { lesson.setDigits(digits); });
}

void LessonDriver::setExact(bool exact) {
  if (!lesson.inputLocked()) handle([&] { lesson.setApproximate(!exact); });
}

void LessonDriver::start() {
  if (lesson.inputLocked()) return;
  // Both calls share one attempt, so when start() throws, next() is skipped and a single failure
  // is kept.
  handle([this] {
    lesson.start();
    lesson.next();
  });
}

void LessonDriver::next() {
  if (running()) handle([this] { lesson.next(); });
}

BoardView LessonDriver::view() const {
  const lesson::View shown = lesson.view();
  BoardView v;
  v.colCount = shown.grid.cols;
  v.rowCount = shown.grid.rows;
  for (int r = 0; r < shown.grid.rows; ++r) v.rows.push_back(shown.grid.row(r));
  const solver::GridRect& s = shown.grid.selection;
  v.selection = {s.Left, s.Top, s.Right, s.Bottom};
  // A hidden label's entry keeps its default value, so its caption doesn't reach the transcript.
  for (std::size_t k = 0; k < v.labels.size(); ++k)
    if (shown.grid.labels[k].shown) v.labels[k] = shown.grid.labels[k].caption;
  v.nextEnabled = shown.grid.nextEnabled;
  v.log = shown.log->lines();
  v.setSolverState(lesson.state());
  return v;
}

std::string PlayOnBoard(const Scenario& scenario) {
  // The lesson's buttons, as the player makes its clicks.
  class Buttons final : public ScenarioTarget {
   public:
    void type(const Rows& rows) override { driver.type(rows); }
    void setDigits(int digits) override { driver.setDigits(digits); }
    void setExactMode() override { driver.setExact(true); }
    void start() override { driver.start(); }
    void next() override { driver.next(); }
    void cancel() override { driver.cancel(); }
    std::vector<std::string> failures() const override { return driver.failures; }
    BoardView view() override { return driver.view(); }

    LessonDriver driver;
  } buttons;
  return Play(scenario, buttons);
}

}  // namespace testkit
