// System files as a teacher writes them in an editor or a spreadsheet: what opens, cell for
// cell, and what is refused with which message.

#include "lesson/system_file.h"
#include "lesson/russian.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/error_of.h"

namespace {

using lesson::ReadSystemFile;
using lesson::SystemRows;
using lesson::WriteSystemFile;

using testkit::ErrorOf;

// One file that must open: the name becomes the end of the test's name, so it has to be unique and
// made of characters GoogleTest accepts there. The rows are what reading must give after its
// replacements, not the text as it stands in the bytes.
struct GoodFile {
  const char* name;
  std::string bytes;
  SystemRows rows;
};

class GoodFiles : public ::testing::TestWithParam<GoodFile> {};

// The read runs inside ErrorOf so that a refusal shows up as its message in the failed comparison.
// ASSERT then ends the test, because the cells of a file that did not open say nothing.
TEST_P(GoodFiles, OpenAsTheseCells) {
  const GoodFile& file = GetParam();
  SystemRows rows;
  ASSERT_EQ(ErrorOf([&] { rows = ReadSystemFile(file.bytes); }), "");
  EXPECT_EQ(rows, file.rows);
}

// The largest square file: ten lines of eleven cells, ten coefficients and the right side. The
// values r * 11 + c run from 0.5 to 109.5 without repeating, so a swapped or lost cell shows. They
// are written with points on purpose, to go through the reader's change to commas.
std::string tenEquations() {
  std::string text;
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c <= 10; ++c) text += (c ? "\t" : "") + std::to_string(r * 11 + c) + ".5";
    text += "\n";
  }
  return text;
}

// The cells expected from tenEquations(). Both must use the same formula; only the point differs,
// so the cell at row 2, column 3 (from 0) is 25.5 there and 25,5 here.
SystemRows tenEquationRows() {
  SystemRows rows(10);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c <= 10; ++c) rows[r].push_back(std::to_string(r * 11 + c) + ",5");
  return rows;
}

// Fills a two-equation file up to exactly size bytes with digits in its first cell.
std::string twoEquationsOfSize(std::size_t size) {
  // These are 11 bytes, and the leading 1 makes 12, so the zeros number size - 12. A size below 12
  // would wrap the unsigned subtraction round to a huge count.
  const std::string rest = "\t2\t3\n4\t5\t6\n";
  return "1" + std::string(size - 1 - rest.size(), '0') + rest;
}

