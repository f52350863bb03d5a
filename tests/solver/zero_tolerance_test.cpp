// Approximate mode with «Исследовать любую систему» takes a value for zero when its magnitude is
// at most the tolerance τ: τ itself, what the log and the grid show when a shown value is taken
// for zero, the systems rounding used to misjudge, and the agreement with exact mode over
// generated systems of every kind.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "numbers/decimal.h"
#include "solver/zero_tolerance.h"
#include "testing/lesson_driver.h"
#include "testing/system_kinds.h"

// Named: the unity build puts this file beside others with helpers of the same names.
namespace zero_tolerance {
namespace {

using Lines = std::vector<std::string>;
using solver::ToleranceFactor;

// τ = factor · max(m, n) · max(1, ‖A‖) · 10^−digits, rounded up to one significant digit.
TEST(ZeroTolerance, ScalesWithTheSizeTheNormAndTheDigitsAndIsRoundedUp) {
  struct Case {
    int m, n;
    const char* norm;
    int digits;
    ToleranceFactor factor;
    const char* tolerance;
  };
  const Case cases[] = {
      {4, 2, "9", 5, {1, 1}, "0,0004"},         // 0,00036
      {3, 3, "9", 5, {1, 1}, "0,0003"},         // 0,00027
      {2, 2, "1", 4, {1, 1}, "0,0002"},         // exactly one digit: not rounded up
      {2, 3, "2", 4, {1, 1}, "0,0006"},         // the larger of m and n
      {2, 2, "0,25", 8, {1, 1}, "0,00000002"},  // ‖A‖ below 1 counts as 1
      {2, 2, "0", 8, {1, 1}, "0,00000002"},     // so does an all-zero matrix
      {10, 10, "9,5", 2, {1, 1}, "1"},          // 0,95: the digit 9 rounded up
      {3, 3, "9", 1, {1, 1}, "0,3"},            // one digit scales as two: 0,27, not 2,7
      {10, 10, "12345", 3, {1, 1}, "200"},      // 123,45
      {2, 2, "35,8", 2, {1, 2}, "0,4"},         // 0,358 with the factor 1/2
      {1, 2, "7", 8, {3, 1}, "0,0000005"},      // 0,00000042
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.norm) + " at " + std::to_string(c.digits));
    EXPECT_EQ(solver::ZeroTolerance(c.m, c.n, numbers::ReadDecimal(c.norm), c.digits, c.factor),
              c.tolerance);
  }
  // The program's own factor, as docs/numbers.md states it.
  EXPECT_EQ(solver::ZeroTolerance(4, 2, numbers::ReadDecimal("9"), 5), "0,0004");
}

TEST(ZeroTolerance, AValueUpToTauIsWithinItAndNothingAbove) {
  const auto within = [](const char* value, const char* tolerance) {
    return solver::WithinTolerance(numbers::Abs(numbers::ReadDecimal(value)), tolerance);
  };
  EXPECT_TRUE(within("0", "0,0003"));
  EXPECT_TRUE(within("-0,00008", "0,0003"));
  EXPECT_TRUE(within("0,0003", "0,0003"));
  EXPECT_FALSE(within("0,00031", "0,0003"));
  EXPECT_FALSE(within("-0,0004", "0,0003"));
  EXPECT_TRUE(within("200", "200"));
}

class TakenAsZero : public ::testing::Test {
 protected:
  void solve(const testkit::Rows& rows, bool exact, int digits = 5) {
    session.cancel();
    session.failures.clear();
    session.lesson.setAnySystem(true);
    session.type(rows);
    session.setExact(exact);
    session.setDigits(digits);
    session.start();
    for (int click = 0; click < 200 && session.board().nextEnabled; ++click) session.next();
    ASSERT_EQ(session.failures, Lines{});
  }
  const Lines& log() const { return session.lesson.board().log.lines(); }
  bool logged(const std::string& line) const {
    return std::find(log().begin(), log().end(), line) != log().end();
  }
  // The log from the first line of step `step` on, its credits left off.
  Lines from(int step) const {
    const auto first = std::find(log().begin(), log().end(), "= " + std::to_string(step) + " =");
    return Lines(first, log().end() - 7);
  }
  long linesTakingZero() const {
    return std::count_if(log().begin(), log().end(), [](const std::string& line) {
      return line.find("считаем нулём") != std::string::npos;
    });
  }

  testkit::LessonDriver session;
};

