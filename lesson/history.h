#pragma once

// The clicks of the current solution, kept so that the student can go back click by click and
// the handout can write each one down.

#include <string>
#include <vector>

#include "lesson/snapshot.h"

namespace lesson {

class History {
 public:
  // A click that belongs to the solution, Start's first, once it is over, failed or not. A click
  // that failed is kept too: going back from it undoes what it did before the failure.
  void add(Snapshot click) { clicks_.push_back(std::move(click)); }
  // The newest click met a failure with this message, as the error box shows it.
  void noteFailure(const std::string& message);

  // A solution's end (Cancel) or a new one (Start): nothing to go back to.
  void clear() { clicks_.clear(); }

  // Start's click stays: going back ends at the first step.
  bool canStepBack() const { return clicks_.size() >= 2; }
  // Forgets the newest click and returns the one before, which the lesson shows again.
  const Snapshot& stepBack();

  // The clicks so far, Start's at index 0.
  const std::vector<Snapshot>& clicks() const { return clicks_; }

  // The log's lines of the newest click that wrote any, without the empty lines around them:
  // the step the log ends with.
  std::vector<std::string> lastStepLines() const;

 private:
  std::vector<Snapshot> clicks_;
};

// lines without the lines of blanks at either end.
std::vector<std::string> WithoutBlankEnds(const std::vector<std::string>& lines);

}  // namespace lesson
