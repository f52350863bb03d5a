// Long seeded runs of random user actions on the real window: typing anything into the input
// cells, Start, Next, Cancel, both spins, the mode box and the enlarged window, in any order and
// in any state. After every action the window must still obey its rules: the control states of
// ready, running and finished, a solution that never writes the input grid, Cancel that always
// leads back to ready, the keyboard on a control that can take it (and on Next, the log or Start
// after the buttons), and only the program's own messages when something fails.
//
// GAUSS_RANDOM_SEED runs that one seed instead of the built-in ones; GAUSS_RANDOM_ACTIONS sets
// the number of actions per seed (the long local run uses 100000).

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "app/program.h"
#include "lesson/splitmix64.h"
#include "tests/app/window_fixture.h"

namespace {

using Arrow = controls::UpDown::Arrow;

std::uint64_t environmentNumber(const char* name, std::uint64_t fallback) {
  bool ok = false;
  const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
  return ok ? value : fallback;
}

std::vector<std::uint64_t> seeds() {
  if (qEnvironmentVariableIsSet("GAUSS_RANDOM_SEED"))
    return {environmentNumber("GAUSS_RANDOM_SEED", 1)};
  return {1, 2, 3, 4};
}

// Picks by splitmix64, so that a printed seed repeats the run anywhere.
class Random : public lesson::SplitMix64 {
 public:
  using SplitMix64::SplitMix64;
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  bool percent(int p) { return below(100) < p; }
  template <typename T, std::size_t N>
  const T& pick(const std::array<T, N>& items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(N)))];
  }
};

// Texts at the edges of what the cells and the number reading meet.
const auto kEdgeTexts = std::to_array<QString>({
    "9223372036854775807",
    "-9223372036854775808",
    "9223372036854775808",
    "-9223372036854775809",
    "18446744073709551615",
    "$7FFFFFFFFFFFFFFF",
    "0x8000000000000000",
    "4611686018427387904/3",
    "1,7976931348623157e308",
    "-1,7976931348623157E+308",
    "4,9406564584124654e-324",
    "2,2250738585072014e-308",
    "1,18973149535723176e4932",
    "1e4933",
    "3,6e-4951",
    "1e-5000",
    "0",
    "-0",
    "0,0",
    "-0,000000001",
    "1/0",
    "0/0",
    "-5/-7",
    "1,5/2",
    "2/3,5",
    ",5",
    "5,",
    "+7",
    "--3",
    "1e",
    "e5",
    " 12 ",
    "1 000",
    "١٢٣",
});

const auto kWords = std::to_array<QString>({"abc", "абв", "число", "数字", "ÿ", "π", "∞", "😀"});

// What a user might type: mostly number-like, often malformed.
QString randomText(Random& rnd) {
  switch (rnd.below(10)) {
    case 0: return rnd.pick(kEdgeTexts);
    case 1: return rnd.pick(kWords);
    case 2: {  // any mix of the characters numbers are made of, and some that are not
      static const QString alphabet = QStringLiteral("0123456789,.,./-+eE $xX abcабв");
      QString text;
      for (int i = rnd.below(12); i > 0; --i) text += alphabet[rnd.below(alphabet.size())];
      return text;
    }
    case 3: {  // a fraction
      return QString::number(static_cast<qlonglong>(rnd.below(2001)) - 1000) + "/" +
             QString::number(static_cast<qlonglong>(rnd.below(41)) - 20);
    }
    default: {  // a decimal, with a point or a comma, sometimes an exponent
      QString text = rnd.percent(30) ? "-" : "";
      text += QString::number(rnd.below(100000));
      if (rnd.percent(60)) {
        text += rnd.percent(50) ? "," : ".";
        for (int i = 1 + rnd.below(10); i > 0; --i) text += QChar(u'0' + rnd.below(10));
      }
      if (rnd.percent(10)) text += "e" + QString::number(rnd.below(41) - 20);
      return text;
    }
  }
}

