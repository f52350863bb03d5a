// The golden transcripts played on the solver alone: the same clicks as on the window, on the
// in-memory board, give the same text click by click.

#include <gtest/gtest.h>

#include "testing/scenarios.h"
#include "testing/session.h"

namespace {

class GoldenBoardTest : public ::testing::TestWithParam<testkit::Scenario> {};

TEST_P(GoldenBoardTest, ClickByClick) {
  const testkit::Scenario& scenario = GetParam();
  const std::string transcript = testkit::PlayOnBoard(scenario);
  if (testkit::WritingGolden()) {
    testkit::WriteGolden(scenario, transcript);
  } else {
    EXPECT_EQ(transcript, testkit::ReadGolden(scenario)) << testkit::GoldenPath(scenario);
  }
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenBoardTest, ::testing::ValuesIn(testkit::GoldenScenarios()),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
