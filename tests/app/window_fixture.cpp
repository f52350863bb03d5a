/*
 * Drives the main window by simulated mouse clicks and reads back what it shows, so tests can
 * enter a system, step through it and compare results. SetUp builds the program and waits until
 * its window is active; the other helpers dereference program_ and work only between SetUp and
 * TearDown. Input goes through the spins, the check box and the grid cells, while row, boardView
 * and expectControlStates inspect the outcome.
 */
#include "tests/app/window_fixture.h"

#include "controls/application.h"
#include "controls/handler.h"

void WindowTest::SetUp() {
  controls::Application::setTitle(QString::fromUtf8(kApplicationTitle));
  // The sink captures this, so it must not outlive the fixture; TearDown replaces it with an empty
  // one.
  controls::setFailureSink([this](const QString& caption, const QString& text) {
    failures.push_back({caption, text});
  });
  program_ = std::make_unique<Program>();
  program_->Form1->show();
  // Keystrokes go where the focus is, and only an active window has focus.
  program_->Form1->activateWindow();
  // A fatal failure here makes GoogleTest skip the test body, but TearDown still runs.
  ASSERT_TRUE(QTest::qWaitForWindowActive(program_->Form1.get()));
}

void WindowTest::TearDown() {
  // The program goes first, while the sink is still set, so a failure reported during its
  // destruction still lands in failures.
  program_.reset();
  controls::setFailureSink({});
}

void WindowTest::click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

void WindowTest::clickArrow(controls::UpDown* spin, controls::UpDown::Arrow arrow) {
  // Aims at the middle of the upper or lower half: with a height of 25, Up clicks at y = 6 and
  // Down at y = 18.
  const int y = arrow == controls::UpDown::Arrow::Up ? spin->height() / 4 : spin->height() * 3 / 4;
  QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, QPoint(spin->width() / 2, y));
}

namespace {
// The member pointer is passed in because clickArrow is protected and a free function cannot name
// it. At most 20 clicks are made, so a spin that stops short of the target fails the assertion
// instead of looping forever.
void spinTo(WindowTest* test, controls::UpDown* spin, int target,
            void (WindowTest::*clickArrow)(controls::UpDown*, controls::UpDown::Arrow)) {
  for (int guard = 0; spin->position() != target && guard < 20; ++guard) {
    (test->*clickArrow)(spin, spin->position() < target ? controls::UpDown::Arrow::Up
                                                        : controls::UpDown::Arrow::Down);
  }
  ASSERT_EQ(spin->position(), target);
}
}  // namespace

void WindowTest::setVariables(int n) { spinTo(this, form().UpDown1, n, &WindowTest::clickArrow); }

void WindowTest::setDigits(int digits) {
  spinTo(this, form().UpDown2, digits, &WindowTest::clickArrow);
}

void WindowTest::setExactMode() {
  // A click toggles the box, so it is made only when checked; a repeated call changes nothing.
  if (form().CheckBox1->isChecked()) click(form().CheckBox1);
  ASSERT_FALSE(form().CheckBox1->isChecked());
}

void WindowTest::enterSystem(const std::vector<std::vector<QString>>& rows) {
  setVariables(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // A system of n equations needs n + 1 texts per row: 3 rows take 4 each. A mismatch leaves
    // this function only, with earlier rows already entered.
    ASSERT_EQ(rows[r].size(), rows.size() + 1);
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      form().StringGrid1->setCell(static_cast<int>(c), static_cast<int>(r), rows[r][c]);
  }
}

void WindowTest::enterTexts(const testkit::Rows& rows) {
  std::vector<std::vector<QString>> texts;
  for (const auto& row : rows) {
    texts.emplace_back();
    for (const std::string& text : row) texts.back().push_back(QString::fromStdString(text));
  }
  enterSystem(texts);
}

void WindowTest::next(int times) {
  for (int i = 0; i < times; ++i) click(form().Button1);
}

QStringList WindowTest::row(int r) const {
  QStringList cells;
  // The bound is inclusive: at position 4 it reads columns 0 to 4.
  for (int c = 0; c <= program_->Form1->UpDown1->position(); ++c) cells << cell(c, r);
  return cells;
}

QStringList WindowTest::failureTexts() const {
  QStringList texts;
  for (const Failure& f : failures) texts << f.text;
  return texts;
}

testkit::BoardView WindowTest::boardView() {
  TForm1& f = form();
  testkit::BoardView v;
  v.colCount = f.StringGrid2->colCount();
  v.rowCount = f.StringGrid2->rowCount();
  for (int r = 0; r < v.rowCount; ++r) {
    v.rows.emplace_back();
    for (int c = 0; c < v.colCount; ++c) v.rows.back().push_back(cell(c, r).toStdString());
  }
  const controls::GridRect s = f.StringGrid2->selectionRect();
  v.selection = {s.Left, s.Top, s.Right, s.Bottom};
  for (std::size_t k = 0; k < v.labels.size(); ++k) {
    // The table holds pointers to members, applied here to this form. A hidden label leaves its
    // entry as constructed.
    const controls::Label* label = f.*TForm1::CoefficientLabels[k];
    if (label->isVisible()) v.labels[k] = label->caption().toStdString();
  }
  v.nextEnabled = f.Button1->isEnabled();
  for (const QString& line : log()) v.log.push_back(line.toStdString());
  v.setSolverState(f.solverState());
  return v;
}

const char* phaseName(Phase phase) {
  switch (phase) {
    case Phase::Ready: return "ready";
    case Phase::Running: return "running";
    default: return "finished";
  }
}

void WindowTest::expectControlStates(Phase phase) {
  TForm1& f = form();
  const bool ready = phase == Phase::Ready;
  SCOPED_TRACE(phaseName(phase));
  EXPECT_EQ(f.StringGrid1->isEnabled(), ready);
  EXPECT_EQ(f.UpDown1->isEnabled(), ready);
  EXPECT_TRUE(f.Label1->isEnabled());
  EXPECT_TRUE(f.Edit1->isEnabled());
  EXPECT_EQ(f.CheckBox1->isEnabled(), ready);
  // Even when ready, an unchecked box means the digits controls are expected to be disabled.
  const bool digits = ready && f.CheckBox1->isChecked();
  EXPECT_EQ(f.Label2->isEnabled(), digits);
  EXPECT_EQ(f.Edit2->isEnabled(), digits);
  EXPECT_EQ(f.UpDown2->isEnabled(), digits);
  EXPECT_EQ(f.Button2->isEnabled(), ready);
  EXPECT_TRUE(f.Button3->isEnabled());
  EXPECT_EQ(f.Button1->isEnabled(), phase == Phase::Running);
  EXPECT_FALSE(f.Button4->isVisible());
  EXPECT_FALSE(f.StringGrid2->isEnabled());
}