QString longText(Random& rnd) {
  switch (rnd.below(5)) {
    case 0: return QString(10000, u'9');
    case 1: return QString(5000, u'1') + "," + QString(4999, u'7');
    case 2: return "0," + QString(9997, u'0') + "1";
    case 3: return "1/" + QString(9998, u'3');
    default: return QStringLiteral("абв.").repeated(2500);
  }
}

// One user keystroke per character, as a keyboard sends it: the key code of the letter and the
// character as the event's text (a character beyond 16 bits comes as one event of two units).
void typeText(QWidget* target, const QString& text) {
  for (int i = 0; i < text.size(); ++i) {
    QString unit(text[i]);
    if (text[i].isHighSurrogate() && i + 1 < text.size()) unit += text[++i];
    const char32_t code = unit.toUcs4().value(0);
    const auto key = static_cast<Qt::Key>(QChar::toUpper(code));
    QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : target;
    QTest::sendKeyEvent(QTest::Press, receiver, key, unit, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, receiver, key, unit, Qt::NoModifier);
  }
}

constexpr int kMaxCols = 11;
constexpr int kMaxRows = 10;
using InputTexts = std::array<std::array<QString, kMaxRows>, kMaxCols>;

class RandomActionsTest : public WindowTest, public ::testing::WithParamInterface<std::uint64_t> {
 protected:
  void run(std::uint64_t seed, std::uint64_t actions);

 private:
  void act();
  void typeIntoCell();
  void setLongText();
  void emptyCell();
  void openEnlarged();
  void spreadsheetKey();
  bool clickInputCell();

  InputTexts inputTexts();
  Phase observedPhase();
  bool editing();
  void checkControlStates(Phase phase);
  void checkAfter(const QString& action, Phase before, int stepBefore);
  void noteTyped(int col, int row, const QString& text);

  Random rnd_{0};
  InputTexts input_;  // what the user has put into the input grid
  // A cell whose editor was left open: its text lands when the editor loses focus.
  struct Pending {
    int col = -1;
    int row = -1;
    QString text;
  };
  std::vector<Pending> pending_;
  std::deque<QString> recent_;  // the last actions, printed when a check fails
  // The view after each click of the solution under way, Start's first: where a step back leads.
  std::vector<std::string> clickViews_;
  std::string viewBefore_;  // before the action under way
  std::size_t failuresSeen_ = 0;
  // What the run did, printed at its end: a run that never finishes a solution proves little.
  int textsEntered_ = 0;
  int solutionsStarted_ = 0;
  int solutionsFinished_ = 0;
  int enlargedOpened_ = 0;
  int stepsBack_ = 0;
};

InputTexts RandomActionsTest::inputTexts() {
  InputTexts texts;
  for (int c = 0; c < kMaxCols; ++c)
    for (int r = 0; r < kMaxRows; ++r) texts[c][r] = form().StringGrid1->cell(c, r);
  return texts;
}

bool RandomActionsTest::editing() {
  const auto editors = form().StringGrid1->viewport()->findChildren<QLineEdit*>();
  return std::any_of(editors.begin(), editors.end(), [](QLineEdit* e) { return !e->isHidden(); });
}

Phase RandomActionsTest::observedPhase() {
  TForm1& f = form();
  if (f.Button2->isEnabled()) return Phase::Ready;
  return f.Button1->isEnabled() ? Phase::Running : Phase::Finished;
}

