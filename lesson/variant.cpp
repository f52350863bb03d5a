#include "lesson/variant.h"

#include <array>
#include <cstdint>

#include "lesson/lesson.h"
#include "lesson/russian.h"
#include "lesson/splitmix64.h"
#include "numbers/decimal.h"
#include "numbers/error.h"
#include "numbers/fraction.h"
#include "solver/limits.h"
#include "solver/memory_board.h"
#include "solver/solver.h"
#include "solver/terms.h"

namespace lesson {

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The generator's own draws: the same for a number on every compiler, library and processor.
class Stream : public SplitMix64 {
 public:
  using SplitMix64::SplitMix64;

  // Uniform in lo..hi. Draws below 2^64 mod range are thrown away, so that every value of the
  // range is reached by the same count of 64-bit draws.
  int draw(int lo, int hi) {
    const auto range = static_cast<std::uint64_t>(hi - lo) + 1;
    const std::uint64_t unfair = (0 - range) % range;
    std::uint64_t x;
    do x = next();
    while (x < unfair);
    return lo + static_cast<int>(x % range);
  }
};

// Every choice has a stream of its own: a variant does not change when another one is asked
// for, and the number's bits stay apart from those of the choices.
std::uint64_t seedOf(const VariantChoice& choice) {
  return (static_cast<std::uint64_t>(choice.number) << 8) |
         (static_cast<std::uint64_t>(choice.n) << 2) |
         (static_cast<std::uint64_t>(choice.fractions) << 1) |
         static_cast<std::uint64_t>(choice.exchange);
}

// Decimal text of a value whose denominator divides 100: a comma, no trailing zeros.
std::string decimalText(const mpq_class& value) {
  const mpz_class hundredths = value.get_num() * 100 / value.get_den();
  std::string digits = mpz_class(abs(hundredths)).get_str();
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  std::string whole = digits.substr(0, digits.size() - 2);
  std::string decimals = digits.substr(digits.size() - 2);
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  std::string text = sgn(hundredths) < 0 ? "-" : "";
  text += whole;
  if (!decimals.empty()) text += "," + decimals;
  return text;
}

// Non-zero exactly when the integer matrix is regular (fraction-free elimination: every
// division is exact).
bool regular(std::vector<std::vector<mpz_class>> m) {
  const std::size_t n = m.size();
  mpz_class previous = 1;
  for (std::size_t k = 0; k + 1 < n; ++k) {
    if (m[k][k] == 0) {
      std::size_t r = k + 1;
      while (r < n && m[r][k] == 0) ++r;
      if (r == n) return false;
      std::swap(m[k], m[r]);
    }
    for (std::size_t i = k + 1; i < n; ++i) {
      for (std::size_t j = k + 1; j < n; ++j)
        m[i][j] = (m[i][j] * m[k][k] - m[i][k] * m[k][j]) / previous;
    }
    previous = m[k][k];
  }
  return m[n - 1][n - 1] != 0;
}

bool isZero(const std::string& text, bool approximate) {
  if (approximate) return numbers::ReadDecimal(text) == numbers::Extended();
  numbers::Integer num, den;
  numbers::ParseFraction(text, num, den);
  return num == 0;
}

struct Candidate {
  Variant variant;
  std::vector<std::vector<mpz_class>> coefficients;
};

// One drawn system: the answers, then column 1 with its one largest magnitude where the choice
// wants it, then the other coefficients, and the right-hand sides that the answers give.
Candidate draw(Stream& stream, const VariantChoice& choice) {
  const int n = choice.n;
  Candidate candidate;
  Variant& v = candidate.variant;
  // Denominators that divide 100: every right-hand side has at most two decimals.
  const int denominator = choice.fractions ? std::array{2, 4, 5}[stream.draw(0, 2)] : 1;
  for (int j = 0; j < n; ++j) {
    if (choice.fractions) {
      int k;
      do k = stream.draw(-4 * denominator + 1, 4 * denominator - 1);
      while (k % denominator == 0);
      v.answer.emplace_back(k, denominator);
      v.answer.back().canonicalize();
    } else {
      // Never 0: a variable whose value is 0 is checked without any working.
      const int magnitude = stream.draw(1, 9);
      v.answer.emplace_back(stream.draw(0, 1) ? -magnitude : magnitude);
    }
  }
  const int pivotRow = choice.exchange ? stream.draw(1, n - 1) : 0;
  const int largest = stream.draw(2, 9);
  for (int r = 0; r < n; ++r) {
    std::vector<int> a(static_cast<std::size_t>(n));
    const int magnitude = r == pivotRow ? largest : stream.draw(0, largest - 1);
    a[0] = stream.draw(0, 1) ? -magnitude : magnitude;
    for (int c = 1; c < n; ++c) a[static_cast<std::size_t>(c)] = stream.draw(-9, 9);
    std::vector<std::string> row;
    std::vector<mpz_class> integers;
    mpq_class b = 0;
    for (int c = 0; c < n; ++c) {
      const std::size_t k = static_cast<std::size_t>(c);
      row.push_back(std::to_string(a[k]));
      integers.emplace_back(a[k]);
      b += a[k] * v.answer[k];
    }
    row.push_back(decimalText(b));
    v.rows.push_back(std::move(row));
    candidate.coefficients.push_back(std::move(integers));
  }
  return candidate;
}

bool acceptable(const Candidate& candidate) {
  const Variant& v = candidate.variant;
  if (!regular(candidate.coefficients)) return false;
  // Rounding to two digits may tie two magnitudes or swap them, or round a small pivot to zero.
  const std::vector<int> exact = PivotRows(v.rows, solver::Mode::Exact());
  return !exact.empty() && PivotRows(v.rows, solver::Mode::Approximate(2)) == exact;
}

// The solver on the typed rows as the lesson runs it in mode, on a board of its own, right after
// Start.
struct Run {
  solver::MemoryBoard board;
  solver::Solver solver{board};

