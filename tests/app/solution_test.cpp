// Whole solutions through the real window: Start and Next clicked, the log and grid read back.

#include <gmpxx.h>

#include <random>

#include "tests/app/window_fixture.h"

namespace {

// The log lines of the step whose header reads "= step =", up to the next header.
QStringList stepLines(const QStringList& log, int step) {
  const int header = log.indexOf(QStringLiteral("= %1 =").arg(step));
  if (header < 0) return {};
  QStringList lines;
  for (int i = header + 1; i < log.size() && !log[i].startsWith("= "); ++i) lines << log[i];
  while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

int lastStep(const QStringList& log) {
  int last = 0;
  for (const QString& line : log)
    if (line.startsWith("= ") && line.endsWith(" =")) last = line.mid(2, line.size() - 4).toInt();
  return last;
}

// An exact rational from the text of a typed decimal ("-34,5") or a fraction text ("3/-4").
mpq_class rational(const QString& text) {
  const std::string s = text.toStdString();
  mpq_class value;
  if (const auto comma = s.find(','); comma != std::string::npos) {
    const std::string digits = s.substr(0, comma) + s.substr(comma + 1);
    value = mpq_class(mpz_class(digits, 10), 1);
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, s.size() - comma - 1);
    value /= scale;
  } else if (const auto slash = s.find('/'); slash != std::string::npos) {
    value = mpq_class(mpz_class(s.substr(0, slash), 10)) /
            mpq_class(mpz_class(s.substr(slash + 1), 10));
  } else {
    value = mpq_class(mpz_class(s, 10));
  }
  value.canonicalize();
  return value;
}

// The true solution by plain rational Gauss-Jordan elimination, independent of the program.
std::vector<mpq_class> trueSolution(const std::vector<std::vector<QString>>& rows) {
  const std::size_t n = rows.size();
  std::vector<std::vector<mpq_class>> a(n, std::vector<mpq_class>(n + 1));
  for (std::size_t r = 0; r < n; ++r)
    for (std::size_t c = 0; c <= n; ++c) a[r][c] = rational(rows[r][c]);
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t p = c;
    while (a[p][c] == 0) ++p;
    std::swap(a[p], a[c]);
    for (std::size_t r = 0; r < n; ++r) {
      if (r == c || a[r][c] == 0) continue;
      const mpq_class k = a[r][c] / a[c][c];
      for (std::size_t i = c; i <= n; ++i) a[r][i] -= k * a[c][i];
    }
  }
  std::vector<mpq_class> x(n);
  for (std::size_t i = 0; i < n; ++i) x[i] = a[i][n] / a[i][i];
  return x;
}

// "x = 3/4" .. the values the closing report lists, by variable index.
std::vector<QString> reportedValues(const QStringList& log, int n) {
  const int start = log.indexOf("Из системы находим:");
  std::vector<QString> values(n);
  if (start < 0) return values;
  const QString letters = "xyzmnopqrs";
  for (int k = 0; k < n; ++k) {
    const QString line = log.value(start + 1 + k);
    const int i = n - 1 - k;  // the last variable comes first
    if (line.startsWith(QString(letters[i]) + " = ")) values[i] = line.mid(4);
  }
  return values;
}

const std::vector<std::vector<QString>> kSample = {
    {"35,8", "2,1", "-34,5", "-11,8", "0,5"},
    {"27,1", "-7,5", "11,7", "-23,5", "12,8"},
    {"11,7", "1,8", "6,5", "7,1", "1,7"},
    {"6,3", "10", "7,1", "3,4", "20,8"},
};

// The whole log of the sample in approximate mode with 5 digits, all 16 steps.
const char kSampleApproximateLog[] = R"(
= 1 =
 В 1-м столбце находим главный (максимальный) элемент:
элемент [1 , 1] = 35,8

= 2 =
 Т.к. главный элемент находится в 1-й строке, то строку не изменяем.

= 3 =
Разделили 1-ю строку на главный элемент

