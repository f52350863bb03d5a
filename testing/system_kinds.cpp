/*
 * Draws random whole-number systems of a chosen kind, solves them with the solver and counts how
 * often approximate mode agrees with exact mode. GenerateSystem picks a size and a rank, builds
 * coefficients of that rank, appends a right-hand side and works out the expected outcome by its
 * own rational elimination. SolveAnySystem then plays the rows on a board of its own.
 * MeasureAgreement and Disagreements consume one generator in the same order, so equal counts and
 * seeds give them the same systems; an added or dropped draw changes the ones that follow.
 */
#include "testing/system_kinds.h"

#include <gmpxx.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <utility>

#include "solver/memory_board.h"
#include "solver/solver.h"

namespace testkit {

namespace {

using Matrix = std::vector<std::vector<long>>;

// A whole number from low to high; the remainder's bias is far below what a table shows.
long Draw(lesson::SplitMix64& random, long low, long high) {
  // Needs low <= high, since an empty range could make the divisor 0. For -2..2 the remainder by 5
  // is 0..4, shifted down by 2.
  return low + static_cast<long>(random.next() % static_cast<std::uint64_t>(high - low + 1));
}

// The rank of the first `cols` columns, by plain rational elimination.
int RankOf(const Matrix& integers, std::size_t cols) {
  std::vector<std::vector<mpq_class>> a;
  for (const auto& row : integers) a.emplace_back(row.begin(), row.end());
  int rank = 0;
  for (std::size_t c = 0; c < cols && rank < static_cast<int>(a.size()); ++c) {
    const auto top = static_cast<std::size_t>(rank);
    std::size_t p = top;
    while (p < a.size() && a[p][c] == 0) ++p;
    // A column without a pivot uses up no row: the next column is searched from the same top row.
    // For {1, 2}, {2, 4} the first step leaves {0, 0} below, the second column finds nothing, and
    // the rank is 1.
    if (p == a.size()) continue;
    std::swap(a[p], a[top]);
    for (std::size_t r = top + 1; r < a.size(); ++r) {
      // The quotient is stored as a value of its own because the inner loop overwrites a[r][c]
      // first; with auto, GMP's lazy expression would read the changed entry afterwards.
      const mpq_class k = a[r][c] / a[top][c];
      for (std::size_t i = c; i < a[r].size(); ++i) a[r][i] -= k * a[top][i];
    }
    ++rank;
  }
  return rank;
}

// Needs at least one row, as the width is taken from the first.
Matrix Transposed(const Matrix& a) {
  Matrix t(a[0].size(), std::vector<long>(a.size()));
  for (std::size_t r = 0; r < a.size(); ++r)
    for (std::size_t c = 0; c < a[r].size(); ++c) t[c][r] = a[r][c];
  return t;
}

void Shuffle(Matrix& rows, lesson::SplitMix64& random) {
  // Walks from the end and swaps each line with one at or before it, so a line may stay where it
  // is.
  for (std::size_t i = rows.size(); i > 1; --i)
    std::swap(rows[i - 1],
              rows[static_cast<std::size_t>(Draw(random, 0, static_cast<long>(i) - 1))]);
}

// `count` lines of `length` entries spanning `rank` dimensions: `rank` free lines, every other one
// a sum of one or two of them times ±1 or ±2 (kept within 9), in a shuffled order. Free lines of a
// rank below the whole have entries within 5, so that the sums stay small.
Matrix LinesOfRank(int count, int length, int rank, lesson::SplitMix64& random) {
  const long bound = rank == std::min(count, length) ? 9 : 5;
  // Draws all the free lines again until they are independent. The rank must be from 1 to the
  // smaller of count and length: more independent lines than entries cannot exist, and the loop
  // would not end.
  for (;;) {
    Matrix lines;
    for (int i = 0; i < rank; ++i) {
      lines.emplace_back();
      for (int c = 0; c < length; ++c) lines.back().push_back(Draw(random, -bound, bound));
    }
    if (RankOf(lines, static_cast<std::size_t>(length)) != rank) continue;
    for (int i = rank; i < count; ++i) {
      std::vector<long> line;
      // An empty line marks a rejected attempt; each attempt starts again from zeros.
      for (int attempt = 0; attempt < 20 && line.empty(); ++attempt) {
        line.assign(static_cast<std::size_t>(length), 0);
        const int terms = rank > 1 ? static_cast<int>(Draw(random, 1, 2)) : 1;
        for (int t = 0; t < terms; ++t) {
          static constexpr long kFactors[] = {-2, -1, 1, 2};
          const long k = kFactors[Draw(random, 0, 3)];
          // Only the free lines serve as bases, so the sums add nothing to the rank. The same base
          // may come up twice: factors 2 and -2 then cancel to a zero line, which is rejected, as
          // is a line with an entry such as 2 · 5 = 10.
          const auto& base = lines[static_cast<std::size_t>(Draw(random, 0, rank - 1))];
          for (int c = 0; c < length; ++c)
            line[static_cast<std::size_t>(c)] += k * base[static_cast<std::size_t>(c)];
        }
        const bool small =
            std::all_of(line.begin(), line.end(), [](long v) { return std::labs(v) <= 9; });
        const bool zero = std::all_of(line.begin(), line.end(), [](long v) { return v == 0; });
        if (!small || zero) line.clear();
      }
      // After 20 rejected attempts a copy of a free line is used instead, which keeps both the
      // rank and the bound of 9.
      if (line.empty()) line = lines[static_cast<std::size_t>(Draw(random, 0, rank - 1))];
      lines.push_back(line);
    }
    // Without the shuffle the dependent lines would always come last.
    Shuffle(lines, random);
    return lines;
  }
}

// An m × n matrix of rank r: its rows or, as often, its columns spanning r dimensions.
Matrix MatrixOfRank(int m, int n, int r, lesson::SplitMix64& random) {
  if (random.next() % 2 == 0) return LinesOfRank(m, n, r, random);
  // Row rank equals column rank, so n lines of m entries, transposed, give an m × n matrix of the
  // same rank.
  return Transposed(LinesOfRank(n, m, r, random));
}

// The augmented matrix of a, with b = a·x for whole x within 2: consistent.
Matrix Consistent(const Matrix& a, lesson::SplitMix64& random) {
  std::vector<long> x;
  for (std::size_t c = 0; c < a[0].size(); ++c) x.push_back(Draw(random, -2, 2));
  Matrix augmented = a;
  for (auto& row : augmented) {
    long b = 0;
    // The right-hand side is not held to 9: ten coefficients of 9 with every x at 2 give 180.
    for (std::size_t c = 0; c < x.size(); ++c) b += row[c] * x[c];
    row.push_back(b);
  }
  return augmented;
}

// The augmented matrix of a (of rank below its rows) with one right-hand side moved off by 1..3:
// drawn again until the rank of the augmented matrix is one more.
Matrix Inconsistent(const Matrix& a, lesson::SplitMix64& random) {
  const int rank = RankOf(a, a[0].size());
  // Ends only if the rank is below the number of rows; with independent rows every right-hand side
  // is solvable. Callers therefore pass a rank of at most one less than the rows.
  for (;;) {
    Matrix augmented = Consistent(a, random);
    const long shift = Draw(random, 1, 3) * (random.next() % 2 == 0 ? 1 : -1);
    augmented[static_cast<std::size_t>(Draw(random, 0, static_cast<long>(a.size()) - 1))].back() +=
        shift;
    // A shift need not cause a contradiction. With coefficient rows {1, 0}, {0, 1}, {0, 1}, moving
    // the first right-hand side only changes the solution, while moving the second or third sets
    // two equal rows against each other.
    if (RankOf(augmented, a[0].size() + 1) == rank + 1) return augmented;
  }
}

GeneratedSystem Generated(const Matrix& augmented) {
  GeneratedSystem system;
  for (const auto& row : augmented) {
    system.rows.emplace_back();
    for (const long v : row) system.rows.back().push_back(std::to_string(v));
  }
  const std::size_t n = augmented[0].size() - 1;
  // The verdict follows from two ranks. With 2 unknowns and rank 1, an augmented rank of 2 means
  // no solution and one of 1 infinitely many; rank 2 in both means exactly one.
  const int rank = RankOf(augmented, n);
  system.expected.rank = rank;
  if (RankOf(augmented, n + 1) > rank)
    system.expected.verdict = Verdict::kNone;
  else
    system.expected.verdict =
        rank == static_cast<int>(n) ? Verdict::kOne : Verdict::kInfinitelyMany;
  return system;
}

int DrawInt(lesson::SplitMix64& random, int low, int high) {
  return static_cast<int>(Draw(random, low, high));
}

}  // namespace

std::string KindName(SystemKind kind) {
  switch (kind) {
    case SystemKind::kConsistentOverdetermined: return "consistent overdetermined";
    case SystemKind::kInconsistent: return "inconsistent";
    case SystemKind::kSingularSquare: return "singular square";
    case SystemKind::kRegularSquare: return "regular square";
    case SystemKind::kUnderdetermined: return "underdetermined";
  }
  // Reached only by a value outside the enumerators. With no default case, compilers can warn
  // about a kind added without a name.
  return {};
}

GeneratedSystem GenerateSystem(SystemKind kind, lesson::SplitMix64& random) {
  constexpr int kMax = solver::kMaxVariables;
  switch (kind) {
    case SystemKind::kConsistentOverdetermined: {
      // One below the maximum, to leave room for at least one more equation than unknowns.
      const int n = DrawInt(random, solver::kMinVariables, kMax - 1);
      const int m = DrawInt(random, n + 1, solver::kMaxRows);
      return Generated(Consistent(MatrixOfRank(m, n, n, random), random));
    }
    case SystemKind::kInconsistent: {
      // At least 2 rows, so that a rank from 1 to m - 1 exists; Inconsistent needs that dependent
      // row.
      const int m = DrawInt(random, 2, solver::kMaxRows);
      const int n = DrawInt(random, solver::kMinVariables, kMax);
      const int r = DrawInt(random, 1, std::min(m - 1, n));
      return Generated(Inconsistent(MatrixOfRank(m, n, r, random), random));
    }
    case SystemKind::kSingularSquare: {
      const int n = DrawInt(random, solver::kMinVariables, kMax);
      const Matrix a = MatrixOfRank(n, n, DrawInt(random, 1, n - 1), random);
      // The rank is below n, so the consistent half has infinitely many solutions, never one.
      return Generated(random.next() % 2 == 0 ? Consistent(a, random) : Inconsistent(a, random));
    }
    case SystemKind::kRegularSquare: {
      const int n = DrawInt(random, solver::kMinVariables, kMax);
      return Generated(Consistent(MatrixOfRank(n, n, n, random), random));
    }
    case SystemKind::kUnderdetermined: {
      // One below the maximum, so that n can exceed m. The rank is then below n whether or not the
      // equations are dependent.
      const int m = DrawInt(random, solver::kMinRows, kMax - 1);
      const int n = DrawInt(random, m + 1, kMax);
      // A third of them with dependent equations.
      const int r = m > 1 && random.next() % 3 == 0 ? DrawInt(random, 1, m - 1) : m;
      return Generated(Consistent(MatrixOfRank(m, n, r, random), random));
    }
  }
  return {};
}

Outcome SolveAnySystem(const Rows& rows, solver::Mode mode,
                       std::optional<solver::ToleranceFactor> factor) {
  solver::MemoryBoard board;
  board.n = static_cast<int>(rows[0].size()) - 1;
  board.m = static_cast<int>(rows.size());
  board.isApproximate = mode.approximate;
  solver::Solver solver(board);
  solver.SetDigits(static_cast<std::uint8_t>(mode.digits));
  solver.SetAnySystem(true);
  solver.Reset();
  Outcome outcome;
  try {
    // The solver asks by column and row, while the rows are stored row first, so the indices
    // change places.
    solver.Start([&rows](int col, int row) {
      return rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
    });
    // Done after Start, which sets the tolerance this replaces, and before the first Next. Exact
    // mode ignores the factor. The last cell of a row, its right-hand side, stays out of the norm,
    // and std::stol needs whole-number texts.
    if (factor && mode.approximate) {
      // The largest magnitude of the whole coefficients, as Start finds it among the typed ones.
      long norm = 0;
      for (const auto& row : rows)
        for (std::size_t c = 0; c + 1 < row.size(); ++c)
          norm = std::max(norm, std::labs(std::stol(row[c])));
      solver::SolverState state = solver.state();
      state.Tolerance =
          solver::ZeroTolerance(board.m, board.n, numbers::Extended(norm), mode.digits, *factor);
      solver.Restore(state);
    }
    // The step a click runs first decides how the solution ended: the zero rows end it only
    // with 0 = b, the last row and the result with the one solution.
    solver::StateCode last{};
    // The cap of 1000 clicks keeps a solution that never finishes from looping forever.
    for (int click = 0; click < 1000 && solver.state().State != solver::StateCode::Finished;
         ++click) {
      // Read before the click, because afterwards the state already names the next step, or
      // Finished.
      last = solver.state().State;
      solver.Next();
    }
    switch (last) {
      case solver::StateCode::ZeroRows: outcome.verdict = Verdict::kNone; break;
      case solver::StateCode::Result:
      case solver::StateCode::LastRow: outcome.verdict = Verdict::kOne; break;
      case solver::StateCode::GeneralAnswer: outcome.verdict = Verdict::kInfinitelyMany; break;
      default: outcome.failure = "the solution did not end"; return outcome;
    }
    outcome.rank = solver.state().Rank;
  } catch (const std::exception& failure) {
    // The verdict stays kFailure. Comparing outcomes ignores this message, so two failures with
    // the same rank are equal whatever they say.
    outcome.failure = failure.what();
  }
  return outcome;
}

AgreementTable MeasureAgreement(int count, std::uint64_t seed,
                                std::optional<solver::ToleranceFactor> factor) {
  // The braces set every counter to 0.
  AgreementTable table{};
  lesson::SplitMix64 random(seed);
  for (std::size_t k = 0; k < kSystemKinds.size(); ++k) {
    for (int i = 0; i < count; ++i) {
      const GeneratedSystem system = GenerateSystem(kSystemKinds[k], random);
      // Solved once per system, outside the digits loop, because exact mode does not depend on the
      // digits.
      const Outcome exact = SolveAnySystem(system.rows, solver::Mode::Exact());
      for (int digits = solver::kMinDigits; digits <= solver::kMaxDigits; ++digits) {
        const Outcome approximate =
            SolveAnySystem(system.rows, solver::Mode::Approximate(digits), factor);
        Agreement& cell = table[k][static_cast<std::size_t>(digits - 1)];
        ++cell.systems;
        // Exact mode is checked again at each digits value, so this count is the same across a
        // kind's row.
        if (exact == system.expected) ++cell.exactAsExpected;
        if (approximate.verdict == exact.verdict) ++cell.verdicts;
        if (approximate == exact) ++cell.both;
      }
    }
  }
  return table;
}

std::vector<Disagreement> Disagreements(int count, std::uint64_t seed, int digits,
                                        std::optional<solver::ToleranceFactor> factor) {
  std::vector<Disagreement> found;
  // One generator runs through all the kinds, so another count changes the systems of every kind
  // after the first, not just their number.
  lesson::SplitMix64 random(seed);
  for (const SystemKind kind : kSystemKinds) {
    for (int i = 0; i < count; ++i) {
      GeneratedSystem system = GenerateSystem(kind, random);
      const Outcome exact = SolveAnySystem(system.rows, solver::Mode::Exact());
      const Outcome approximate =
          SolveAnySystem(system.rows, solver::Mode::Approximate(digits), factor);
      // The rows are moved out only after both solutions have used them.
      if (!(approximate == exact))
        found.push_back({kind, std::move(system.rows), exact, approximate});
    }
  }
  return found;
}

}  // namespace testkit
