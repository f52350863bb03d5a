// The golden transcripts played on the solver alone: the same clicks as on the window, on the
// in-memory board, give the same text click by click.

#include <gtest/gtest.h>

#include "testing/lesson_driver.h"
#include "testing/scenarios.h"

namespace {

class GoldenBoardTest : public ::testing::TestWithParam<testkit::Scenario> {};

TEST_P(GoldenBoardTest, ClickByClick) {
  const testkit::Scenario& scenario = GetParam();
  const std::string transcript = testkit::PlayOnBoard(scenario);
  EXPECT_EQ(transcript, testkit::ExpectedTranscript(scenario, transcript))
      << testkit::GoldenPath(scenario);
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenBoardTest, ::testing::ValuesIn(testkit::GoldenScenarios()),
                         [](const auto& info) { return testkit::TestName(info.param); });

}  // namespace