= 4 =
Находим коэффициенты, чтобы получить нули в 1-м столбце:
k[2] = -27,1
k[3] = -11,7
k[4] = -6,3

= 5 =
Умножаем строку с главным элементом на коэффициент и прибавляем эту строку к остальным строкам.

= 6 =
 В 2-м столбце находим главный (максимальный) элемент:
элемент [2 , 4] = 9,63044

= 7 =
 Меняем строки 2 и 4 местами.

= 8 =
Разделили 2-ю строку на главный элемент

= 9 =
Находим коэффициенты, чтобы получить нули в 2-м столбце:
k[3] = -1,11368
k[4] = 9,08969

= 10 =
Умножаем строку с главным элементом на коэффициент и прибавляем эту строку к остальным строкам.

= 11 =
 В 3-м столбце находим главный (максимальный) элемент:
элемент [3 , 4] = 50,2477

= 12 =
 Меняем строки 3 и 4 местами.

= 13 =
Разделили 3-ю строку на главный элемент

= 14 =
Находим коэффициенты, чтобы получить нули в 3-м столбце:
k[4] = -16,25202

= 15 =
Умножаем строку с главным элементом на коэффициент и прибавляем эту строку к остальным строкам.

= 16 =
Теперь из полученной расширенной матрицы составляем систему уравнений:
------------------
x + 0,05866y — 0,96369z — 0,32961m = 0,01397
y + 1,36767z + 0,56867m = 2,15068
z — 0,18704m = 0,63626
13,3629m = -11,19913
------------------
Из системы находим:
m = -0,83808
z = 0,47951
y = 1,97146
x = 0,08418

         КОНЕЦ РЕШЕНИЯ!
#########################
#         Автор программы       #
#   Команда Gauss Stepper   #
#                                                      #
#   Сайт: репозиторий кода   #
#      Почта: трекер задач      #
#########################)";

QStringList closing() {
  return {"",
          "         КОНЕЦ РЕШЕНИЯ!",
          "#########################",
          "#         Автор программы       #",
          "#   Команда Gauss Stepper   #",
          "#" + QString(54, ' ') + "#",
          "#   Сайт: репозиторий кода   #",
          "#      Почта: трекер задач      #",
          "#########################"};
}

}  // namespace