void RandomActionsTest::checkControlStates(Phase phase) {
  TForm1& f = form();
  expectControlStates(phase);
  SCOPED_TRACE(phaseName(phase));
  // The keyboard is never left on a control that cannot take it.
  if (const QWidget* focus = f.focusWidget()) {
    EXPECT_TRUE(focus->isEnabled()) << focus->metaObject()->className();
    EXPECT_TRUE(focus->isVisible()) << focus->metaObject()->className();
  }

  const int n = f.UpDown1->position();
  EXPECT_EQ(f.Edit1->text(), QString::number(n));
  EXPECT_EQ(f.Edit2->text(), QString::number(f.UpDown2->position()));
  EXPECT_EQ(f.StringGrid1->colCount(), n + 1);
  EXPECT_EQ(f.StringGrid1->rowCount(), n);

  const solver::SolverState& s = f.solverState();
  EXPECT_EQ(s.CurCol, s.CurRow);
  switch (phase) {
    case Phase::Ready:
      EXPECT_EQ(s.StepNo, 0);
      EXPECT_EQ(s.State, solver::StateCode::PivotSearch);
      EXPECT_EQ(s.CurCol, 0);
      EXPECT_TRUE(log().isEmpty());
      EXPECT_FALSE(f.Label7->isVisible() || f.Label8->isVisible() || f.Label9->isVisible());
      break;
    case Phase::Running:
      EXPECT_GE(s.StepNo, 1);
      EXPECT_NE(s.State, solver::StateCode::Finished);
      EXPECT_GE(s.CurCol, 0);
      EXPECT_LT(s.CurCol, n);
      EXPECT_EQ(f.StringGrid1->selectionRect(), controls::GridRect{});
      break;
    case Phase::Finished:
      EXPECT_EQ(s.State, solver::StateCode::Finished);
      EXPECT_EQ(s.CurCol, n - 1);
      break;
  }
}

void RandomActionsTest::noteTyped(int col, int row, const QString& text) {
  pending_.push_back({col, row, text});
  ++textsEntered_;
}

