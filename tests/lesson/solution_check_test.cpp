// A written solution checked: chains of matrices read and judged exactly, the program's own
// solution taken as right, each kind of fault found where it is, and files refused with their
// messages.

#include "lesson/solution_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lesson/splitmix64.h"
#include "lesson/system_file.h"
#include "testing/error_of.h"
#include "testing/lesson_driver.h"

namespace {

using lesson::CheckSolutionFile;
using testkit::ErrorOf;

using Lines = std::vector<std::string>;

// The program's own exact solution of the sample, matrix by matrix as the working grid showed
// it, is a chain without a fault.
TEST(SolutionCheck, TheProgramsOwnSolutionIsRight) {
  // Exact mode, because the checker compares exact values: cells rounded to a few decimals would
  // not follow from the matrix before them.
  testkit::LessonDriver driver;
  driver.setExact(true);
  driver.start();
  std::string text;
  lesson::SystemRows previous;
  int matrices = 0;
  // Adds the present working grid to the file text as its next matrix, if it is one the checker
  // should see. It is called once before the first click and then after each click.
  const auto take = [&] {
    const testkit::DrawnBoard board = driver.board();
    // The checker takes a chain of matrices of one size, so a board that is not the sample's 4 × 5
    // grid is passed over.
    if (board.rowCount != 4 || board.colCount != 5) return;
    lesson::SystemRows rows;
    for (int r = 0; r < 4; ++r) rows.push_back(board.row(r));
    // Many clicks may leave the numbers alone; without this each would add a transition with an
    // unchanged matrix, shift the report lines checked below and count towards the limit of 50
    // matrices.
    if (rows == previous) return;
    // The extra line break goes before every matrix but the first and makes the blank line that
    // parts them.
    text += (text.empty() ? "" : "\n") + lesson::WriteSystemFile(rows);
    previous = rows;
    ++matrices;
  };
  // The typed system is the first matrix, the one the others are judged against.
  take();
  while (driver.running() && driver.board().nextEnabled) {
    driver.next();
    take();
  }
  // Makes sure the solution was really recorded: the checks below index the report, and a chain of
  // one or two matrices would prove little.
  ASSERT_GE(matrices, 4);
  Lines report;
  ASSERT_EQ(ErrorOf([&] { report = CheckSolutionFile(text); }), "");
  // The word searched for stands in the line of a faulty transition. A wrong answer is worded
  // differently and would slip through here, so the last two lines are checked by themselves.
  for (const std::string& line : report) EXPECT_EQ(line.find("неверен"), std::string::npos) << line;
  // The pivot's exchanges are named as such, the eliminations as one step of a pivot row.
  EXPECT_EQ(report[2], "Переход 2 → 3: R₂ ↔ R₄.");
  // rfind with position 0 tests the start of the line only. Clearing the rows below the pivot is
  // one transition with several formulas; the factors after this point are left open.
  EXPECT_EQ(report[1].rfind("Переход 1 → 2: R₂ ← R₂ − (271/358)·R₁, R₃ ← R₃ − ", 0), 0u);
  EXPECT_EQ(report[report.size() - 2], "Ответ верный.");
  EXPECT_EQ(report.back(), "Решение верно.");
}

// The report starts with the number and size of the matrices. Then come the transitions in order,
// each fault with its explaining lines, then the form of the last matrix, the answer where there
// is one, and the verdict. The text is a whole file, with a blank line between matrices.
struct Chain {
  const char* name;
  std::string text;
  Lines report;
};

class Chains : public ::testing::TestWithParam<Chain> {};

// The report is compared line for line, so a missing or extra line fails as well as a wrong one.
TEST_P(Chains, GiveThisReport) {
  Lines report;
  ASSERT_EQ(ErrorOf([&] { report = CheckSolutionFile(GetParam().text); }), "");
  EXPECT_EQ(report, GetParam().report);
}

// It ends with a line break, so a "\n" put after it gives the blank line before the next matrix.
const std::string kFirst = "2;1;5\n4;3;11\n";  // 2x + y = 5, 4x + 3y = 11: x = 2, y = 1

// Cells are named column first: in ExchangeThenOneWrongCell, [3 , 2] is the right side of row 2,
// where 11 − 2·5 = 1 should stand. The answer is still worked out from the last matrix as written:
// y = 2 and x = (5 − 2)/2 = 3/2. In ARowOutsideTheRowSpaceFixedByOneCell a row a;b;c must have c =
// a + 2b, and 1;-1;0 has not. Changing any one of its cells could mend it; the report names the
// first, where a = 2. With two such rows no single cell is enough.
INSTANTIATE_TEST_SUITE_P(
    SolutionCheck, Chains,
    ::testing::Values(
        Chain{"EliminationScaleAndBackSubstitution",
              kFirst + "\n2;1;5\n0;1;1\n\n\n1;0,5;2,5\n0;1;1\n\n1\t0\t2\r\n0\t1\t1",
              {"В решении 4 матрицы размером 2 × 3.", "Переход 1 → 2: R₂ ← R₂ − 2·R₁.",
               "Переход 2 → 3: R₁ ← R₁ / 2.", "Переход 3 → 4: R₁ ← R₁ − (1/2)·R₂.",
               "Последняя матрица — в приведённом ступенчатом виде.",
               "Ответ по последней матрице: x = 2, y = 1.", "Ответ верный.", "Решение верно."}},
        Chain{"ExchangeThenOneWrongCell",
              "4;3;11\n2;1;5\n\n" + kFirst + "\n2;1;5\n0;1;2\n",
              {"В решении 3 матрицы размером 2 × 3.", "Переход 1 → 2: R₁ ↔ R₂.",
               "Переход 2 → 3 неверен: ошибка в строке 2.",
               "В ячейке [3 , 2] стоит 2, а должно быть 1: тогда это R₂ ← R₂ − 2·R₁.",
               "Последняя матрица — в ступенчатом виде.",
               "Ответ по последней матрице: x = 3/2, y = 2.",
               "Ответ неверный: должно быть x = 2, y = 1.", "В решении есть ошибка."}},
        Chain{"WrongCellOfAScaledRowStopsTheCheck",
              kFirst + "\n1;0,5;2\n4;3;11\n\n1;0,5;2\n0;1;3\n",
              {"В решении 3 матрицы размером 2 × 3.", "Переход 1 → 2 неверен: ошибка в строке 1.",
               "В ячейке [3 , 1] стоит 2, а должно быть 5/2: тогда это R₁ ← R₁ / 2.",
               "Дальше переходы не проверяются.", "Последняя матрица — в ступенчатом виде.",
               "Ответ по последней матрице: x = 1/2, y = 3.",
               "Ответ неверный: должно быть x = 2, y = 1.", "В решении есть ошибка."}},
        Chain{"SeveralOperationsAtOnceKeepTheRowSpace",
              "1;0;1\n0;1;2\n\n1;1;3\n1;-1;-1\n\n1;1;3\n0;-2;-4\n",
              {"В решении 3 матрицы размером 2 × 3.",
               "Переход 1 → 2: верно (несколько преобразований строк сразу).",
               "Переход 2 → 3: R₂ ← R₂ − R₁.", "Последняя матрица — в ступенчатом виде.",
               "Ответ по последней матрице: x = 1, y = 2.", "Ответ верный.", "Решение верно."}},
        Chain{"ARowOutsideTheRowSpaceFixedByOneCell",
              "1;0;1\n0;1;2\n\n1;1;3\n1;-1;0\n",
              {"В решении 2 матрицы размером 2 × 3.", "Переход 1 → 2 неверен: ошибка в строке 2.",
               "Строка 2 матрицы 2 не получается из строк матрицы 1.",
               "В ячейке [1 , 2] стоит 1, а должно быть 2: тогда матрица 2 получается из "
               "матрицы 1 преобразованиями строк.",
               "Последняя матрица не в ступенчатом виде: строка 2 начинается не правее строки "
               "1.",
               "В решении есть ошибка."}},
        Chain{"TwoRowsOutsideTheRowSpace",
              "1;0;1\n0;1;2\n\n1;1;7\n1;-1;7\n",
              {"В решении 2 матрицы размером 2 × 3.", "Переход 1 → 2 неверен: ошибка в строке 1.",
               "Строка 1 матрицы 2 не получается из строк матрицы 1; одной ячейкой это не "
               "исправить.",
               "Последняя матрица не в ступенчатом виде: строка 2 начинается не правее строки "
               "1.",
               "В решении есть ошибка."}},
        Chain{"ARowLost",
              kFirst + "\n2;1;5\n0;0;0\n",
              {"В решении 2 матрицы размером 2 × 3.", "Переход 1 → 2 неверен: ошибка в строке 2.",
               "Строка 2 матрицы 2 выражается через остальные: ранг упал с 2 до 1, а "
               "преобразования строк ранг не меняют.",
               "Последняя матрица — в ступенчатом виде.",
               "По последней матрице не выходит одного решения, а у системы оно одно: x = 2, "
               "y = 1.",
               "В решении есть ошибка."}},
        Chain{"RightButNotFinished",
              kFirst + "\n4;3;11\n2;1;5\n",
              {"В решении 2 матрицы размером 2 × 3.", "Переход 1 → 2: R₁ ↔ R₂.",
               "Последняя матрица не в ступенчатом виде: строка 2 начинается не правее строки "
               "1.",
               "Решение не доведено до конца."}},
        Chain{"InconsistentSystem",
              "1;1;1\n2;2;3\n\n1;1;1\n0;0;1\n",
              {"В решении 2 матрицы размером 2 × 3.", "Переход 1 → 2: R₂ ← R₂ − 2·R₁.",
               "Последняя матрица — в ступенчатом виде.",
               "Система несовместна: rang\u00a0A\u00a0=\u00a01, rang\u00a0Ā\u00a0=\u00a02.",
               "Решение верно."}},
        Chain{"InfinitelyManySolutionsAndAnUnchangedMatrix",
              "1;1;1;1\n2;2;2;2\n\n1;1;1;1\n2;2;2;2\n\n1;1;1;1\n0;0;0;0\n",
              {"В решении 3 матрицы размером 2 × 4.", "Переход 1 → 2: матрица не изменилась.",
               "Переход 2 → 3: R₂ ← R₂ − 2·R₁.",
               "Последняя матрица — в приведённом ступенчатом виде.",
               "Система имеет бесконечно много решений: rang\u00a0A\u00a0=\u00a0rang\u00a0Ā\u00a0="
               "\u00a01, меньше числа неизвестных (3).",
               "Решение верно."}}),
    [](const auto& info) { return std::string(info.param.name); });

// Random legal chains: random row operations on random integer matrices of 3 rows and 4 cells.
// Each transition is named as the operation applied; the same chain with one cell of one matrix
// changed is reported at that transition, row and cell, with the value it had.
struct Applied {
  // The matrix after the operation, and the formula just as the checker has to write it, without
  // the transition's number before it or the full stop after it.
  lesson::ChainMatrix result;
  std::string formula;
};

// Makes the matrices and operations from one seeded generator, so the same seed gives the same
// chains and a failing run can be repeated. Each draw moves the generator on; adding or reordering
// draws changes every chain after it.
class RandomChains {
 public:
  explicit RandomChains(std::uint64_t seed) : random_(seed) {}

