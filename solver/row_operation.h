#pragma once

#include <string>

namespace solver {

// One row operation as a teacher writes it, reported by the step that makes it once it is made.
struct RowOperation {
  enum class Kind {
    Exchange,     // rows target and source change places
    Division,     // target ← target / factor (the pivot, as it stood before)
    AddMultiple,  // target ← target + factor·source
  };
  Kind kind = Kind::Exchange;
  int target = 0;  // 0-based rows
  int source = 0;
  std::string factor;
  friend bool operator==(const RowOperation&, const RowOperation&) = default;
};

}  // namespace solver