void RandomActionsTest::checkAfter(const QString& action, Phase before, int stepBefore) {
  TForm1& f = form();
  const Phase after = observedPhase();
  checkControlStates(after);

  // Which phase may follow which, and by which action.
  const bool cancel = action == "Cancel";
  const bool startClick = action == "Start";
  const bool nextClick = action == "Next";
  const bool stepBack = action == "step back";
  if (before != Phase::Running && after == Phase::Running) ++solutionsStarted_;
  if (before != Phase::Finished && after == Phase::Finished) ++solutionsFinished_;
  if (cancel) {
    EXPECT_EQ(after, Phase::Ready);
  } else if (startClick && before == Phase::Ready) {
    if (after == Phase::Running) {
      EXPECT_EQ(f.solverState().StepNo, 1);
      // Step 1 writes its header after the pivot search, which may fail on an unreadable cell.
      if (log().isEmpty())
        EXPECT_EQ(failures.size(), failuresSeen_ + 1);
      else
        EXPECT_EQ(log().mid(0, 2), (QStringList{"", "= 1 ="}));
    } else {
      // Only a text that exact mode cannot read stops Start before it locks the controls.
      EXPECT_EQ(after, Phase::Ready);
      EXPECT_FALSE(f.CheckBox1->isChecked());
      EXPECT_EQ(failures.size(), failuresSeen_ + 1);
    }
  } else if (nextClick && before == Phase::Running) {
    EXPECT_NE(after, Phase::Ready);
    EXPECT_EQ(f.solverState().StepNo, stepBefore + 1);
  } else if (stepBack && clickViews_.size() >= 2) {
    // Back to what the click before left, the keyboard on «Далее» to go on.
    clickViews_.pop_back();
    ++stepsBack_;
    EXPECT_EQ(testkit::ViewText(boardView()), clickViews_.back());
    EXPECT_EQ(after, Phase::Running);
    EXPECT_EQ(f.focusWidget(), f.Button1);
  } else if (stepBack) {
    // Nothing to undo: the item is greyed, and its key changes nothing of the solution.
    EXPECT_FALSE(f.StepBack->isEnabled());
    EXPECT_EQ(testkit::ViewText(boardView()), viewBefore_);
    EXPECT_EQ(after, before);
  } else {
    EXPECT_EQ(after, before);
  }

  // Where the keyboard goes on: Enter and Space walk through a solution and never cancel it.
  if (startClick && before == Phase::Ready) {
    EXPECT_EQ(f.focusWidget(), after == Phase::Running ? f.Button1 : f.Button2);
  }
  if (nextClick && before == Phase::Running) {
    const QWidget* expected = after == Phase::Running ? static_cast<QWidget*>(f.Button1) : f.Memo1;
    EXPECT_EQ(f.focusWidget(), expected);
  }
  if (cancel) {
    EXPECT_EQ(f.focusWidget(), f.Button2);
  }

  // The clicks a step back can return to; the item offers one exactly when there is one.
  if (cancel || (startClick && before == Phase::Ready)) clickViews_.clear();
  if ((startClick && before == Phase::Ready && after == Phase::Running) ||
      (nextClick && before == Phase::Running))
    clickViews_.push_back(testkit::ViewText(boardView()));
  EXPECT_EQ(f.StepBack->isEnabled(), clickViews_.size() >= 2);

  // Failures speak only the program's own messages, captioned with its title.
  static const QRegularExpression known(
      "^('.*' is not a valid (floating point|integer) value|Division by zero|"
      "Floating point division by zero|Invalid floating point operation|"
      "Floating point overflow)\\.?$",
      QRegularExpression::DotMatchesEverythingOption);
  for (; failuresSeen_ < failures.size(); ++failuresSeen_) {
    const Failure& failure = failures[failuresSeen_];
    EXPECT_EQ(failure.caption, QString::fromUtf8(kApplicationTitle));
    EXPECT_TRUE(known.match(failure.text).hasMatch()) << failure.text.left(200).toStdString();
  }

  // The input grid changes only by what the user typed; a solution never writes it.
  const InputTexts now = inputTexts();
  for (int c = 0; c < kMaxCols; ++c) {
    for (int r = 0; r < kMaxRows; ++r) {
      if (now[c][r] == input_[c][r]) continue;
      bool typed = false;
      for (const Pending& p : pending_)
        typed = typed || (p.col == c && p.row == r && p.text == now[c][r]);
      EXPECT_TRUE(typed) << "input cell (" << c << ", " << r << ") changed to '"
                         << now[c][r].left(40).toStdString() << "'";
      input_[c][r] = now[c][r];
    }
  }
  // A text left in an open editor may still land later; once no editor is open, nothing can.
  if (!editing()) pending_.clear();
}

// Clicks a random cell of the input grid, then walks with the arrow keys as a user does to reach
// a cell scrolled out of sight. Returns whether the grid took the click.
bool RandomActionsTest::clickInputCell() {
  controls::StringGrid* grid = form().StringGrid1;
  QWidget* viewport = grid->viewport();
  const QPoint at(rnd_.below(viewport->width()), rnd_.below(viewport->height()));
  QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
  if (!grid->isEnabled() || !grid->currentIndex().isValid()) return false;
  // An edit left open by an earlier action: the user finishes it first.
  if (editing()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  static const std::array<Qt::Key, 4> arrows = {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left,
                                                Qt::Key_Up};
  for (int i = rnd_.percent(30) ? rnd_.below(12) : 0; i > 0; --i)
    QTest::keyClick(grid, rnd_.pick(arrows));
  return grid->hasFocus();
}

void RandomActionsTest::typeIntoCell() {
  if (!clickInputCell()) return;
  controls::StringGrid* grid = form().StringGrid1;
  const QModelIndex cell = grid->currentIndex();
  const QString text = randomText(rnd_);
  if (text.isEmpty()) return;
  typeText(grid, text);
  QString landed = text;
  landed.replace(u'.', u',');  // the key filter of the input grid
  noteTyped(cell.column(), cell.row(), landed);
  // Mostly the user confirms with Enter; sometimes the editor stays open into the next action.
  if (rnd_.percent(85)) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid->cell(cell.column(), cell.row()), landed);
  }
}