  // Gives 0 to n − 1; n must be positive. The slight unevenness of the remainder does not matter
  // for picking test cases.
  int below(int n) { return static_cast<int>(random_.next() % static_cast<std::uint64_t>(n)); }

  // Rows with no two of them parallel, none zero: no operation can then pass for another.
  lesson::ChainMatrix matrix() {
    // Draws whole matrices until one passes, with cells from −9 to 9.
    while (true) {
      lesson::ChainMatrix m(3, std::vector<mpq_class>(4));
      for (auto& row : m)
        for (mpq_class& x : row) x = below(19) - 9;
      // Looks at pairs of rows only: all three together may still be dependent, so the rank can be
      // 2.
      bool independent = true;
      for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) {
          // Two rows are parallel when every cross product of two columns agrees, as for 1;2;3;4
          // and 2;4;6;8. A row of zeros agrees with any other row, so this test rejects it too.
          bool parallel = true;
          for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
              if (m[i][a] * m[j][b] != m[i][b] * m[j][a]) parallel = false;
          if (parallel) independent = false;
        }
      if (independent) return m;
    }
  }

  // Applies one random operation to a copy of the matrix and writes its formula by the checker's
  // rules: an exchange, a row scaled, a multiple of one row added to another, or one pivot row
  // used on both others.
  Applied operation(const lesson::ChainMatrix& a) {
    static const char* const kRow[] = {"R₁", "R₂", "R₃"};
    // The factors with the text a course writes for them.
    struct Factor {
      mpq_class value;
      const char* scaled;  // before the row, or "/ …" after it
      const char* added;   // between the row and the other row
    };
    // Dividing by a whole number is written as a division, so 1/3 scales as "/ 3" but is added as
    // "(1/3)·", and −1 is added as a bare minus. The signs are the typographic minus, which must
    // match the report byte for byte. GMP does not reduce a fraction built from two numbers, so
    // new entries must be given in lowest terms with a positive denominator.
    static const Factor kFactors[] = {{2, "2·", " + 2·"},
                                      {-3, "(−3)·", " − 3·"},
                                      {mpq_class(3, 2), "(3/2)·", " + (3/2)·"},
                                      {mpq_class(-7, 4), "(−7/4)·", " − (7/4)·"},
                                      {mpq_class(1, 3), "/ 3", " + (1/3)·"},
                                      {mpq_class(-1, 2), "/ (−2)", " − (1/2)·"},
                                      {-1, "/ (−1)", " − "}};
    // The bound must equal the number of entries in kFactors.
    const Factor& f = kFactors[below(7)];
    const int i = below(3);
    // Picks one of the two rows other than i: for i = 2 and a draw of 1 it is (2 + 1 + 1) % 3 = 1.
    const int j = (i + 1 + below(2)) % 3;
    Applied applied{a, ""};
    switch (below(4)) {
      case 0:
        std::swap(applied.result[i], applied.result[j]);
        // An exchange reads the same both ways, so the lower row is written first whichever was
        // drawn first.
        applied.formula = std::string(kRow[std::min(i, j)]) + " ↔ " + kRow[std::max(i, j)];
        break;
      case 1:
        for (mpq_class& x : applied.result[i]) x *= f.value;
        // A leading "/" marks a division, which goes after the row: "R₁ ← R₁ / 3", but "R₁ ←
        // (−3)·R₁".
        applied.formula = std::string(kRow[i]) + " ← " +
                          (f.scaled[0] == '/' ? std::string(kRow[i]) + " " + f.scaled
                                              : std::string(f.scaled) + kRow[i]);
        break;
      case 2:
        for (int c = 0; c < 4; ++c) applied.result[i][c] += f.value * a[j][c];
        applied.formula = std::string(kRow[i]) + " ← " + kRow[i] + f.added + kRow[j];
        break;
      default: {
        // One pivot row's multiples, 2 and −3, added to both other rows, in row order.
        const int first = std::min((i + 1) % 3, (i + 2) % 3);
        // The two rows other than i, in rising order: for i = 1 they are rows 0 and 2. The report
        // lists the changed rows in that order.
        const int second = std::max((i + 1) % 3, (i + 2) % 3);
        for (int c = 0; c < 4; ++c) {
          // The multiples are taken from the pivot row of the matrix before, which itself stays
          // unchanged.
          applied.result[first][c] += 2 * a[i][c];
          applied.result[second][c] -= 3 * a[i][c];
        }
        applied.formula = std::string(kRow[first]) + " ← " + kRow[first] + " + 2·" + kRow[i] +
                          ", " + kRow[second] + " ← " + kRow[second] + " − 3·" + kRow[i];
      }
    }
    return applied;
  }

