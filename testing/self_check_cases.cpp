/*
 * Holds the table of self-check solutions with steps back, built on the first call and shared by
 * later ones.
 */
#include "testing/self_check_cases.h"

namespace testkit {

const std::vector<SelfCheckBackCase>& SelfCheckBackCases() {
  static const Rows kTwoByTwo = {{"2", "1", "3"}, {"1", "3", "4"}};
  // Score lines count answered questions only: the case with an empty answer expects 0 of 0, its
  // answered counterpart 2 of 4.
  static const std::vector<SelfCheckBackCase> cases = {
      {"SampleBackInTheMiddle", SampleSystem(), false, "1", 10, 1,
       "Проверь себя: верных ответов 1 из 10."},
      {"SampleThreeBacks", SampleSystem(), false, "1", 12, 3,
       "Проверь себя: верных ответов 1 из 10."},
      {"SampleBackFromTheEnd", SampleSystem(), false, "1", 0, 1,
       "Проверь себя: верных ответов 1 из 10."},
      {"TwoByTwoSkippedBackFromTheEnd", kTwoByTwo, true, "", 0, 1,
       "Проверь себя: верных ответов 0 из 0."},
      {"TwoByTwoAnsweredBackInTheMiddle", kTwoByTwo, true, "1", 4, 2,
       "Проверь себя: верных ответов 2 из 4."},
  };
  return cases;
}

}  // namespace testkit
