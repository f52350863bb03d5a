// How often approximate mode with «Исследовать любую систему» reaches exact mode's verdict (no
// solution, one, infinitely many) and rank, over generated systems of every kind at each number of
// digits: the measure docs/numbers.md reports. Prints its tables in Markdown.
//
//   zero_tolerance_agreement [--count N] [--seed S] [--factor P/Q] [--show D]
//
// N systems of each kind (2000 by default), drawn from seed S (the documented one by default),
// with τ's factor P/Q in place of the program's: how the factor was chosen. --show D lists the
// systems on which D digits and exact mode differ instead of the tables.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "testing/system_kinds.h"

namespace {

constexpr std::uint64_t kDocumentedSeed = 20260421;

std::string Percent(int part, int whole) {
  if (part == whole) return "100";
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 100.0 * part / whole);
  // Never rounded up to a hundred that is not one.
  if (std::strcmp(text, "100.0") == 0) return "99.9";
  return text;
}

const char* VerdictName(testkit::Verdict verdict) {
  switch (verdict) {
    case testkit::Verdict::kNone: return "none";
    case testkit::Verdict::kOne: return "one";
    case testkit::Verdict::kInfinitelyMany: return "infinitely many";
    case testkit::Verdict::kFailure: return "failure";
  }
  return "";
}

void PrintTable(const testkit::AgreementTable& table, const char* title,
                int testkit::Agreement::*counted) {
  std::printf("\n%s\n\n| kind |", title);
  for (int d = solver::kMinDigits; d <= solver::kMaxDigits; ++d) std::printf(" %d |", d);
  std::printf("\n|---|");
  for (int d = solver::kMinDigits; d <= solver::kMaxDigits; ++d) std::printf("---|");
  std::printf("\n");
  for (std::size_t k = 0; k < testkit::kSystemKinds.size(); ++k) {
    std::printf("| %s |", testkit::KindName(testkit::kSystemKinds[k]).c_str());
    for (const testkit::Agreement& cell : table[k])
      std::printf(" %s |", Percent(cell.*counted, cell.systems).c_str());
    std::printf("\n");
  }
  // The count behind the percentages, all kinds together: what comparing factors weighs.
  std::printf("| differing systems, all kinds |");
  for (std::size_t d = 0; d < table[0].size(); ++d) {
    int differing = 0;
    for (const auto& kind : table) differing += kind[d].systems - kind[d].*counted;
    std::printf(" %d |", differing);
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  int count = 2000;
  std::uint64_t seed = kDocumentedSeed;
  std::optional<solver::ToleranceFactor> factor;
  int show = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--count") == 0) {
      count = std::atoi(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--seed") == 0) {
      seed = std::strtoull(argv[i + 1], nullptr, 10);
    } else if (std::strcmp(argv[i], "--factor") == 0) {
      solver::ToleranceFactor f;
      char* end = nullptr;
      f.numerator = static_cast<int>(std::strtol(argv[i + 1], &end, 10));
      if (*end == '/') f.denominator = static_cast<int>(std::strtol(end + 1, &end, 10));
      if (*end != '\0' || f.numerator < 1 || f.denominator < 1) {
        std::fprintf(stderr, "the factor is P or P/Q, both whole and positive\n");
        return 2;
      }
      factor = f;
    } else if (std::strcmp(argv[i], "--show") == 0) {
      show = std::atoi(argv[i + 1]);
      if (show < solver::kMinDigits || show > solver::kMaxDigits) {
        std::fprintf(stderr, "the digits are 1..8\n");
        return 2;
      }
    } else {
      std::fprintf(stderr, "usage: %s [--count N] [--seed S]\n", argv[0]);
      return 2;
    }
  }
  if (count < 1) {
    std::fprintf(stderr, "the count must be at least 1\n");
    return 2;
  }
  if (show > 0) {
    for (const testkit::Disagreement& d : testkit::Disagreements(count, seed, show, factor)) {
      std::printf("%s: exact %s, rank %d; %d digits %s, rank %d %s\n",
                  testkit::KindName(d.kind).c_str(), VerdictName(d.exact.verdict), d.exact.rank,
                  show, VerdictName(d.approximate.verdict), d.approximate.rank,
                  d.approximate.failure.c_str());
      for (const auto& row : d.rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
          std::printf("%s%s", c > 0 ? ";" : "  ", row[c].c_str());
        std::printf("\n");
      }
    }
    return 0;
  }
  const testkit::AgreementTable table = testkit::MeasureAgreement(count, seed, factor);
  const solver::ToleranceFactor f = factor.value_or(solver::kZeroToleranceFactor);
  std::printf(
      "%d systems of each kind, seed %llu, factor of tau %d/%d; %% of them at 1..8 digits\n", count,
      static_cast<unsigned long long>(seed), f.numerator, f.denominator);
  PrintTable(table, "The same verdict and the same rank as exact mode:", &testkit::Agreement::both);
  PrintTable(table, "The same verdict:", &testkit::Agreement::verdicts);
  // The oracle of the table: exact mode itself, checked against the generator's elimination.
  for (const auto& kind : table)
    for (const testkit::Agreement& cell : kind)
      if (cell.exactAsExpected != cell.systems) {
        std::fprintf(stderr, "exact mode disagrees with the generator's own elimination\n");
        return 1;
      }
  return 0;
}
