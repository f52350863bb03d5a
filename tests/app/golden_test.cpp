// The golden transcripts played on the real window: every click as a user makes it, and after
// each what the working grid, its selection, the labels, Next and the log show.

#include "testing/scenarios.h"
#include "testing/transcript.h"
#include "tests/app/window_fixture.h"

namespace {

// Cell texts are decoded from UTF-8 and keep their row and column order; rows may differ in
// length.
std::vector<std::vector<QString>> typed(const testkit::Rows& rows) {
  std::vector<std::vector<QString>> result;
  for (const auto& row : rows) {
    result.emplace_back();
    for (const std::string& text : row) result.back().push_back(QString::fromStdString(text));
  }
  return result;
}

class GoldenWindowTest : public WindowTest,
                         public ::testing::WithParamInterface<testkit::Scenario> {};

TEST_P(GoldenWindowTest, ClickByClick) {
  const testkit::Scenario& scenario = GetParam();
  // The first system, the digits and the mode are set before the loop, so the transcript has no
  // entry for them.
  enterSystem(typed(scenario.systems[0]));
  setDigits(scenario.digits);
  if (scenario.exact) setExactMode();
  testkit::Transcript transcript;
  for (const char action : scenario.clicks) {
    // `failures` grows over the whole scenario, so the count before the click marks where its own
    // messages begin: with one earlier failure, `seen` is 1 and the copy below starts at index 1.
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
        // Any other character is taken as a digit indexing `systems`: '1' - '0' = 1 types the
        // second one. A new action letter needs its own case above.
        name = std::string("type system ") + action;
        enterSystem(typed(scenario.systems[static_cast<std::size_t>(action - '0')]));
        break;
    }
    std::vector<std::string> shown;
    for (std::size_t i = seen; i < failures.size(); ++i)
      shown.push_back(failures[i].text.toStdString());
    transcript.record(name, shown, boardView());
  }
  // Compared once, after the last click, so a mismatch prints the whole run.
  EXPECT_EQ(transcript.text(), testkit::ExpectedTranscript(scenario, transcript.text()))
      << testkit::GoldenPath(scenario);
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenWindowTest, ::testing::ValuesIn(testkit::GoldenScenarios()),
                         [](const auto& info) { return testkit::TestName(info.param); });

}  // namespace
