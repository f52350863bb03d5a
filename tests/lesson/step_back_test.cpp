// Going back click by click on the in-memory board: at every click of every golden scenario a step
// back gives exactly what the click before left, and Next again gives exactly what the click gave,
// failing and chained clicks included.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/lesson_driver.h"
#include "testing/scenarios.h"
#include "testing/self_check_cases.h"

namespace {

using testkit::LessonDriver;
using testkit::ViewText;

// The whole view and the failures of the click, as one text.
std::string seen(const LessonDriver& session, std::size_t failuresBefore) {
  std::string text = ViewText(session.view());
  for (std::size_t i = failuresBefore; i < session.failures.size(); ++i)
    text += "failure: " + session.failures[i] + "\n";
  return text;
}

void prepare(LessonDriver& session, const testkit::Scenario& scenario) {
  session.type(scenario.systems[0]);
  session.setDigits(scenario.digits);
  session.setExact(scenario.exact);
}

class StepBackBoardTest : public ::testing::TestWithParam<testkit::Scenario> {};

// At every click k >= 2 of a solution: back, compare with the view after click k - 1; Next,
// compare with the view (and the failure) after click k.
TEST_P(StepBackBoardTest, BackAndForwardAtEveryClick) {
  const testkit::Scenario& scenario = GetParam();
  LessonDriver session;
  prepare(session, scenario);
  int undone = 0;
  for (const char action : scenario.clicks) {
    if (action == 'S') {
      session.start();
    } else if (action == 'C') {
      session.cancel();
      EXPECT_FALSE(session.lesson.history().canStepBack());
    } else if (action != 'N') {
      session.type(scenario.systems.at(static_cast<std::size_t>(action - '0')));
    } else if (session.board().nextEnabled) {
      ASSERT_TRUE(session.lesson.history().canStepBack() ||
                  session.lesson.history().clicks().size() == 1);
      const std::string before = ViewText(session.view());
      std::size_t failures = session.failures.size();
      session.next();
      const std::string after = seen(session, failures);
      const std::size_t clicks = session.lesson.history().clicks().size();
      SCOPED_TRACE("click " + std::to_string(clicks));

      session.stepBack();
      EXPECT_EQ(ViewText(session.view()), before);
      EXPECT_EQ(session.lesson.history().clicks().size(), clicks - 1);
      failures = session.failures.size();
      session.next();
      EXPECT_EQ(seen(session, failures), after);
      EXPECT_EQ(session.lesson.history().clicks().size(), clicks);
      ++undone;
    }
  }
  // Every scenario solves at least one step after Start.
  EXPECT_GT(undone, 0);
}

// From the end of a solution back down to Start's click one click at a time, then forward again
// to the end: every view on the way is the one the first run showed.
TEST_P(StepBackBoardTest, AllTheWayBackAndForwardAgain) {
  const testkit::Scenario& scenario = GetParam();
  LessonDriver session;
  prepare(session, scenario);
  std::vector<std::string> views;         // after each click of the solution under way
  std::vector<std::string> withFailures;  // the same, and the failures the click met
  for (const char action : scenario.clicks) {
    const bool next = action == 'N' && session.board().nextEnabled;
    const std::size_t failures = session.failures.size();
    if (action == 'S') session.start();
    if (action == 'N') session.next();
    if (action == 'C') session.cancel();
    if (action >= '0' && action <= '9')
      session.type(scenario.systems.at(static_cast<std::size_t>(action - '0')));
    if (action == 'S' || action == 'C') {
      views.clear();
      withFailures.clear();
    }
    if ((action == 'S' && !session.ready()) || next) {
      views.push_back(ViewText(session.view()));
      withFailures.push_back(seen(session, failures));
    }
  }
  ASSERT_EQ(views.size(), session.lesson.history().clicks().size());
  ASSERT_FALSE(views.empty());
  for (std::size_t k = views.size() - 1; k > 0; --k) {
    session.stepBack();
    EXPECT_EQ(ViewText(session.view()), views[k - 1]) << "back to click " << k;
  }
  // Start's click stays: nothing further back.
  EXPECT_FALSE(session.lesson.history().canStepBack());
  session.stepBack();
  EXPECT_EQ(ViewText(session.view()), views.front());
  for (std::size_t k = 1; k < views.size(); ++k) {
    const std::size_t failures = session.failures.size();
    session.next();
    EXPECT_EQ(seen(session, failures), withFailures[k]) << "forward to click " << k + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Golden, StepBackBoardTest, ::testing::ValuesIn(testkit::GoldenScenarios()),
                         [](const auto& info) { return testkit::TestName(info.param); });

// What the history keeps of a click: the solver's variables before and after it, the lines it
// added and the failure it met, also for a click that chained three steps.
TEST(StepBackHistory, KeepsWhatEachClickDid) {
  LessonDriver session;
  session.start();
  for (int i = 0; i < 4; ++i) session.next();
  const std::vector<lesson::Snapshot>& clicks = session.lesson.history().clicks();
  ASSERT_EQ(clicks.size(), 5U);
  const lesson::Snapshot& chained = clicks[4];
  EXPECT_EQ(chained.before.State, solver::StateCode::Announcement);
  EXPECT_EQ(chained.before.StepNo, 4);
  EXPECT_EQ(chained.after.State, solver::StateCode::PivotSearch);
  EXPECT_EQ(chained.after.StepNo, 5);
  EXPECT_EQ(chained.after.CurCol, 1);
  const lesson::Log& log = session.lesson.board().log;
  EXPECT_EQ(chained.logEntries, log.entries().size());
  const lesson::StepRecord& record = chained.record;
  ASSERT_GE(record.logLines.size(), 2U);
  EXPECT_EQ(record.logLines[0], "");
  EXPECT_EQ(record.logLines[1], "= 5 =");
  EXPECT_EQ(record.heading, "= 5 =");
  EXPECT_EQ(log.linesOf(clicks[3].logEntries) + record.logLines.size(), log.lines().size());
  EXPECT_EQ(chained.grid.cols, 5);
  EXPECT_EQ(chained.grid.rows, 4);
  EXPECT_EQ(chained.grid.cell(0, 1), session.board().cell(0, 1));
  EXPECT_TRUE(record.failures.empty());
  const std::vector<std::string> last = session.lesson.history().lastStepLines();
  ASSERT_FALSE(last.empty());
  EXPECT_EQ(last.front(), "= 5 =");
  EXPECT_EQ(last.back(), session.lesson.board().log.lines().back());

  // A failed click keeps its message, and writes no lines.
  LessonDriver failing;
  failing.type({{"4", "2", "x1"}, {"1", "1", "1"}});
  failing.start();
  failing.next();
  failing.next();
  ASSERT_EQ(failing.lesson.history().clicks().size(), 3U);
  const lesson::Snapshot& failed = failing.lesson.history().clicks().back();
  EXPECT_EQ(failed.record.failures,
            std::vector<std::string>{"'x1' is not a valid floating point value."});
  EXPECT_TRUE(failed.record.logLines.empty());
  // The step the log ends with is still the one before.
  EXPECT_EQ(failing.lesson.history().lastStepLines().front(), "= 2 =");
}

// Cancel and a new Start leave nothing to go back to; so does a Start that stopped in its copy.
TEST(StepBackHistory, CancelAndStartForgetTheClicks) {
  LessonDriver session;
  session.start();
  session.next();
  EXPECT_TRUE(session.lesson.history().canStepBack());
  session.cancel();
  EXPECT_TRUE(session.lesson.history().clicks().empty());
  session.start();
  EXPECT_EQ(session.lesson.history().clicks().size(), 1U);
  EXPECT_FALSE(session.lesson.history().canStepBack());
  session.next();
  session.cancel();
  session.setExact(true);
  session.type({{"2", "1", "3"}, {"1", "1,5x", "4"}});
  session.start();
  ASSERT_TRUE(session.ready());
  EXPECT_TRUE(session.lesson.history().clicks().empty());
}

}  // namespace

namespace {

// Self-check with the same answers (testing/self_check_cases.h): a step back takes its click's
// answer back with it. For every case, the log after each click with the case's steps back is
// the log of the straight run at that click, and going back and on again at any click at all
// ends with the straight run's log and score.
class StepBackSelfCheck : public ::testing::TestWithParam<testkit::SelfCheckBackCase> {
 protected:
  struct Played {
    LessonDriver driver;
    void click(const std::string& answer) {
      if (driver.ready()) driver.handle([&] { driver.lesson.start(); });
      if (driver.lesson.question()) driver.lesson.answer(answer);
      driver.handle([&] { driver.lesson.next(); });
    }
    const std::vector<std::string>& log() const { return driver.lesson.board().log.lines(); }
  };
  static void prepare(Played& p, const testkit::SelfCheckBackCase& c) {
    p.driver.type(c.rows);
    p.driver.setExact(c.exact);
    p.driver.lesson.setSelfCheck(true);
  }
};

TEST_P(StepBackSelfCheck, TheSameAnswersGiveTheSameLogWithAndWithoutStepsBack) {
  const testkit::SelfCheckBackCase& c = GetParam();
  Played straight;
  prepare(straight, c);
  std::vector<std::vector<std::string>> logs;
  do {
    straight.click(c.answer);
    logs.push_back(straight.log());
  } while (straight.driver.running() && logs.size() < 100);
  ASSERT_TRUE(straight.driver.failures.empty());
  EXPECT_EQ(logs.back().back(), c.score);
  const int after = c.after ? c.after : static_cast<int>(logs.size());
  ASSERT_GE(after - 1 - c.backs, 0);

  Played back;
  prepare(back, c);
  for (int i = 0; i < after; ++i) {
    back.click(c.answer);
    ASSERT_EQ(back.log(), logs[static_cast<std::size_t>(i)]) << "click " << i + 1;
  }
  for (int b = 1; b <= c.backs; ++b) {
    back.driver.stepBack();
    ASSERT_EQ(back.log(), logs[static_cast<std::size_t>(after - 1 - b)]) << "back " << b;
  }
  for (auto i = static_cast<std::size_t>(after - c.backs); i < logs.size(); ++i) {
    back.click(c.answer);
    ASSERT_EQ(back.log(), logs[i]) << "click " << i + 1 << " again";
  }

  // Back and on again after any click.
  for (std::size_t k = 2; k <= logs.size(); ++k) {
    Played once;
    prepare(once, c);
    for (std::size_t i = 0; i < k; ++i) once.click(c.answer);
    once.driver.stepBack();
    while (once.driver.running()) once.click(c.answer);
    EXPECT_EQ(once.log(), logs.back()) << "back after click " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StepBackSelfCheck,
                         ::testing::ValuesIn(testkit::SelfCheckBackCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