void RandomActionsTest::setLongText() {
  if (!clickInputCell()) return;
  controls::StringGrid* grid = form().StringGrid1;
  const QModelIndex cell = grid->currentIndex();
  QTest::keyClick(grid, Qt::Key_Return);  // opens the cell editor
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr) << "Enter opens no cell editor";
  const QString text = longText(rnd_);
  editor->setText(text);  // as a paste: no key filter
  noteTyped(cell.column(), cell.row(), text);
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(grid->cell(cell.column(), cell.row()), text);
}

void RandomActionsTest::emptyCell() {
  if (!clickInputCell()) return;
  controls::StringGrid* grid = form().StringGrid1;
  const QModelIndex cell = grid->currentIndex();
  QTest::keyClick(grid, Qt::Key_Return);  // the editor opens with its text selected
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(qobject_cast<QLineEdit*>(editor), nullptr) << "Enter opens no cell editor";
  QTest::keyClick(editor, Qt::Key_Backspace);
  noteTyped(cell.column(), cell.row(), QString());
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(grid->cell(cell.column(), cell.row()), QString());
}

// Ctrl+V, Delete or Ctrl+C on whatever has the focus, mostly a freshly clicked input cell,
// sometimes with the selection stretched over several cells first.
void RandomActionsTest::spreadsheetKey() {
  TForm1& f = form();
  controls::StringGrid* grid = f.StringGrid1;
  if (rnd_.percent(80)) clickInputCell();
  // An edit left open: the user finishes it first.
  if (editing()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QWidget* focus = QApplication::focusWidget();
  // Pasting into the log is the log's own business (Cancel empties it); not this action's.
  if (!focus || focus == f.Memo1) return;
  const bool onCells = focus == grid && grid->isEnabled();
  if (onCells && rnd_.percent(40)) {
    static const std::array<Qt::Key, 2> stretch = {Qt::Key_Right, Qt::Key_Down};
    for (int i = 1 + rnd_.below(4); i > 0; --i)
      QTest::keyClick(grid, rnd_.pick(stretch), Qt::ShiftModifier);
  }
  // The cells the keys act on: the selection within the grid, else the current cell.
  controls::GridRect sel = grid->selectionRect();
  sel.Left = std::max(sel.Left, 0);
  sel.Top = std::max(sel.Top, 0);
  sel.Right = std::min(sel.Right, grid->colCount() - 1);
  sel.Bottom = std::min(sel.Bottom, grid->rowCount() - 1);
  if (sel.Left > sel.Right || sel.Top > sel.Bottom) {
    const QModelIndex current = grid->currentIndex();
    sel = current.isValid()
              ? controls::GridRect{current.column(), current.row(), current.column(), current.row()}
              : controls::GridRect{};
  }
  const bool selected = onCells && sel.Left >= 0;
  switch (rnd_.below(3)) {
    case 0: {  // a block as a spreadsheet copies it
      const int rows = 1 + rnd_.below(4);
      const int cols = 1 + rnd_.below(4);
      const QString lineEnd = rnd_.percent(50) ? "\r\n" : "\n";
      QString block;
      for (int r = 0; r < rows; ++r) {
        QStringList fields;
        for (int c = 0; c < cols; ++c) {
          QString text = randomText(rnd_);
          text.remove(u'\t');
          fields << text;
          QString landed = text;
          landed.replace(u'.', u',');  // as if typed: through the key filter
          if (selected) noteTyped(sel.Left + c, sel.Top + r, landed);
        }
        block += fields.join(u'\t');
        if (r + 1 < rows || rnd_.percent(50)) block += lineEnd;
      }
      QApplication::clipboard()->setText(block);
      QTest::keySequence(focus, QKeySequence(QKeySequence::Paste));
      break;
    }
    case 1:
      if (selected) {
        for (int c = sel.Left; c <= sel.Right; ++c)
          for (int r = sel.Top; r <= sel.Bottom; ++r) noteTyped(c, r, QString());
      }
      QTest::keyClick(focus, Qt::Key_Delete);
      break;
    default: {
      QApplication::clipboard()->setText(QStringLiteral("unchanged"));
      QTest::keySequence(focus, QKeySequence(QKeySequence::Copy));
      if (selected && sel.Left == sel.Right && sel.Top == sel.Bottom) {
        EXPECT_EQ(QApplication::clipboard()->text(), grid->cell(sel.Left, sel.Top));
      }
      break;
    }
  }
}

void RandomActionsTest::openEnlarged() {
  TForm1& f = form();
  bool checked = false;
  const int closing = rnd_.below(4);
  QTimer::singleShot(0, [&] {
    QMenu* menu = f.PopupMenu1;
    ASSERT_TRUE(menu->isVisible());
    QTimer::singleShot(0, [&] {
      TBigResult& d = bigResult();
      ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &d; }));
      // The enlarged grid shows the working grid, all of it.
      EXPECT_EQ(d.StringGrid2->colCount(), f.StringGrid2->colCount());
      EXPECT_EQ(d.StringGrid2->rowCount(), f.StringGrid2->rowCount());
      for (int c = 0; c < f.StringGrid2->colCount(); ++c)
        for (int r = 0; r < f.StringGrid2->rowCount(); ++r)
          EXPECT_EQ(d.StringGrid2->cell(c, r), f.StringGrid2->cell(c, r));
      checked = true;
      if (closing == 0) QTest::mouseClick(d.OKBtn, Qt::LeftButton);
      if (closing == 1) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      if (closing == 2) d.close();  // the close box
      if (closing == 3) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(f.N1).center());
  });
  std::vector<QWidget*> targets = {f.GroupBox2, f.StringGrid2->viewport(), f.Label3};
  for (QWidget* label : {f.Label7, f.Label8, f.Label9})
    if (label->isVisible()) targets.push_back(label);
  QWidget* target = targets[static_cast<std::size_t>(rnd_.below(static_cast<int>(targets.size())))];
  const QPoint pos(rnd_.below(target->width()), rnd_.below(target->height()));
  QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
  QApplication::sendEvent(target, &event);
  ASSERT_TRUE(QTest::qWaitFor([&] { return checked && !bigResult().isVisible(); }))
      << "the enlarged window did not open and close";
  ++enlargedOpened_;
  // A window manager gives the focus back to the main window; the offscreen platform does not.
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
}

