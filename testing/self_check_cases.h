#pragma once

// Self-check with steps back, one table for every front end: each case a system solved with the
// same answer typed to every question, once straight through and once with steps back in it.
// A step back takes its click's answer back with it, so both ways give the same log at every
// click and end with the same score. The window's, the terminal's and the lesson's tests play it
// from here; the web page's browser tests from its JSON (self_check_cases_json).

#include <ostream>
#include <string>
#include <vector>

#include "testing/scenarios.h"

namespace testkit {

struct SelfCheckBackCase {
  std::string name;
  Rows rows;  // the system typed
  bool exact = false;
  std::string answer;  // typed to every question; empty: each question skipped
  int after = 0;       // the click (Start's is 1) after which the steps back come; 0: the last
  int backs = 1;       // how many steps back, one after another
  std::string score;   // the line the solution ends with
};

const std::vector<SelfCheckBackCase>& SelfCheckBackCases();

// A failing test names the case.
inline void PrintTo(const SelfCheckBackCase& c, std::ostream* out) { *out << c.name; }

}  // namespace testkit