// Four equations in two unknowns, consistent (x = −2, y = 4): at 5 digits the rows left without
// coefficients end as 0 = -0,00008 and 0 = 0,00009, which decided «решений нет» before τ.
TEST_F(TakenAsZero, AConsistentOverdeterminedSystemIsConsistent) {
  const testkit::Rows rows{
      {"8", "-5", "-36"}, {"2", "6", "20"}, {"9", "-7", "-46"}, {"-9", "6", "42"}};
  solve(rows, false);
  EXPECT_EQ(session.lesson.state().Tolerance, "0,0004");
  EXPECT_EQ(
      from(11),
      (Lines{
          "= 11 =",
          "Прямой ход завершён. В строках 3–4 все коэффициенты при неизвестных равны нулю:",
          "Элемент [3\u00a0,\u00a03]\u00a0=\u00a0-0,00008 по модулю не больше "
          "τ\u00a0=\u00a00,0004 — считаем нулём и пишем 0.",
          "Строка 3: 0\u00a0=\u00a00 — верно при любых значениях неизвестных; это уравнение "
          "вычёркиваем из системы (в таблице строка остаётся).",
          "Элемент [3\u00a0,\u00a04]\u00a0=\u00a00,00009 по модулю не больше "
          "τ\u00a0=\u00a00,0004 — считаем нулём и пишем 0.",
          "Строка 4: 0\u00a0=\u00a00 — верно при любых значениях неизвестных; это уравнение "
          "вычёркиваем из системы (в таблице строка остаётся).",
          "Ранг матрицы системы rang\u00a0A\u00a0=\u00a02 равен рангу расширенной матрицы "
          "rang\u00a0Ā\u00a0=\u00a02: ненулевых строк в них поровну.",
          "По теореме Кронекера — Капелли система линейных уравнений совместна тогда и только "
          "тогда, когда ранг её матрицы равен рангу расширенной матрицы.",
          "Здесь ранги равны, поэтому система совместна.",
          "",
          "= 12 =",
          "Теперь из полученной расширенной матрицы составляем систему уравнений:",
          "------------------",
          "x — 0,77778y = -5,11111",
          "y = 4",
          "------------------",
          "Из системы находим:",
          "y = 4",
          // −2 to the last digit but one: back substitution rounds as it always has.
          "x = -1,99999",
          "Ранг матрицы системы равен рангу расширенной матрицы и числу неизвестных: "
          "rang\u00a0A\u00a0=\u00a0rang\u00a0Ā\u00a0=\u00a02, поэтому система совместна и имеет "
          "единственное решение (вычеркнутые уравнения 0\u00a0=\u00a00 этого не меняют).",
          "",
          "         КОНЕЦ РЕШЕНИЯ!",
      }));
  // The grid shows the zeros the log reasons with.
  EXPECT_EQ(session.board().row(2), (Lines{"0", "0", "0"}));
  EXPECT_EQ(session.board().row(3), (Lines{"0", "0", "0"}));

  // Exact mode reaches the same verdict with zeros that are zeros, and no such line.
  solve(rows, true);
  EXPECT_EQ(session.lesson.state().Tolerance, "");
  EXPECT_EQ(linesTakingZero(), 0);
  EXPECT_TRUE(logged("x = -2"));
  EXPECT_TRUE(logged("y = 4"));
}

// The singular matrix of 1…9 with b = (6, 15, 24): at 5 digits the last pivot comes out as
// 0,00004, through which the system had a single solution before τ.
TEST_F(TakenAsZero, ASingularSquareSystemHasInfinitelyManySolutions) {
  solve({{"1", "2", "3", "6"}, {"4", "5", "6", "15"}, {"7", "8", "9", "24"}}, false);
  EXPECT_EQ(from(11),
            (Lines{
                "= 11 =",
                " Элемент 3-го столбца в строке 3, последней, равен нулю: главного элемента нет.",
                "Элемент [3\u00a0,\u00a03]\u00a0=\u00a00,00004 по модулю не больше "
                "τ\u00a0=\u00a00,0003 — считаем нулём и пишем 0.",
                "Значит, z не базисное неизвестное: если система окажется совместной, z будет "
                "свободным.",
                "Делить не на что, столбец пропускаем; это был последний столбец.",
                "",
                "= 12 =",
                "Прямой ход завершён. В строке 3 все коэффициенты при неизвестных равны нулю:",
                "Элемент [4\u00a0,\u00a03]\u00a0=\u00a00,00004 по модулю не больше "
                "τ\u00a0=\u00a00,0003 — считаем нулём и пишем 0.",
                "Строка 3: 0\u00a0=\u00a00 — верно при любых значениях неизвестных; это уравнение "
                "вычёркиваем из системы (в таблице строка остаётся).",
                "Ранг матрицы системы rang\u00a0A\u00a0=\u00a02 равен рангу расширенной матрицы "
                "rang\u00a0Ā\u00a0=\u00a02: ненулевых строк в них поровну.",
                "По теореме Кронекера — Капелли система линейных уравнений совместна тогда и "
                "только тогда, когда ранг её матрицы равен рангу расширенной матрицы.",
                "Здесь ранги равны, поэтому система совместна.",
                "",
                "= 13 =",
                "Теперь из полученной расширенной матрицы составляем систему уравнений:",
                "------------------",
                "x + 1,14286y + 1,28571z = 3,42857",
                "y + 2,00001z = 3,00001",
                "------------------",
                "Базисные неизвестные (при главных элементах): x, y.",
                "Свободное неизвестное: z — ему можно придавать любые значения.",
                "Обратный ход: выражаем базисные неизвестные через свободные, начиная с последнего "
                "уравнения.",
                "",
                "= 14 =",
                " Из 2-го уравнения выражаем базисное неизвестное y:",
                "y + 2,00001z = 3,00001",
                "y = 3,00001 − 2,00001·z",
                "",
                "= 15 =",
                " Из 1-го уравнения выражаем базисное неизвестное x:",
                "x + 1,14286y + 1,28571z = 3,42857",
                "Подставляем найденное выше выражение для y:",
                "x = -0,00002 + 1,00002·z",
                "",
                "= 16 =",
                "Общее решение:",
                "x = -0,00002 + 1,00002·z,",
                "y = 3,00001 − 2,00001·z,",
                "где z — любое число.",
                "Частное решение (при z = 1): x = 1, y = 1, z = 1.",
                "Базисное решение (при z = 0): x = -0,00002, y = 3,00001, z = 0.",
                "Ранг матрицы системы равен рангу расширенной матрицы и меньше числа неизвестных: "
                "rang\u00a0A\u00a0=\u00a0rang\u00a0Ā\u00a0=\u00a02\u00a0<\u00a03, поэтому система "
                "совместна и имеет бесконечно много решений; свободных неизвестных: число "
                "неизвестных минус ранг, 3\u00a0−\u00a02\u00a0=\u00a01.",
                "",
                "         КОНЕЦ РЕШЕНИЯ!",
            }));
  EXPECT_EQ(session.board().row(2), (Lines{"0", "0", "0", "0"}));
}