// How often a user does what, by phase: mostly typing and setting up while ready, mostly Next
// while running, mostly Cancel once finished; but anything at any time.
enum class Action {
  Type,
  LongText,
  EmptyCell,
  Keys,
  Start,
  Next,
  Cancel,
  Spin,
  Mode,
  Enlarge,
  StepBack
};
struct Weight {
  Action action;
  const char* name;
  int ready, running, finished;
};
constexpr Weight kWeights[] = {
    {Action::Type, "type", 40, 4, 4},
    {Action::LongText, "long text", 2, 1, 1},
    {Action::EmptyCell, "empty a cell", 3, 1, 1},
    {Action::Keys, "Ctrl+V, Delete or Ctrl+C", 8, 2, 2},
    {Action::Start, "Start", 12, 3, 5},
    {Action::Next, "Next", 4, 75, 10},
    {Action::Cancel, "Cancel", 3, 4, 50},
    {Action::Spin, "spin", 26, 6, 15},
    {Action::Mode, "mode", 6, 2, 5},
    {Action::Enlarge, "enlarge", 4, 4, 9},
    {Action::StepBack, "step back", 1, 10, 6},
};

void RandomActionsTest::act() {
  TForm1& f = form();
  const Phase before = observedPhase();
  const int stepBefore = f.solverState().StepNo;
  auto weight = [before](const Weight& w) {
    return before == Phase::Ready ? w.ready : before == Phase::Running ? w.running : w.finished;
  };
  int total = 0;
  for (const Weight& w : kWeights) total += weight(w);
  int roll = rnd_.below(total);
  const Weight* chosen = kWeights;
  while (roll >= weight(*chosen)) roll -= weight(*chosen++);

  QString action = chosen->name;
  viewBefore_ = testkit::ViewText(boardView());
  switch (chosen->action) {
    case Action::Type: typeIntoCell(); break;
    case Action::LongText: setLongText(); break;
    case Action::EmptyCell: emptyCell(); break;
    case Action::Keys: spreadsheetKey(); break;
    case Action::Start: click(f.Button2); break;
    case Action::Next: click(f.Button1); break;
    case Action::Cancel: click(f.Button3); break;
    case Action::Spin: {
      const bool variables = rnd_.percent(60);
      const Arrow arrow = rnd_.percent(50) ? Arrow::Up : Arrow::Down;
      action = QString(variables ? "variables " : "digits ") + (arrow == Arrow::Up ? "up" : "down");
      clickArrow(variables ? f.UpDown1 : f.UpDown2, arrow);
      break;
    }
    case Action::Mode: click(f.CheckBox1); break;
    case Action::Enlarge: openEnlarged(); break;
    case Action::StepBack:
      // Alt+Left wherever the keyboard is: a button, a grid, an open cell editor, the log.
      QTest::keyClick(
          QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(&f),
          Qt::Key_Left, Qt::AltModifier);
      break;
  }
  recent_.push_back(action);
  if (recent_.size() > 30) recent_.pop_front();
  checkAfter(action, before, stepBefore);
}