TEST_F(WindowTest, SampleInApproximateModeTakesSixteenSteps) {
  TForm1& f = form();
  start();
  EXPECT_EQ(log().mid(0, 4),
            (QStringList{"", "= 1 =", " В 1-м столбце находим главный (максимальный) элемент:",
                         "элемент [1 , 1] = 35,8"}));
  EXPECT_EQ(f.StringGrid2->selectionRect(), (controls::GridRect{0, 0, 0, 10}));
  next();
  EXPECT_EQ(stepLines(log(), 2),
            QStringList{" Т.к. главный элемент находится в 1-й строке, то строку не изменяем."});
  EXPECT_EQ(f.StringGrid2->selectionRect(), (controls::GridRect{-1, -1, -1, -1}));
  next();
  EXPECT_EQ(row(0), (QStringList{"1", "0,05866", "-0,96369", "-0,32961", "0,01397"}));
  EXPECT_EQ(stepLines(log(), 3), QStringList{"Разделили 1-ю строку на главный элемент"});
  next();
  EXPECT_EQ(stepLines(log(), 4),
            (QStringList{"Находим коэффициенты, чтобы получить нули в 1-м столбце:", "k[2] = -27,1",
                         "k[3] = -11,7", "k[4] = -6,3"}));
  const controls::Label* labels[] = {f.Label7, f.Label8, f.Label9};
  const QString captions[] = {"-27,1", "-11,7", "-6,3"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(labels[k]->isVisible());
    EXPECT_EQ(labels[k]->caption(), captions[k]);
  }
  next();
  EXPECT_EQ(stepLines(log(), 5),
            QStringList{"Умножаем строку с главным элементом на коэффициент и прибавляем эту "
                        "строку к остальным строкам."});
  EXPECT_FALSE(f.Label7->isVisible());
  EXPECT_EQ(f.StringGrid2->selectionRect(), (controls::GridRect{-1, -1, -1, -1}));
  EXPECT_EQ(f.solverState().State, 1);
  EXPECT_EQ(f.solverState().CurCol, 1);
  for (int r = 1; r < 4; ++r) EXPECT_EQ(cell(0, r), "0");

  next(11);
  EXPECT_EQ(lastStep(log()), 16);
  EXPECT_EQ(stepLines(log(), 7), QStringList{" Меняем строки 2 и 4 местами."});
  EXPECT_EQ(stepLines(log(), 12), QStringList{" Меняем строки 3 и 4 местами."});
  EXPECT_EQ(f.solverState().State, 8);
  EXPECT_FALSE(f.Button1->isEnabled());
  const QStringList expectedEnd =
      QStringList{"Теперь из полученной расширенной матрицы составляем систему уравнений:",
                  "------------------",
                  "x + 0,05866y — 0,96369z — 0,32961m = 0,01397",
                  "y + 1,36767z + 0,56867m = 2,15068",
                  "z — 0,18704m = 0,63626",
                  "13,3629m = -11,19913",
                  "------------------",
                  "Из системы находим:",
                  "m = -0,83808",
                  "z = 0,47951",
                  "y = 1,97146",
                  "x = 0,08418"} +
      closing();
  EXPECT_EQ(stepLines(log(), 16), expectedEnd);
  EXPECT_EQ(logText(), QString::fromUtf8(kSampleApproximateLog));
  EXPECT_EQ(row(0), (QStringList{"1", "0,05866", "-0,96369", "-0,32961", "0,01397"}));
  EXPECT_EQ(row(1), (QStringList{"0", "1", "1,36767", "0,56867", "2,15068"}));
  EXPECT_EQ(row(2), (QStringList{"0", "0", "1", "-0,18704", "0,63626"}));
  EXPECT_EQ(row(3), (QStringList{"0", "0", "0", "13,3629", "-11,19913"}));
  EXPECT_TRUE(failures.empty()) << failureTexts().join('\n').toStdString();
}

