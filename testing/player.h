#pragma once

// One player for the golden scenarios: it makes the clicks of a scenario on whatever carries the
// solver's buttons (the in-memory session here, the real window in the window tests) and writes
// the transcript of what each click left.

#include <string>
#include <vector>

#include "testing/scenarios.h"
#include "testing/transcript.h"

namespace testkit {

// The buttons and the input of a window, and what it shows after a click.
class ScenarioTarget {
 public:
  virtual ~ScenarioTarget() = default;

  // The system typed into the input grid, n included (only while the input is unlocked).
  virtual void type(const Rows& rows) = 0;
  virtual void setDigits(int digits) = 0;
  // Only ever called on a target in its opening, approximate mode.
  virtual void setExactMode() = 0;
  virtual void start() = 0;
  virtual void next() = 0;
  virtual void cancel() = 0;

  // Every failure shown so far, as the error box shows its message.
  virtual std::vector<std::string> failures() const = 0;
  virtual BoardView view() = 0;

 protected:
  ScenarioTarget() = default;
  ScenarioTarget(const ScenarioTarget&) = default;
  ScenarioTarget& operator=(const ScenarioTarget&) = default;
};

// Types the scenario's first system, sets its digits and mode, makes its clicks and returns the
// transcript.
std::string Play(const Scenario& scenario, ScenarioTarget& target);

}  // namespace testkit