 private:
  lesson::SplitMix64 random_;
};

// Writes the chain as a file the checker reads: cells parted by ";", fractions as "3/2", and a
// blank line after each matrix. The one after the last matrix adds no further matrix.
std::string chainText(const std::vector<lesson::ChainMatrix>& chain) {
  std::string text;
  for (const lesson::ChainMatrix& m : chain) {
    for (const auto& row : m) {
      for (std::size_t c = 0; c < row.size(); ++c) text += (c ? ";" : "") + row[c].get_str();
      text += "\n";
    }
    text += "\n";
  }
  return text;
}

// The rank by plain elimination, apart from the checker's own reduced form.
std::size_t rank(lesson::ChainMatrix m) {
  // r is both the number of pivots found and the row where the next one goes. The matrix comes by
  // value because the elimination overwrites it; it must have at least one row.
  std::size_t r = 0;
  for (std::size_t c = 0; c < m[0].size() && r < m.size(); ++c) {
    std::size_t p = r;
    while (p < m.size() && m[p][c] == 0) ++p;
    // No pivot in this column: go on to the next column with the same row.
    if (p == m.size()) continue;
    std::swap(m[p], m[r]);
    for (std::size_t i = r + 1; i < m.size(); ++i) {
      // A copy of the factor, taken before the loop below turns m[i][c] into zero. Rows above the
      // pivot are left alone, since the rank does not need them cleared.
      const mpq_class f = m[i][c] / m[r][c];
      for (std::size_t x = c; x < m[i].size(); ++x) m[i][x] -= f * m[r][x];
    }
    ++r;
  }
  return r;
}