TEST_F(WindowTest, SampleInExactModeEndsWithTheTrueSolution) {
  setExactMode();
  start();
  EXPECT_EQ(stepLines(log(), 1),
            (QStringList{" В 1-м столбце находим главный (максимальный) элемент:",
                         "элемент [1 , 1] = 179/5"}));
  next();
  EXPECT_EQ(stepLines(log(), 2),
            QStringList{" Т.к. главный элемент находится в 1-й строке, то строку не изменяем."});
  next();
  EXPECT_EQ(stepLines(log(), 3),
            (QStringList{"Находим коэффициенты, чтобы получить нули в 1-м столбце:",
                         "k[2] = -271/358", "k[3] = -117/358", "k[4] = -63/358"}));
  // A coefficient wider than its place runs under the working grid, which stays on top.
  TForm1& f = form();
  ASSERT_TRUE(f.Label7->isVisible());
  EXPECT_EQ(f.Label7->caption(), "-271/358");
  ASSERT_GT(f.Label7->geometry().right(), f.StringGrid2->geometry().left());
  const QPoint overlap(f.StringGrid2->geometry().left() + 2, f.Label7->geometry().center().y());
  QWidget* top = f.GroupBox2->childAt(overlap);
  EXPECT_TRUE(top == f.StringGrid2 || f.StringGrid2->isAncestorOf(top));
  next(10);
  EXPECT_EQ(lastStep(log()), 13);
  // Four clicks a column: the same pivot rows and exchanges as in approximate mode.
  EXPECT_EQ(stepLines(log(), 5).value(1).left(16), "элемент [2 , 4] ");
  EXPECT_EQ(stepLines(log(), 6), QStringList{" Меняем строки 2 и 4 местами."});
  EXPECT_EQ(stepLines(log(), 10), QStringList{" Меняем строки 3 и 4 местами."});
  EXPECT_FALSE(form().Button1->isEnabled());
  EXPECT_TRUE(failures.empty()) << failureTexts().join('\n').toStdString();
  const std::vector<mpq_class> expected = trueSolution(kSample);
  const std::vector<QString> values = reportedValues(log(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_FALSE(values[i].isEmpty());
    EXPECT_EQ(rational(values[i]), expected[i]) << values[i].toStdString();
  }
  EXPECT_EQ(log().mid(log().size() - 9), closing());
}

// Ten equations whose entries have the given number of decimals, fixed by the seed.
std::vector<std::vector<QString>> decimalSystem(unsigned seed, int decimals) {
  std::mt19937 random(seed);
  int scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  std::uniform_int_distribution<int> units(-100 * scale + 1, 100 * scale - 1);
  std::vector<std::vector<QString>> rows(10);
  for (auto& r : rows) {
    for (int c = 0; c <= 10; ++c) {
      const int v = units(random);
      const int magnitude = v < 0 ? -v : v;
      r.push_back(QStringLiteral("%1%2,%3")
                      .arg(v < 0 ? "-" : "")
                      .arg(magnitude / scale)
                      .arg(magnitude % scale, decimals, 10, QLatin1Char('0')));
    }
  }
  return rows;
}

TEST_F(WindowTest, TenDecimalEquationsInExactModeEndWithTheTrueSolution) {
  const std::vector<std::vector<QString>> rows = decimalSystem(20261215, 2);
  enterSystem(rows);
  setExactMode();
  start();
  next(36);  // 4 clicks for each of 9 columns, then the result
  EXPECT_EQ(lastStep(log()), 37);
  EXPECT_FALSE(form().Button1->isEnabled());
  ASSERT_TRUE(failures.empty()) << failureTexts().join('\n').toStdString();
  const std::vector<mpq_class> expected = trueSolution(rows);
  const std::vector<QString> values = reportedValues(log(), 10);
  EXPECT_TRUE(log().contains(QStringLiteral("s = ") + values[9]));
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    ASSERT_FALSE(values[i].isEmpty());
    EXPECT_EQ(rational(values[i]), expected[i]);
  }
}

TEST_F(WindowTest, ExactCoefficientsAndValuesLongerThanNinetyNineCharactersStayWhole) {
  const std::vector<std::vector<QString>> rows = decimalSystem(7, 6);
  enterSystem(rows);
  setExactMode();
  start();
  next(36);
  ASSERT_TRUE(failures.empty()) << failureTexts().join('\n').toStdString();
  qsizetype longestCoefficient = 0;
  for (const QString& line : log())
    if (line.startsWith("k["))
      longestCoefficient = std::max(longestCoefficient, line.size() - line.indexOf(" = ") - 3);
  EXPECT_GT(longestCoefficient, 99);
  const std::vector<mpq_class> expected = trueSolution(rows);
  const std::vector<QString> values = reportedValues(log(), 10);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(values[i].size(), 99);
    EXPECT_EQ(rational(values[i]), expected[i]);
  }
}

