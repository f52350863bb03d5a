// The golden transcripts played on the real window: every click as a user makes it, and after
// each what the working grid, its selection, the labels, Next and the log show.

#include "testing/scenarios.h"
#include "testing/transcript.h"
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
    const controls::Label* labels[] = {f.Label7, f.Label8, f.Label9};
    for (int k = 0; k < 3; ++k)
      if (labels[k]->isVisible()) v.labels[k] = labels[k]->caption().toStdString();
    v.nextEnabled = f.Button1->isEnabled();
    for (const QString& line : log()) v.log.push_back(line.toStdString());
    v.setSolverState(f.solverState());
    return v;
  }
};

TEST_P(GoldenWindowTest, ClickByClick) {
  const testkit::Scenario& scenario = GetParam();
  enterSystem(typed(scenario.systems[0]));
  setDigits(scenario.digits);
  if (scenario.exact) setExactMode();
  testkit::Transcript transcript;
  for (const char action : scenario.clicks) {
    const std::size_t seen = failures.size();
    std::string name;
    switch (action) {
      case 'S':
        name = "Start";
        start();
        break;
      case 'N':
        name = "Next";
        next();
        break;
      case 'C':
        name = "Cancel";
        click(form().Button3);
        break;
      default:
        name = std::string("type system ") + action;
        enterSystem(typed(scenario.systems[static_cast<std::size_t>(action - '0')]));
        break;
    }
    std::vector<std::string> shown;
    for (std::size_t i = seen; i < failures.size(); ++i)
      shown.push_back(failures[i].text.toStdString());
    transcript.record(name, shown, view());
  }
  EXPECT_EQ(transcript.text(), testkit::ExpectedTranscript(scenario, transcript.text()))
      << testkit::GoldenPath(scenario);
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenWindowTest, ::testing::ValuesIn(testkit::GoldenScenarios()),
                         [](const auto& info) { return testkit::TestName(info.param); });

}  // namespace
