// A written solution checked from arbitrary bytes: it never crashes, and either refuses the file
// with a message or reads 2 to 50 matrices of one size and reports on them, the report opening
// with the chain's size and ending in one of its three verdicts.

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "lesson/solution_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::AsText(data, size);
  std::vector<lesson::ChainMatrix> chain;
  const std::string error = fuzz::ErrorOf([&] { chain = lesson::ReadSolutionChain(bytes); });
  if (!error.empty()) return 0;
  FUZZ_CHECK(chain.size() >= 2 && chain.size() <= lesson::kChainMaxMatrices);
  const std::size_t rows = chain.front().size();
  const std::size_t cols = chain.front().front().size();
  FUZZ_CHECK(rows >= 1 && rows <= 10 && cols >= 3 && cols <= 11);
  for (const lesson::ChainMatrix& matrix : chain) {
    FUZZ_CHECK(matrix.size() == rows);
    for (const auto& row : matrix) FUZZ_CHECK(row.size() == cols);
  }
  std::vector<std::string> report;
  FUZZ_CHECK(fuzz::ErrorOf([&] { report = lesson::CheckSolutionChain(chain); }).empty());
  FUZZ_CHECK(report.size() >= 3);
  FUZZ_CHECK(report.front().starts_with("В решении "));
  FUZZ_CHECK(report.back() == lesson::kSolutionRight || report.back() == "В решении есть ошибка." ||
             report.back() == "Решение не доведено до конца.");
  return 0;
}
