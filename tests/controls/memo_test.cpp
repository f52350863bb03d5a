// The solution log: entries split at CR LF, logical lines kept apart from the wrapped display,
// long runs of digits wrapped at the box width, no horizontal scrolling; continuation rows
// indented, blanks that give way before a line wraps, copies of the exact lines, and a view that
// keeps the newest heading in sight.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <ostream>

#include "controls/fonts.h"
#include "controls/memo.h"
#include "tests/controls/test_support.h"

namespace {

struct EntriesRow {
  const char* name;
  std::vector<QString> entries;  // each added with addLine
  QStringList lines;
};

// The row as ctest names it: what it stands for, not the bytes of the object.
void PrintTo(const EntriesRow& row, std::ostream* os) { *os << row.name; }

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

// The log as the main window has it: 201 x 269 pixels in the window font, shown and focusable.
class MemoInWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window.setFont(controls::uiFont(13));
    window.resize(728, 335);
    memo = new controls::Memo(&window);
    memo->setGeometry(520, 28, 201, 269);
    controls_test::showActive(&window);
  }

  QTextBlock block(int number) const { return memo->document()->findBlockByNumber(number); }
  // The rows a line is laid out in, as the box shows them.
  QStringList rows(const QTextBlock& b) const {
    QStringList result;
    const QTextLayout* layout = b.layout();
    for (int i = 0; i < layout->lineCount(); ++i)
      result << b.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
    return result;
  }
  // Every row after the first starts further in than the first, by the hanging indent.
  void expectHangingIndent(const QTextBlock& b) const {
    const QTextLayout* layout = b.layout();
    ASSERT_GT(layout->lineCount(), 1) << b.text().toStdString();
    for (int i = 1; i < layout->lineCount(); ++i) {
      EXPECT_EQ(layout->lineAt(i).x() - layout->lineAt(0).x(), memo->hangingIndent());
      EXPECT_LE(layout->lineAt(i).x() + layout->lineAt(i).naturalTextWidth(),
                memo->viewport()->width());
    }
  }
  QString copied() {
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text();
  }
  // Whether the whole of the line is inside the visible part of the box.
  bool inView(const QTextBlock& b) const {
    const QRectF rect = memo->document()->documentLayout()->blockBoundingRect(b);
    const int top = memo->verticalScrollBar()->value();
    return rect.top() >= top && rect.bottom() <= top + memo->viewport()->height();
  }
  QTextBlock topBlock() const { return memo->cursorForPosition(QPoint(1, 1)).block(); }

  QWidget window;
  controls::Memo* memo = nullptr;
};

// Types text key by key into the widget, as a keyboard sends it: the key and the character.
void typeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
  }
}

const QString kTenTerms = QStringLiteral(
    "x + 0,05866y — 0,96369z — 0,32961m + 1,5n — 2,25o + 3,125p — 4q + 5,5r — 6,75s = 0,01397");

TEST_F(MemoInWindow, WrappedLinesHangTheirContinuationRows) {
  memo->addLine(kTenTerms);
  memo->addLine(QString(300, QLatin1Char('7')) + QStringLiteral("/3"));
  memo->addLine(QStringLiteral("x = 0,5"));
  expectHangingIndent(block(0));
  expectHangingIndent(block(1));
  EXPECT_EQ(rows(block(2)), QStringList{"x = 0,5"});
  // The view is the only thing that changes: the lines and their copy stay exact.
  const QStringList entered = {kTenTerms, QString(300, QLatin1Char('7')) + "/3", "x = 0,5"};
  EXPECT_EQ(memo->lines(), entered);
  EXPECT_EQ(copied(), entered.join(QLatin1Char('\n')));
}

TEST_F(MemoInWindow, LinesTheUserTypesOrPastesHangToo) {
  memo->addLine(QStringLiteral("= 1 ="));
  memo->setFocus();
  memo->moveCursor(QTextCursor::End);
  QTest::keyClick(memo, Qt::Key_Return);
  typeText(memo, kTenTerms);
  expectHangingIndent(block(1));

  QApplication::clipboard()->setText(QStringLiteral("a\r\n") + kTenTerms + QStringLiteral("\nb"));
  QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(memo->lines(), (QStringList{"= 1 =", kTenTerms + "a", kTenTerms, "b"}));
  expectHangingIndent(block(2));

  // Emptied by hand, the box still hangs what is typed next.
  QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_Delete);
  typeText(memo, kTenTerms);
  EXPECT_EQ(memo->lines(), QStringList{kTenTerms});
  expectHangingIndent(block(0));
  memo->clearLines();
  memo->addLine(kTenTerms);
  expectHangingIndent(block(0));
}