// Only a shown value other than zero is announced: zeros the elimination leaves exactly, and
// zeros typed as 0,0 or -0, are zeros without a word.
TEST_F(TakenAsZero, AnExactZeroGetsNoLine) {
  for (const testkit::Rows& rows :
       {testkit::Rows{{"1", "2", "3", "6"}, {"2", "4", "6", "12"}, {"1", "1", "1", "3"}},
        testkit::Rows{{"0,0", "1", "1", "2"}, {"-0", "2", "-1", "1"}}}) {
    solve(rows, false);
    EXPECT_EQ(linesTakingZero(), 0);
    EXPECT_TRUE(logged("Общее решение:"));
  }
}

// A value typed within τ is taken for zero like a computed one; exact mode keeps it: the
// difference 1–2 digits and a small τ cannot remove.
TEST_F(TakenAsZero, ATypedValueWithinTauIsZeroOnlyInApproximateMode) {
  const testkit::Rows rows{{"0,00001", "1", "1"}, {"0", "1", "1"}};
  solve(rows, false);
  EXPECT_EQ(session.lesson.state().Tolerance, "0,00002");
  EXPECT_TRUE(
      logged("Элемент [1\u00a0,\u00a01]\u00a0=\u00a00,00001 по модулю не больше "
             "τ\u00a0=\u00a00,00002 — считаем нулём и пишем 0."));
  EXPECT_EQ(session.lesson.state().Rank, 1);
  EXPECT_TRUE(logged("Общее решение:"));
  solve(rows, true);
  EXPECT_EQ(session.lesson.state().Rank, 2);
  EXPECT_TRUE(logged("Из системы находим:"));
}

// Generated systems of every kind, solved exactly and at each number of digits: exact mode
// matches the generator's own elimination on every one, and approximate mode gives exact mode's
// verdict and rank at least as often as this sample did when τ was chosen (docs/numbers.md has
// the full measurement). The seed is fixed, so the counts are too: a drop is a change of the
// program, not of luck.
TEST(ZeroToleranceAgreement, ApproximateModeAgreesWithExactModeFromThreeDigitsOn) {
  constexpr int kCount = 120;
  const testkit::AgreementTable table = testkit::MeasureAgreement(kCount, 20260422);
  // The systems of each kind, of kCount, with the verdict and the rank of exact mode at 3..8
  // digits.
  constexpr int kAgreeing[testkit::kSystemKinds.size()][6] = {
      {120, 120, 120, 120, 120, 120},  // consistent overdetermined
      {120, 120, 120, 120, 120, 120},  // inconsistent
      {118, 119, 117, 118, 118, 118},  // singular square: a small pivot's amplified leftovers
      {120, 120, 120, 120, 120, 120},  // regular square
      {120, 120, 120, 120, 120, 120},  // underdetermined
  };
  for (std::size_t k = 0; k < testkit::kSystemKinds.size(); ++k) {
    for (int digits = solver::kMinDigits; digits <= solver::kMaxDigits; ++digits) {
      SCOPED_TRACE(testkit::KindName(testkit::kSystemKinds[k]) + ", " + std::to_string(digits) +
                   " digits");
      const testkit::Agreement& cell = table[k][static_cast<std::size_t>(digits - 1)];
      EXPECT_EQ(cell.systems, kCount);
      EXPECT_EQ(cell.exactAsExpected, kCount);
      if (digits >= 3) {
        EXPECT_GE(cell.both, kAgreeing[k][digits - 3]);
      }
    }
  }
}

}  // namespace
}  // namespace zero_tolerance