TEST_F(WindowTest, StepCountsFollowTheSizeAndThePivotTexts) {
  struct Case {
    const char* name;
    std::vector<std::vector<QString>> rows;
    bool exact;
    int steps;
    QStringList solution;  // as the report lists them, last variable first
  };
  const Case cases[] = {
      {"n = 2 approximate", {{"2", "1", "3"}, {"1", "3", "4"}}, false, 6, {"y = 1", "x = 1"}},
      {"n = 2 exact", {{"2", "1", "3"}, {"1", "3", "4"}}, true, 5, {"y = 1", "x = 1"}},
      {"pivot text 1: no division",
       {{"1", "1", "3"}, {"1", "-1", "1"}},
       false,
       5,
       {"y = 1", "x = 2"}},
      {"pivot text 1,0: divided all the same",
       {{"1,0", "1", "3"}, {"1", "-1", "1"}},
       false,
       6,
       {"y = 1", "x = 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    click(form().Button3);
    enterSystem(c.rows);
    if (c.exact) setExactMode();
    if (!c.exact && !form().CheckBox1->isChecked()) click(form().CheckBox1);
    start();
    next(c.steps - 1);
    EXPECT_EQ(lastStep(log()), c.steps);
    EXPECT_FALSE(form().Button1->isEnabled());
    const int at = log().indexOf("Из системы находим:");
    EXPECT_EQ(log().mid(at + 1, c.solution.size()), c.solution);
    if (QString(c.name).contains("1,0")) {
      EXPECT_EQ(stepLines(log(), 3), QStringList{"Разделили 1-ю строку на главный элемент"});
      EXPECT_EQ(form().StringGrid2->cell(0, 0), "1");
    }
  }
  EXPECT_TRUE(failures.empty()) << failureTexts().join('\n').toStdString();
}

TEST_F(WindowTest, TenVariablesNameTheirLettersFromXToS) {
  std::vector<std::vector<QString>> rows(10, std::vector<QString>(11, "0"));
  for (int r = 0; r < 10; ++r) {
    rows[r][r] = QString::number(r + 2);
    rows[r][10] = QString::number(2 * (r + 2));  // every variable is 2
  }
  enterSystem(rows);
  start();
  EXPECT_EQ(form().StringGrid2->selectionRect(), (controls::GridRect{0, 0, 0, 10}));
  next(3);  // no exchange, the division, then the coefficients of column 1
  EXPECT_EQ(stepLines(log(), 4).value(0),
            "Находим коэффициенты, чтобы получить нули в 1-м столбце:");
  EXPECT_EQ(stepLines(log(), 4).size(), 1);  // all zero: no "k[" line and no label
  EXPECT_FALSE(form().Label7->isVisible());
  next(5 * 9 - 3);
  EXPECT_EQ(lastStep(log()), 46);
  const int at = log().indexOf("Из системы находим:");
  ASSERT_GE(at, 0);
  EXPECT_EQ(log()[at + 1], "s = 2");
  EXPECT_EQ(log()[at + 10], "x = 2");
  EXPECT_EQ(log().value(at - 2), "11s = 22");
  EXPECT_TRUE(failures.empty()) << failureTexts().join('\n').toStdString();
}

TEST_F(WindowTest, EqualMagnitudesKeepTheUpperRowAndANegativePivotIsDividedAway) {
  enterSystem({{"1", "1", "1", "6"}, {"0", "2", "1", "7"}, {"0", "3", "2", "12"}});
  // Column 2 holds 2 in row 2 and -2 in row 3 after the first column: equal magnitudes.
  form().StringGrid1->setCell(1, 2, "-2");
  form().StringGrid1->setCell(3, 2, "-1");
  start();
  next(3);  // column 1: no exchange, division skipped (pivot text "1"), coefficients, row ops
  EXPECT_EQ(lastStep(log()), 4);
  next();
  EXPECT_EQ(stepLines(log(), 5).value(1), "элемент [2 , 2] = 2");
  next();
  EXPECT_EQ(stepLines(log(), 6),
            QStringList{" Т.к. главный элемент находится в 2-й строке, то строку не изменяем."});

  click(form().Button3);
  enterSystem({{"-4", "2", "8", "-2"}, {"1", "1", "1", "3"}, {"2", "0", "1", "3"}});
  start();
  EXPECT_EQ(stepLines(log(), 1).value(1), "элемент [1 , 1] = -4");
  next(2);
  EXPECT_EQ(row(0), (QStringList{"1", "-0,5", "-2", "0,5"}));
  EXPECT_TRUE(failures.empty()) << failureTexts().join('\n').toStdString();
}