void RandomActionsTest::run(std::uint64_t seed, std::uint64_t actions) {
  rnd_ = Random(seed);
  input_ = inputTexts();
  failuresSeen_ = failures.size();
  checkControlStates(Phase::Ready);
  for (std::uint64_t i = 0; i < actions && !HasFailure(); ++i) {
    act();
    if (HasFailure()) {
      ADD_FAILURE() << "seed " << seed << " failed at action " << i + 1 << " ("
                    << recent_.back().toStdString() << "); actions before it: "
                    << QStringList(recent_.begin(), recent_.end()).join(", ").toStdString()
                    << "\nRepeat with GAUSS_RANDOM_SEED=" << seed
                    << " GAUSS_RANDOM_ACTIONS=" << i + 1;
    }
  }
  std::printf(
      "seed %llu: %llu actions, %d texts entered, %d solutions started, %d finished, "
      "%zu failures shown, enlarged window opened %d times, %d steps back\n",
      static_cast<unsigned long long>(seed), static_cast<unsigned long long>(actions),
      textsEntered_, solutionsStarted_, solutionsFinished_, failures.size(), enlargedOpened_,
      stepsBack_);
  // A run that never got through a solution, never typed, never opened the enlarged window or
  // never stepped back has checked the rules only where a user seldom is; every built-in seed
  // does all of these within 1000 actions.
  if (actions >= 1000) {
    EXPECT_GT(textsEntered_, 0) << "seed " << seed;
    EXPECT_GT(solutionsStarted_, 0) << "seed " << seed;
    EXPECT_GT(solutionsFinished_, 0) << "seed " << seed;
    EXPECT_GT(enlargedOpened_, 0) << "seed " << seed;
    EXPECT_GT(stepsBack_, 0) << "seed " << seed;
  }
}

TEST_P(RandomActionsTest, TheWindowKeepsItsRulesWhateverTheUserDoes) {
  run(GetParam(), environmentNumber("GAUSS_RANDOM_ACTIONS", 1000));
}

INSTANTIATE_TEST_SUITE_P(Seeded, RandomActionsTest, ::testing::ValuesIn(seeds()),
                         [](const ::testing::TestParamInfo<std::uint64_t>& info) {
                           return "seed" + std::to_string(info.param);
                         });

}  // namespace
