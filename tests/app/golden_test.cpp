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
    testkit::BoardView view() override { return test_.view(); }

   private:
    GoldenWindowTest& test_;
  };

  testkit::BoardView view() {
    TForm1& f = form();
    testkit::BoardView v;
    v.colCount = f.StringGrid2->colCount();
    v.rowCount = f.StringGrid2->rowCount();
    for (int r = 0; r < v.rowCount; ++r) {
      v.rows.emplace_back();
      for (int c = 0; c < v.colCount; ++c) v.rows.back().push_back(cell(c, r).toStdString());
    }
    const controls::GridRect s = f.StringGrid2->selectionRect();
    v.selection = {s.Left, s.Top, s.Right, s.Bottom};
    for (std::size_t k = 0; k < 3; ++k) {
      const controls::Label* label = f.*TForm1::CoefficientLabels[k];
      if (label->isVisible()) v.labels[k] = label->caption().toStdString();
    }
    v.nextEnabled = f.Button1->isEnabled();
    for (const QString& line : log()) v.log.push_back(line.toStdString());
    v.setSolverState(f.solverState());
    return v;
  }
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
