// The golden transcripts played on the real window: every click as a user makes it, and after
// each what the working grid, its selection, the labels, Next and the log show.

#include "testing/player.h"
#include "testing/scenarios.h"
#include "tests/app/window_fixture.h"

namespace {

std::vector<std::vector<QString>> typed(const testkit::Rows& rows) {
  std::vector<std::vector<QString>> result;
  for (const auto& row : rows) {
    result.emplace_back();
    for (const std::string& text : row) result.back().push_back(QString::fromStdString(text));
  }
  return result;
}

class GoldenWindowTest : public WindowTest,
                         public ::testing::WithParamInterface<testkit::Scenario> {
 protected:
  // The window's buttons, clicked as a user clicks them.
  class Buttons final : public testkit::ScenarioTarget {
   public:
    explicit Buttons(GoldenWindowTest& test) : test_(test) {}
    void type(const testkit::Rows& rows) override { test_.enterSystem(typed(rows)); }
    void setDigits(int digits) override { test_.setDigits(digits); }
    void setExactMode() override { test_.setExactMode(); }
    void start() override { test_.start(); }
    void next() override { test_.next(); }
    void cancel() override { test_.click(test_.form().Button3); }
    std::vector<std::string> failures() const override {
      std::vector<std::string> shown;
      for (const Failure& failure : test_.failures) shown.push_back(failure.text.toStdString());
      return shown;
    }
    testkit::BoardView view() override { return test_.boardView(); }

   private:
    GoldenWindowTest& test_;
  };
};

TEST_P(GoldenWindowTest, ClickByClick) {
  const testkit::Scenario& scenario = GetParam();
  Buttons buttons(*this);
  const std::string transcript = testkit::Play(scenario, buttons);
  EXPECT_EQ(transcript, testkit::ExpectedTranscript(scenario, transcript))
      << testkit::GoldenPath(scenario);
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenWindowTest, ::testing::ValuesIn(testkit::GoldenScenarios()),
                         [](const auto& info) { return testkit::TestName(info.param); });

}  // namespace