TEST_F(MemoInWindow, BreaksAtABlankBeforeItBreaksANumber) {
  // The number fits a row of its own, so it moves to the next row whole.
  const QString number = QStringLiteral("198716247716/395474564");
  memo->addLine(QStringLiteral("значение = ") + number);
  EXPECT_EQ(rows(block(0)), (QStringList{"значение = ", number}));
  // A number wider than the box breaks where the row is full, and no row runs past the box.
  const QString huge = QString(60, QLatin1Char('9')) + QLatin1Char('/') + QString(60, u'7');
  memo->addLine(QStringLiteral("значение = ") + huge);
  const QStringList hugeRows = rows(block(1));
  EXPECT_EQ(hugeRows.value(0), "значение = ");
  EXPECT_GT(hugeRows.size(), 2);
  EXPECT_EQ(hugeRows.mid(1).join(QString()), huge);
  expectHangingIndent(block(1));
}

struct FitRow {
  const char* name;
  QString line;
  bool oneRow;
};

// The row as ctest names it: what it stands for, not the bytes of the object.
void PrintTo(const FitRow& row, std::ostream* os) { *os << row.name; }

class BlanksGiveWay : public MemoInWindow, public ::testing::WithParamInterface<FitRow> {};

// A line a little too wide for the box stays in one row when its blanks can give up the overflow
// without a noticeable change; a longer one wraps as before.
TEST_P(BlanksGiveWay, BeforeALineWraps) {
  memo->addLine(GetParam().line);
  EXPECT_EQ(block(0).layout()->lineCount() == 1, GetParam().oneRow);
  EXPECT_LE(block(0).layout()->lineAt(0).naturalTextWidth(), memo->firstRowWidth());
  EXPECT_EQ(memo->lines(), QStringList{GetParam().line});
  EXPECT_EQ(copied(), GetParam().line);
}

const FitRow kFitRows[] = {
    {"framed_blanks", "#" + QString(54, ' ') + "#", true},
    {"blanks_then_a_word", QString(40, ' ') + "КОНЕЦ", true},
    {"sentence", "Теперь из полученной расширенной матрицы составляем систему уравнений:", false},
    {"no_blanks", QString(26, '#'), false},
    {"too_many_blanks_needed", "#" + QString(30, ' ') + QString(15, '#') + "#", false},
};

INSTANTIATE_TEST_SUITE_P(Log, BlanksGiveWay, ::testing::ValuesIn(kFitRows),
                         [](const auto& info) { return std::string(info.param.name); });

// After each entry the box shows the newest heading and what follows it: all of it, up to the
// end, while it fits; else the heading at the top, for the reader to scroll down from.
TEST_F(MemoInWindow, KeepsTheNewestHeadingInView) {
  for (int i = 0; i < 40; ++i) memo->addLine(QStringLiteral("line %1").arg(i));
  memo->addHeading(QStringLiteral("\r\n= 2 ="));
  const QTextBlock heading = memo->document()->lastBlock();
  EXPECT_EQ(heading.text(), "= 2 =");
  for (int i = 0; i < 5; ++i) memo->addLine(QStringLiteral("short %1").arg(i));
  EXPECT_TRUE(inView(heading));
  EXPECT_EQ(memo->verticalScrollBar()->value(), memo->verticalScrollBar()->maximum());
  EXPECT_EQ(memo->textCursor().block(), heading);

  for (int i = 0; i < 30; ++i) memo->addLine(kTenTerms);
  EXPECT_EQ(topBlock(), heading);
  EXPECT_TRUE(inView(heading));
  EXPECT_FALSE(inView(memo->document()->lastBlock()));
  EXPECT_LT(memo->verticalScrollBar()->value(), memo->verticalScrollBar()->maximum());
  EXPECT_EQ(memo->textCursor().block(), heading);

  // A key pressed in the box goes in at the heading and leaves the view where it is.
  memo->setFocus();
  QTest::keyClick(memo, Qt::Key_Return);
  EXPECT_TRUE(inView(heading));

  // The next heading takes over; after a clear there is none.
  memo->addHeading(QStringLiteral("\r\n= 3 ="));
  EXPECT_TRUE(inView(memo->document()->lastBlock()));
  memo->clearLines();
  for (int i = 0; i < 40; ++i) memo->addLine(QStringLiteral("line %1").arg(i));
  EXPECT_EQ(memo->verticalScrollBar()->value(), memo->verticalScrollBar()->maximum());
}

}  // namespace
