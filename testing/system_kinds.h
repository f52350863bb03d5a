#pragma once

// Systems of every kind «Исследовать любую систему» meets, generated from a seed with small whole
// coefficients, and the verdict and rank the solver reaches on each in a mode: what the measure of
// approximate mode against exact mode counts (bench/solver/zero_tolerance_agreement.cpp and the
// solver tests).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lesson/splitmix64.h"
#include "solver/limits.h"
#include "solver/mode.h"
#include "solver/zero_tolerance.h"
#include "testing/scenarios.h"

namespace testkit {

enum class SystemKind {
  kConsistentOverdetermined,  // m > n, rank n, one solution
  kInconsistent,              // any shape, rang Ā = rang A + 1
  kSingularSquare,            // n × n of rank below n, consistent or not
  kRegularSquare,             // n × n of rank n
  kUnderdetermined,           // m < n, consistent, of rank m or below
};
inline constexpr std::array kSystemKinds{SystemKind::kConsistentOverdetermined,
                                         SystemKind::kInconsistent, SystemKind::kSingularSquare,
                                         SystemKind::kRegularSquare, SystemKind::kUnderdetermined};

// "consistent overdetermined", …: the kind as the tables name it.
std::string KindName(SystemKind kind);

enum class Verdict { kNone, kOne, kInfinitelyMany, kFailure };

struct Outcome {
  Verdict verdict = Verdict::kFailure;
  int rank = -1;        // rang A
  std::string failure;  // the message, for kFailure
  friend bool operator==(const Outcome& a, const Outcome& b) {
    return a.verdict == b.verdict && a.rank == b.rank;
  }
};

struct GeneratedSystem {
  Rows rows;
  Outcome expected;  // by a rational elimination of the generator's own, not the solver's
};

// One system of the kind: m rows of n + 1 integer texts, the right-hand side last, every
// coefficient of at most 9 in magnitude, 1..10 equations in 2..10 unknowns.
GeneratedSystem GenerateSystem(SystemKind kind, lesson::SplitMix64& random);

// The system solved to its end by the solver alone with «Исследовать любую систему» on: the
// verdict by the step the solution ended with, the rank from the solver's state. In approximate
// mode τ has the program's factor, or `factor` where one is given (to measure others).
Outcome SolveAnySystem(const Rows& rows, solver::Mode mode,
                       std::optional<solver::ToleranceFactor> factor = std::nullopt);

// How many of a kind's systems approximate mode at some digits gives the verdict and the rank of
// exact mode.
struct Agreement {
  int systems = 0;
  int exactAsExpected = 0;  // exact mode's verdict and rank those of the generator's elimination
  int verdicts = 0;         // the same verdict
  int both = 0;             // the same verdict and the same rank
};

// table[kind][digits - 1], for every kind and digits 1..8.
using AgreementTable = std::array<std::array<Agreement, solver::kMaxDigits>, kSystemKinds.size()>;

// `count` systems of each kind from the seed, each solved exactly and at every digits 1..8 (with
// τ's factor `factor` where one is given).
AgreementTable MeasureAgreement(int count, std::uint64_t seed,
                                std::optional<solver::ToleranceFactor> factor = std::nullopt);

// A system on which approximate mode at some digits and exact mode differ.
struct Disagreement {
  SystemKind kind{};
  Rows rows;
  Outcome exact;
  Outcome approximate;
};

// The systems MeasureAgreement would draw on which approximate mode at `digits` differs from exact
// mode, in the order drawn.
std::vector<Disagreement> Disagreements(
    int count, std::uint64_t seed, int digits,
    std::optional<solver::ToleranceFactor> factor = std::nullopt);

}  // namespace testkit