// Equal ranks alone are not enough: the rows of b must also add nothing to those of a. With 1;0;1
// and 0;1;2 in a, a row 1;1;7 in b raises the rank of both together from 2 to 3, so the spaces
// differ.
bool sameRowSpace(const lesson::ChainMatrix& a, const lesson::ChainMatrix& b) {
  lesson::ChainMatrix both = a;
  both.insert(both.end(), b.begin(), b.end());
  return rank(a) == rank(b) && rank(both) == rank(a);
}

TEST(SolutionCheck, RandomChainsAreNamedAndTheirInjectedFaultsFound) {
  // A fixed seed: each run of the test sees the same 1000 chains.
  RandomChains random(43);
  for (int run = 0; run < 1000; ++run) {
    std::vector<lesson::ChainMatrix> chain{random.matrix()};
    std::vector<std::string> formulas;
    // Two to five matrices, so there is at least one transition to check.
    const int length = 2 + random.below(4);
    while (static_cast<int>(chain.size()) < length) {
      // Each operation starts from the matrix before it, so formulas[k] belongs to the step from
      // chain[k] to chain[k + 1].
      Applied applied = random.operation(chain.back());
      chain.push_back(std::move(applied.result));
      formulas.push_back(std::move(applied.formula));
    }
    Lines report;
    ASSERT_EQ(ErrorOf([&] { report = CheckSolutionFile(chainText(chain)); }), "");
    for (std::size_t k = 0; k < formulas.size(); ++k)
      ASSERT_EQ(report[k + 1], "Переход " + std::to_string(k + 1) + " → " + std::to_string(k + 2) +
                                   ": " + formulas[k] + ".")
          << chainText(chain);
    // A random chain seldom ends in echelon form, so the verdict may also be that the solution is
    // not finished; what must not come is a fault.
    ASSERT_NE(report.back(), "В решении есть ошибка.") << chainText(chain);

    // One cell of a later matrix off by one.
    const std::size_t k = 1 + static_cast<std::size_t>(random.below(length - 1));
    const int row = random.below(3);
    const int col = random.below(4);
    std::vector<lesson::ChainMatrix> wrong = chain;
    // Adding one always changes the cell. The later matrices stay as they were, so this is the
    // first transition that can be wrong.
    wrong[k][row][col] += 1;
    ASSERT_EQ(ErrorOf([&] { report = CheckSolutionFile(chainText(wrong)); }), "");
    const std::string transition = "Переход " + std::to_string(k) + " → " + std::to_string(k + 1);
    // Decided by the test's own rank, not by the checker's answer, so the two are independent
    // judges of whether the change is a fault.
    if (sameRowSpace(wrong[k - 1], wrong[k])) {
      // The changed row is still made of the earlier rows: a right transition, if not an
      // elementary one.
      EXPECT_EQ(report[k].rfind(transition + ": ", 0), 0u) << report[k];
      // The checks below expect a fault and do not apply to this chain.
      continue;
    }
    // The transitions before it are right and take one line each, so the fault stands in line k.
    ASSERT_EQ(report[k], transition + " неверен: ошибка в строке " + std::to_string(row + 1) + ".")
        << chainText(wrong);
    // The expected value comes from the untouched chain, and the formula is the operation that was
    // really applied. The column is written before the row, both counted from 1.
    const std::string cell = "В ячейке [" + std::to_string(col + 1) + " , " +
                             std::to_string(row + 1) + "] стоит " + wrong[k][row][col].get_str() +
                             ", а должно быть " + chain[k][row][col].get_str() + ": тогда это " +
                             formulas[k - 1] + ".";
    ASSERT_EQ(report[k + 1], cell) << chainText(wrong);
    EXPECT_EQ(report.back(), "В решении есть ошибка.");
  }
}

