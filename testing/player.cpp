/*
 * Replays a scenario's click string on a ScenarioTarget and records, after each click, its name,
 * the failures it added and the resulting view.
 */
#include "testing/player.h"

namespace testkit {

std::string Play(const Scenario& scenario, ScenarioTarget& target) {
  target.type(scenario.systems[0]);
  target.setDigits(scenario.digits);
  if (scenario.exact) target.setExactMode();
  Transcript transcript;
  for (const char action : scenario.clicks) {
    // The target's failures accumulate, so the count before the click marks where its own begin:
    // with 2 before and 3 after, only the third is recorded.
    const std::size_t seen = target.failures().size();
    std::string name;
    switch (action) {
      case 'S':
        name = "Start";
        target.start();
        break;
      case 'N':
        name = "Next";
        target.next();
        break;
      case 'C':
        name = "Cancel";
        target.cancel();
        break;
      default:
        name = std::string("type system ") + action;
        // A digit picks a system by its index from 0: '1' types systems[1]. at() throws when there
        // is no such system.
        target.type(scenario.systems.at(static_cast<std::size_t>(action - '0')));
        break;
    }
    const std::vector<std::string> failures = target.failures();
    transcript.record(name, {failures.begin() + static_cast<std::ptrdiff_t>(seen), failures.end()},
                      target.view());
  }
  return transcript.text();
}

}  // namespace testkit
