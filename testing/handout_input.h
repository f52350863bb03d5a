#pragma once

// A solution played on the in-memory board and written down for the handout: one snapshot per
// click, as the window's history keeps them. No Qt.

#include <string>

#include "lesson/handout.h"
#include "testing/scenarios.h"

namespace testkit {

// The title the window gives the handout.
inline constexpr char kHandoutTitle[] =
    "Решение системы уравнений методом Гаусса с выбором главного элемента.";

// Start and then Next until the solution ends or `clicks` clicks are made, on a fresh session
// with the system typed and the mode and digits set.
lesson::HandoutInput PlayForHandout(const Rows& system, bool exact, int digits, int clicks = 100);

// The golden handout of that name in testing/golden/handouts/, and the text a made handout must
// equal: with GAUSS_WRITE_GOLDEN=1 the made text becomes the golden one first, as for the
// transcripts.
std::string GoldenHandoutPath(const std::string& fileName);
std::string ExpectedHandout(const std::string& fileName, const std::string& made);

}  // namespace testkit