// The file is given as bytes, since some cases are deliberately no valid text.
struct BadChain {
  const char* name;
  std::string bytes;
  std::string message;
};

class BadChains : public ::testing::TestWithParam<BadChain> {};

TEST_P(BadChains, AreRefusedWithTheirLine) {
  EXPECT_EQ(ErrorOf([&] { CheckSolutionFile(GetParam().bytes); }), GetParam().message);
}

std::string repeated(const std::string& part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    SolutionCheck, BadChains,
    ::testing::Values(
        BadChain{"Empty", "",
                 "В файле нет ни одной матрицы: нужно от 2 до 50, между матрицами пустая строка"},
        BadChain{"BlankLinesOnly", "\n  \n\r\n",
                 "В файле нет ни одной матрицы: нужно от 2 до 50, между матрицами пустая строка"},
        BadChain{"OneMatrix", "\n1;2;3\n4;5;6\n",
                 "В файле одна матрица (строки 2–3), а нужно от 2 до 50, между матрицами "
                 "пустая строка"},
        BadChain{"TooManyMatrices", repeated("1;2;3\n\n", 51),
                 "Строка 101: 51-я матрица, а матриц может быть не больше 50"},
        BadChain{"TooManyRows", repeated("1;2;3\n", 11),
                 "Строка 11: 11-я строка матрицы 1, а строк в матрице может быть не больше 10"},
        BadChain{"TooFewCells", "1;2\n\n1;2\n",
                 "Строка 1: в ней 2 ячейки, а нужно от 3 до 11 (от 2 до 10 коэффициентов и "
                 "правая часть); ячейки разделяются табуляцией или «;»"},
        BadChain{"CellsDiffer", kFirst + "\n1;2;3;4\n4;5;6;7\n",
                 "Строка 4: в ней 4 ячейки, а в строке 1 — 3: во всех строках всех матриц "
                 "поровну ячеек; ячейки разделяются табуляцией или «;»"},
        BadChain{"ShorterMatrix", kFirst + "\n1;2;3\n\n" + kFirst,
                 "Строка 4: матрица 2 из 1 строки, а матрица 1 — из 2 строк: все матрицы "
                 "одного размера"},
        BadChain{"ShorterLastMatrix", kFirst + "\n1;2;3",
                 "Строка 4: матрица 2 из 1 строки, а матрица 1 — из 2 строк: все матрицы "
                 "одного размера"},
        BadChain{"LongerMatrix", kFirst + "\n" + kFirst + "1;2;3\n",
                 "Строка 6: матрица 2 длиннее матрицы 1 (в ней 2 строки): все матрицы одного "
                 "размера"},
        BadChain{"NotANumber", kFirst + "\n2;1;5\n0;x;1\n", "Строка 5, ячейка 2: «x» — не число"},
        BadChain{"EmptyCell", kFirst + "\n2;;5\n0;1;1\n", "Строка 4, ячейка 2: «» — не число"},
        BadChain{"ZeroDenominator", kFirst + "\n2;1/0;5\n0;1;1\n",
                 "Строка 4, ячейка 2: «1/0» — не число"},
        BadChain{"ControlCharacter", kFirst + "\n2;1;5\x01\n",
                 "Строка 4: управляющий символ с кодом 1 — это не текстовый файл"},
        BadChain{"NotUtf8", kFirst + "\n2;1;\xff\n",
                 "Строка 4: текст не в кодировке UTF-8; сохраните файл в UTF-8"},
        BadChain{"TooLarge", std::string(lesson::kSystemFileMaxBytes + 1, '1'),
                 "Файл слишком большой: больше 1 МиБ (1048576 байт)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