  Run(const Rows& rows, solver::Mode mode) {
    board.n = static_cast<int>(rows.size());
    board.isApproximate = mode.approximate;
    solver.SetDigits(static_cast<std::uint8_t>(mode.digits));
    solver.Reset();
    solver.Start([&rows](int col, int row) {
      return rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
    });
  }
};

}  // namespace

std::vector<int> PivotRows(const Rows& rows, solver::Mode mode) {
  Run run(rows, mode);
  const solver::MemoryBoard& board = run.board;
  solver::Solver& solver = run.solver;
  std::vector<int> pivots;
  for (;;) {
    const solver::SolverState& s = solver.state();
    switch (s.State) {
      case solver::StateCode::Division:
      case solver::StateCode::Coefficients:
        if (isZero(board.cell(s.CurCol, s.CurCol), mode.approximate)) return {};
        break;
      case solver::StateCode::Result:
        for (int j = 0; j < board.n; ++j)
          if (isZero(board.cell(j, j), mode.approximate)) return {};
        break;
      case solver::StateCode::Finished: return pivots;
      default: break;
    }
    const bool search = s.State == solver::StateCode::PivotSearch;
    solver.Next();
    if (search) pivots.push_back(solver.state().PivotRow);
  }
}

Variant MakeVariant(const VariantChoice& choice) {
  // A number nobody can be handed.
  if (choice.number < kFirstVariant || choice.number > kLastVariant)
    throw numbers::Error("Номер варианта " + std::to_string(choice.number) + " должен быть " +
                         RangeText(kFirstVariant, kLastVariant));
  if (choice.n < solver::kMinVariables || choice.n > solver::kMaxVariables)
    throw numbers::Error("Число переменных " + std::to_string(choice.n) + " должно быть " +
                         RangeText(solver::kMinVariables, solver::kMaxVariables));
  Stream stream(seedOf(choice));
  // A drawn system passes nearly always; the bound only keeps a broken change from looping.
  for (int attempt = 0; attempt < 10000; ++attempt) {
    Candidate candidate = draw(stream, choice);
    if (acceptable(candidate)) return std::move(candidate.variant);
  }
  // No system of the stream passed the checks.
  throw numbers::Error("Не удалось составить вариант " + std::to_string(choice.number));
}

std::string AnswerText(const mpq_class& value) { return value.get_str(); }

std::string AnswerLine(int number, const Variant& variant) {
  std::vector<std::string> values;
  for (const mpq_class& value : variant.answer) values.push_back(AnswerText(value));
  return AnswerLine(number, values);
}

std::string AnswerLine(int number, const std::vector<std::string>& values) {
  std::string line = std::to_string(number) + ":";
  for (std::size_t j = 0; j < values.size(); ++j) {
    line += j == 0 ? " " : ", ";
    line += solver::VarLetters[j];
    line += " = " + values[j];
  }
  return line;
}

ApproximateEnd ApproximateAnswer(const Variant& variant, int digits) {
  // Solved as a student solves it, through the lesson's own top level: a step that fails is how
  // this solution ends, and the key reports the step with the message the student would read.
  Lesson lesson;
  lesson.setVariables(static_cast<int>(variant.rows.size()));
  lesson.setApproximate(true);
  lesson.setDigits(digits);
  lesson.setSystem(variant.rows);
  ApproximateEnd end;
  std::optional<std::string> failure = lesson.attempt([&lesson] { lesson.start(); });
  while (!failure && lesson.phase() == Phase::Running)
    failure = lesson.attempt([&lesson] { lesson.next(); });
  if (failure) {
    end.failedStep = lesson.state().StepNo;
    end.failure = *failure;
    return end;
  }
  const auto& values = lesson.state().Coef;
  end.values.assign(values.begin(),
                    values.begin() + static_cast<std::ptrdiff_t>(variant.rows.size()));
  return end;
}

}  // namespace lesson
