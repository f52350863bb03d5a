// The solution log: entries split at CR LF, logical lines kept apart from the wrapped display,
// long runs of digits wrapped at the box width, no horizontal scrolling.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "controls/fonts.h"
#include "controls/memo.h"
#include "tests/controls/test_support.h"

namespace {

struct EntriesRow {
  const char* name;
  std::vector<QString> entries;  // each added with addLine
  QStringList lines;
};

const EntriesRow kEntryRows[] = {
    {"one line", {"a"}, {"a"}},
    {"step header in an empty log", {"\r\n= 1 ="}, {"", "= 1 ="}},
    {"empty line then numbered line", {"", "= 1 ="}, {"", "= 1 ="}},
    {"two empty lines", {"", ""}, {"", ""}},
    {"lines inside one entry", {"a\r\nb\r\nc"}, {"a", "b", "c"}},
    {"header after text",
     {" В 1-м столбце находим главный (максимальный) элемент:", "\r\n= 2 ="},
     {" В 1-м столбце находим главный (максимальный) элемент:", "", "= 2 ="}},
    {"trailing CR LF", {"x\r\n"}, {"x", ""}},
    {"CR LF alone", {"\r\n"}, {"", ""}},
};

class MemoEntries : public ::testing::TestWithParam<EntriesRow> {};

TEST_P(MemoEntries, AddLineSplitsAtCrLf) {
  QWidget window;
  controls::Memo memo(&window);
  for (const QString& entry : GetParam().entries) memo.addLine(entry);
  EXPECT_EQ(memo.lines(), GetParam().lines);
  EXPECT_EQ(memo.toPlainText(), GetParam().lines.join('\n'));
}

INSTANTIATE_TEST_SUITE_P(Log, MemoEntries, ::testing::ValuesIn(kEntryRows), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

TEST(Memo, ClearEmptiesTheLogAndItStartsAfresh) {
  QWidget window;
  controls::Memo memo(&window);
  EXPECT_TRUE(memo.lines().isEmpty());
  memo.addLine(QStringLiteral("\r\n= 1 ="));
  memo.addLine(QStringLiteral("text"));
  memo.clearLines();
  EXPECT_TRUE(memo.lines().isEmpty());
  EXPECT_EQ(memo.toPlainText(), "");
  memo.addLine(QStringLiteral("\r\n= 1 ="));
  EXPECT_EQ(memo.lines(), (QStringList{"", "= 1 ="}));
}

TEST(Memo, UserMayTypeAndEmptyItByHand) {
  QWidget window;
  controls::Memo memo(&window);
  memo.setGeometry(0, 0, 201, 269);
  controls_test::showActive(&window);
  EXPECT_FALSE(memo.isReadOnly());
  memo.addLine(QStringLiteral(""));
  memo.setFocus();
  controls_test::typeIntoFocus(QStringLiteral("note"));
  EXPECT_EQ(memo.lines(), (QStringList{"note"}));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_TRUE(memo.lines().isEmpty());
  memo.addLine(QStringLiteral("\r\n= 1 ="));
  EXPECT_EQ(memo.lines(), (QStringList{"", "= 1 ="}));
}

TEST(Memo, LongRunOfDigitsWrapsAtTheBoxWidth) {
  QWidget window;
  window.setFont(controls::uiFont(13));
  controls::Memo memo(&window);
  memo.setGeometry(0, 0, 201, 269);
  window.show();
  const QString digits(500, QLatin1Char('7'));
  memo.addLine(QStringLiteral("x1 = ") + digits + QStringLiteral("/3"));
  EXPECT_EQ(memo.lines().size(), 1);
  const QTextBlock block = memo.document()->firstBlock();
  ASSERT_NE(block.layout(), nullptr);
  EXPECT_GT(block.layout()->lineCount(), 1);
  for (int i = 0; i < block.layout()->lineCount(); ++i)
    EXPECT_LE(block.layout()->lineAt(i).naturalTextWidth(), memo.viewport()->width());
  EXPECT_FALSE(memo.horizontalScrollBar()->isVisible());
  EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST(Memo, HasAVerticalScrollBarAndFollowsTheNewestLine) {
  QWidget window;
  controls::Memo memo(&window);
  memo.setGeometry(0, 0, 201, 269);
  window.show();
  EXPECT_TRUE(memo.verticalScrollBar()->isVisible());
  for (int i = 1; i <= 300; ++i) memo.addLine(QStringLiteral("\r\n= %1 =").arg(i));
  QApplication::processEvents();
  EXPECT_EQ(memo.lines().size(), 600);
  EXPECT_GT(memo.verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(memo.verticalScrollBar()->value(), memo.verticalScrollBar()->maximum());
}

}  // namespace