INSTANTIATE_TEST_SUITE_P(
    SystemFile, GoodFiles,
    ::testing::Values(
        GoodFile{"TabsAndLineFeeds", "1\t2\t3\n4\t5\t6\n", {{"1", "2", "3"}, {"4", "5", "6"}}},
        GoodFile{"NoFinalLineEnd", "1\t2\t3\n4\t5\t6", {{"1", "2", "3"}, {"4", "5", "6"}}},
        // A spreadsheet's CSV saved with ";" as "CSV UTF-8": byte order mark, CR LF.
        GoodFile{"SpreadsheetCsv",
                 "\xEF\xBB\xBF"
                 "35,8;2,1;0,5\r\n27,1;-7,5;12,8\r\n",
                 {{"35,8", "2,1", "0,5"}, {"27,1", "-7,5", "12,8"}}},
        GoodFile{"PointsBecomeCommas",
                 "1.5\t-.25\t3.\n4\t5\t6.0e2\n",
                 {{"1,5", "-,25", "3,"}, {"4", "5", "6,0e2"}}},
        // A handout's minus sign and an en dash, as a number copied from print brings them.
        GoodFile{"MinusSignsBecomeHyphens",
                 "\u22121,5\t\u20132\t3\n4\t5\u22126\t\u2212\u2212\n",
                 {{"-1,5", "-2", "3"}, {"4", "5-6", "--"}}},
        // Blank lines (also of blanks), anywhere, do not count; the lines keep their numbers.
        GoodFile{"BlankLinesSkipped",
                 "\n   \n1;2;3\r\n\r\n\n4;5;6\n  \n\n",
                 {{"1", "2", "3"}, {"4", "5", "6"}}},
        GoodFile{"LoneCarriageReturns", "1;2;3\r4;5;6\r", {{"1", "2", "3"}, {"4", "5", "6"}}},
        // Each line chooses its separator: the tab where it has one.
        GoodFile{"SeparatorChosenPerLine", "1\t2\t3\n4;5;6\n", {{"1", "2", "3"}, {"4", "5", "6"}}},
        GoodFile{"SemicolonInsideATabLine",
                 "1;5\t2\t3\n4\t5\t6\n",
                 {{"1;5", "2", "3"}, {"4", "5", "6"}}},
        // Cells are kept as typed: blanks, empty cells, quotes, letters of any script.
        GoodFile{"CellsKeptAsTyped",
                 " 1 ;;\"3\"\n\t \tx₁ ½ 🙂\n",
                 {{" 1 ", "", "\"3\""}, {"", " ", "x₁ ½ 🙂"}}},
        GoodFile{"TenEquations", tenEquations(), tenEquationRows()},
        GoodFile{"ExactlyOneMebibyte",
                 twoEquationsOfSize(lesson::kSystemFileMaxBytes),
                 {{"1" + std::string(lesson::kSystemFileMaxBytes - 12, '0'), "2", "3"},
                  {"4", "5", "6"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// One file that must be refused. The bytes are a std::string so that a case can hold a zero byte,
// if it is built with an explicit length.
struct BadFile {
  const char* name;
  std::string bytes;
  std::string message;
};

class BadFiles : public ::testing::TestWithParam<BadFile> {};

// The whole message is compared, line number and counts included, so a change of wording in the
// reader has to be made here too. A file that opens by mistake gives an empty text and fails.
TEST_P(BadFiles, AreRefusedNamingTheFault) {
  EXPECT_EQ(ErrorOf([&] { ReadSystemFile(GetParam().bytes); }), GetParam().message);
}

// Fits only files of two equations, where a row needs 3 cells; the seven-equation case spells out
// its own counts.
const std::string kCells =
    " (2 коэффициента и правая часть); ячейки разделяются табуляцией или «;»";
// Starts with the colon because each case puts its line number in front. The cases for systems of
// any shape use it as well.
const std::string kNotUtf8 = ": текст не в кодировке UTF-8; сохраните файл в UTF-8";

INSTANTIATE_TEST_SUITE_P(
    SystemFile, BadFiles,
    ::testing::Values(
        BadFile{"Empty", "",
                "В файле нет ни одного уравнения: нужно от 2 до 10, по одному в строке"},
        BadFile{"OnlyBlankLines", "\xEF\xBB\xBF\r\n  \n\n",
                "В файле нет ни одного уравнения: нужно от 2 до 10, по одному в строке"},
        BadFile{"OneEquation", "\n\n1\t2\n",
                "В файле одно уравнение (строка 3), а нужно от 2 до 10, по одному в строке"},
        BadFile{"ElevenEquations", "\n" + tenEquations() + "\n1\t2\n",
                "Строка 13: 11-е уравнение, а уравнений может быть не больше 10"},
        BadFile{"CellMissing", "1\t2\t3\n4\t5\n", "Строка 2: в ней 2 ячейки, а нужно 3" + kCells},
        BadFile{"CommasAsSeparators", "1,2,3\n4,5,6\n",
                "Строка 1: в ней 1 ячейка, а нужно 3" + kCells},
        BadFile{"TrailingSemicolon", "1;2;3\n\n4;5;6;\n",
                "Строка 3: в ней 4 ячейки, а нужно 3" + kCells},
        BadFile{"RowOfTheWrongSystem",
                "1;2;3;4;5;6\n1;2;3;4;5;6\n1;2;3;4;5;6\n1;2;3;4;5;6\n"
                "1;2;3;4;5;6\n1;2;3;4;5;6\n1;2;3;4;5;6\n",
                "Строка 1: в ней 6 ячеек, а нужно 8 (7 коэффициентов и правая часть); ячейки "
                "разделяются табуляцией или «;»"},
        BadFile{"Windows1251", "1;2;3\n\xEF\xF0\xE8\xEC\xE5\xF0;2;3\n", "Строка 2" + kNotUtf8},
        BadFile{"OverlongSlash", "1;2;3\n4;5;\xC0\xAF\n", "Строка 2" + kNotUtf8},
        BadFile{"Surrogate", "1;2;\xED\xA0\x80\n4;5;6\n", "Строка 1" + kNotUtf8},
        BadFile{"BeyondUnicode", "1;2;3\n4;5;\xF4\x90\x80\x80\n", "Строка 2" + kNotUtf8},
        BadFile{"CutShortAtTheEnd", "1;2;3\r\n4;5;6\r\n\xE2\x82", "Строка 3" + kNotUtf8},
        BadFile{"StrayContinuationByte", "1;2;3\n4;5;\x80\n", "Строка 2" + kNotUtf8},
        BadFile{"NulByte", std::string("1;2;3\r\r\n4;5;\0", 13),
                "Строка 3: управляющий символ с кодом 0 — это не текстовый файл"},
        BadFile{"Delete", "1;2;3\n4;5;6\x7F\n",
                "Строка 2: управляющий символ с кодом 127 — это не текстовый файл"},
        BadFile{"NextLineControl", "1;2;3\xC2\x85\n4;5;6\n",
                "Строка 1: управляющий символ с кодом 133 — это не текстовый файл"},
        // The first fault in the file wins, whatever its kind.
        BadFile{"FirstFaultWins", "1;2;3\n4;\x01;6\n\xFF\n",
                "Строка 2: управляющий символ с кодом 1 — это не текстовый файл"},
        BadFile{"OneByteOverAMebibyte", twoEquationsOfSize(lesson::kSystemFileMaxBytes + 1),
                "Файл слишком большой: больше 1 МиБ (1048576 байт)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Cells go out unchanged: an empty one leaves nothing before its tab, and blanks round a value
// stay.
TEST(SystemFileWriting, TabsBetweenCellsAndALineFeedAfterEachRow) {
  EXPECT_EQ(WriteSystemFile({{"35,8", "-2", "0,5"}, {"", " 1 ", "x"}}),
            "35,8\t-2\t0,5\n\t 1 \tx\n");
}

// What is written comes back cell for cell, whatever the cells hold that a line can carry.
TEST(SystemFileWriting, ReadingGivesTheCellsBack) {
  // Each system has a trap for reading back. A row of empty cells is written as two tabs and must
  // not pass for a blank line; a cell holding a semicolon survives because a line with a tab is
  // split only at tabs; a U+FEFF opening the first cell must not be dropped as the file's mark. No
  // cell has a point or a minus sign U+2212, since reading would change them.
  const SystemRows systems[] = {
      {{"1", "2", "3"}, {"4", "5", "6"}},
      {{"", "", ""}, {" ", "  ", ";"}},
      {{"\"1;2\"", "x₁ ½ 🙂", "-1/3"}, {"1e5", "'", "\xEF\xBB\xBF"}},
      // U+FEFF, the byte order mark, at the start of the file's text.
      {{"\uFEFF1", "2", "3"}, {"4", "5", "6"}},
      tenEquationRows(),
  };
  for (const SystemRows& rows : systems) {
    SystemRows back;
    // Writing and reading share one ErrorOf, so a refusal by either ends the test with its
    // message.
    ASSERT_EQ(ErrorOf([&] { back = ReadSystemFile(WriteSystemFile(rows)); }), "");
    EXPECT_EQ(back, rows);
  }
}

// A tab would split its cell in two and a line feed would break its row. Rows and columns in the
// messages count from 1. In the last case the first cell alone fills the limit, so the separators
// and other cells push the text over it.
TEST(SystemFileWriting, RefusesWhatReadingCouldNotGiveBack) {
  const std::string tail = ": в ячейке управляющий символ, такую ячейку нельзя записать в файл";
  EXPECT_EQ(ErrorOf([] {
              WriteSystemFile({{"1", "2", "3"}, {"4", "5\t5", "6"}});
            }),
            "Строка 2, столбец 2" + tail);
  EXPECT_EQ(ErrorOf([] {
              WriteSystemFile({{"1", "2", "3\n"}, {"4", "5", "6"}});
            }),
            "Строка 1, столбец 3" + tail);
  EXPECT_EQ(ErrorOf([] {
              WriteSystemFile({{"\x1B", "2", "3"}, {"4", "5", "6"}});
            }),
            "Строка 1, столбец 1" + tail);
  EXPECT_EQ(ErrorOf([] {
              WriteSystemFile(
                  {{std::string(lesson::kSystemFileMaxBytes, '1'), "2", "3"}, {"4", "5", "6"}});
            }),
            "Система не поместится в файл: больше 1 МиБ (1048576 байт), такой файл не откроется");
}

// The last two digits decide first: 11 to 14 take the third form, hence 111 beside 11. Otherwise a
// last digit of 1 takes the first form (21), 2 to 4 the second (22, 102), and the rest, 0
// included, the third.
TEST(SystemFileMessages, CountsTakeTheirRussianForms) {
  const std::pair<std::size_t, const char*> cases[] = {
      {1, "1 ячейка"},   {2, "2 ячейки"},  {4, "4 ячейки"},    {5, "5 ячеек"},
      {11, "11 ячеек"},  {12, "12 ячеек"}, {14, "14 ячеек"},   {21, "21 ячейка"},
      {22, "22 ячейки"}, {0, "0 ячеек"},   {111, "111 ячеек"}, {102, "102 ячейки"}};
  for (const auto& [count, text] : cases)
    EXPECT_EQ(lesson::CountOf(count, "ячейка", "ячейки", "ячеек"), text) << count;
}

}  // namespace

// A lesson that examines every kind of system takes m equations of any one size: the first
// equation sets the number of unknowns, and a file the square reading refuses for its shape
// opens.
struct AnyShape {
  const char* name;
  std::string bytes;
  std::string message;  // empty: opens
  // Both sizes are checked only for a file that opens, so refused cases leave them at 0. The cells
  // include the right side: three equations in four unknowns have 5.
  std::size_t equations = 0;
  std::size_t cells = 0;
};

class AnySystemFiles : public ::testing::TestWithParam<AnyShape> {};

TEST_P(AnySystemFiles, TakeEveryShapeTheLessonSolves) {
  const AnyShape& file = GetParam();
  SystemRows rows;
  EXPECT_EQ(ErrorOf([&] { rows = lesson::ReadAnySystemFile(file.bytes); }), file.message);
  if (!file.message.empty()) return;
  // Has to stop the test: if the file was refused against expectation, rows is empty and the loop
  // below would pass without checking anything.
  ASSERT_EQ(rows.size(), file.equations);
  for (const auto& row : rows) EXPECT_EQ(row.size(), file.cells);
}

INSTANTIATE_TEST_SUITE_P(
    SystemFile, AnySystemFiles,
    ::testing::Values(
        AnyShape{"ThreeInFour", "1;2;3;4;5\n6;7;8;9;10\n1;1;1;1;1\n", "", 3, 5},
        AnyShape{"FourInThree", "1;2;3;4\n5;6;7;8\n9;1;2;3\n4;5;6;7\n", "", 4, 4},
        AnyShape{"OneEquation", "\n1\t2\t3\n", "", 1, 3},
        AnyShape{"TenInTwo",
                 [] {
                   std::string text;
                   for (int r = 0; r < 10; ++r) text += "1;2;" + std::to_string(r) + "\n";
                   return text;
                 }(),
                 "", 10, 3},
        AnyShape{"Empty", "",
                 "В файле нет ни одного уравнения: нужно от 1 до 10, по одному в строке"},
        AnyShape{"OneUnknown", "1;2\n3;4\n",
                 "Строка 1: в ней 2 ячейки, а нужно от 3 до 11 (от 2 до 10 коэффициентов и правая "
                 "часть); ячейки разделяются табуляцией или «;»"},
        AnyShape{"RowsDiffer", "1;2;3;4\n\n5;6;7\n",
                 "Строка 3: в ней 3 ячейки, а нужно 4 (3 коэффициента и правая часть); ячейки "
                 "разделяются табуляцией или «;»"},
        AnyShape{"ElevenEquations", "\n" + tenEquations() + "\n1\t2\n",
                 "Строка 13: 11-е уравнение, а уравнений может быть не больше 10"},
        AnyShape{"NotUtf8", "1;2;3\n\xFF;2;3\n", "Строка 2" + kNotUtf8}),
    [](const auto& info) { return std::string(info.param.name); });
