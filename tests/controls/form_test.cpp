// Windows and dialogs: border, client size, colour, centring, modal showing with its activation
// handler and result, the default button.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <vector>

#include "controls/fonts.h"
#include "controls/form.h"
#include "controls/string_grid.h"
#include "controls/widgets.h"
#include "tests/controls/test_support.h"

namespace {

using controls_test::FailureLog;

const QColor kMoneyGreen(192, 220, 192);

// Runs the steps one after another from the event loop of the modal dialog shown next: the first
// once that dialog is the active window, each later one after what the step before set off has
// been handled. Steps on a fixed clock would race the window system on a slow or busy machine:
// a key could go out before the dialog had the focus. A last timer closes whatever modal window
// is still open, so that a failing test cannot hang. The steps die with the script: none of them
// reaches into a later test.
class ModalScript {
 public:
  explicit ModalScript(std::vector<std::function<void()>> steps) : steps_(std::move(steps)) {
    runNextSoon();
    QTimer::singleShot(30000, &context_, [] {
      ADD_FAILURE() << "the dialog was still open";
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
  }

 private:
  void runNextSoon() {
    QTimer::singleShot(10, &context_, [this] { runNext(); });
  }

  void runNext() {
    if (next_ == steps_.size()) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (next_ == 0 && (modal == nullptr || QApplication::activeWindow() != modal)) {
      runNextSoon();
      return;
    }
    steps_[next_++]();
    runNextSoon();
  }

  std::vector<std::function<void()>> steps_;
  std::size_t next_ = 0;
  QObject context_;
};

TEST(Form, HasATitleBarWithMinimiseButNoMaximise) {
  controls::Form form;
  const Qt::WindowFlags flags = form.windowFlags();
  EXPECT_TRUE(flags & Qt::Window);
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST(Form, TakesCaptionClientSizeColourAndFont) {
  controls::Form form;
  form.setCaption(QStringLiteral(".:Kel:. Окно"));
  form.setClientSize(728, 335);
  form.setColor(kMoneyGreen);
  form.setFormFont(controls::uiFont(13));
  form.show();
  EXPECT_EQ(form.caption(), ".:Kel:. Окно");
  EXPECT_EQ(form.windowTitle(), ".:Kel:. Окно");
  EXPECT_EQ(form.size(), QSize(728, 335));
  EXPECT_EQ(form.palette().color(QPalette::Window), kMoneyGreen);
  EXPECT_TRUE(form.autoFillBackground());
  EXPECT_EQ(controls_test::pixelAt(&form, {700, 10}), kMoneyGreen);
  EXPECT_EQ(form.font().pixelSize(), 13);
}

TEST(Form, ResizingKeepsTheControlsWhereTheyStand) {
  controls::Form form;
  form.setClientSize(728, 335);
  controls::Button button(QStringLiteral("Отмена"), &form);
  button.setGeometry(278, 120, 75, 25);
  form.show();
  form.resize(400, 200);
  EXPECT_EQ(button.geometry(), QRect(278, 120, 75, 25));
  form.resize(1000, 600);
  EXPECT_EQ(button.geometry(), QRect(278, 120, 75, 25));
}

TEST(Form, ShowCenteredPutsItInTheMiddleOfTheScreen) {
  controls::Form form;
  form.setClientSize(728, 335);
  form.showCentered();
  const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
  const QPoint offset = form.frameGeometry().center() - screenCentre;
  EXPECT_LE(offset.manhattanLength(), 2);
  EXPECT_TRUE(form.isVisible());
}

// The dialog over an active main window, as the program opens it.
class DialogTest : public ::testing::Test {
 protected:
  DialogTest() : dialog(&owner) {
    owner.setClientSize(300, 200);
    controls_test::showActive(&owner);
    dialog.setCaption(QStringLiteral("Текущий результат действий"));
    dialog.setClientSize(593, 169);
    dialog.setColor(kMoneyGreen);
    dialog.setFormFont(controls::uiFont(11));
    ok = new controls::Button(QStringLiteral("OK"), &dialog);
    ok->setGeometry(259, 140, 75, 25);
    ok->setDefault(true);
    ok->onClick = [this] { dialog.accept(); };
    grid = new controls::StringGrid(&dialog);
    grid->setGeometry(8, 8, 577, 121);
    grid->setColCount(4);
    grid->setRowCount(4);
    grid->setDefaultColWidth(150);
    grid->setDefaultRowHeight(18);
    QWidget::setTabOrder(ok, grid);
  }

  controls::Form owner;
  controls::Dialog dialog;
  controls::Button* ok;
  controls::StringGrid* grid;
};

TEST_F(DialogTest, HasAFixedBorderWithACloseBoxOnly) {
  const Qt::WindowFlags flags = dialog.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
  EXPECT_EQ(dialog.size(), QSize(593, 169));
  EXPECT_EQ(dialog.minimumSize(), QSize(593, 169));
  EXPECT_EQ(dialog.maximumSize(), QSize(593, 169));
  EXPECT_EQ(dialog.windowTitle(), "Текущий результат действий");
}

TEST_F(DialogTest, ShowModalRunsOnActivateBeforeEachShowingAndReturnsTheResult) {
  int activations = 0;
  bool visibleWhenActivated = true;
  dialog.onActivate = [&] {
    ++activations;
    visibleWhenActivated = dialog.isVisible();
  };
  int activationsWhileShown = -1;
  ModalScript script({[&] {
                        activationsWhileShown = activations;
                        // The window becoming active again is no new showing.
                        dialog.activateWindow();
                      },
                      [&] { QTest::mouseClick(ok, Qt::LeftButton); }});
  EXPECT_EQ(dialog.showModal(), QDialog::Accepted);
  EXPECT_EQ(activationsWhileShown, 1);
  EXPECT_EQ(activations, 1);
  EXPECT_FALSE(visibleWhenActivated);
  EXPECT_FALSE(dialog.isVisible());

  ModalScript closeBox({[&] { dialog.close(); }});  // the close box
  EXPECT_EQ(dialog.showModal(), QDialog::Rejected);
  EXPECT_EQ(activations, 2);
}

TEST_F(DialogTest, IsCentredEachTimeItIsShown) {
  const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
  QPoint firstOffset;
  QPoint secondOffset;
  ModalScript script({[&] {
                        firstOffset = dialog.frameGeometry().center() - screenCentre;
                        dialog.move(10, 10);  // the user drags it aside
                      },
                      [&] { dialog.accept(); }});
  dialog.showModal();
  ModalScript again({[&] {
    secondOffset = dialog.frameGeometry().center() - screenCentre;
    dialog.accept();
  }});
  dialog.showModal();
  EXPECT_LE(firstOffset.manhattanLength(), 2);
  EXPECT_LE(secondOffset.manhattanLength(), 2);
}

TEST_F(DialogTest, FailingActivationIsReportedAndTheDialogStillOpens) {
  FailureLog log;
  dialog.onActivate = [] { throw std::runtime_error("Division by zero"); };
  bool shown = false;
  ModalScript script({[&] {
    shown = dialog.isVisible();
    dialog.accept();
  }});
  EXPECT_EQ(dialog.showModal(), QDialog::Accepted);
  EXPECT_TRUE(shown);
  ASSERT_EQ(log.failures().size(), 1u);
  EXPECT_EQ(log.failures()[0].text, "Division by zero.");
}

TEST_F(DialogTest, OpensWithTheFocusWhereOnActivatePutIt) {
  QWidget* focusTarget = grid;
  dialog.onActivate = [&] { focusTarget->setFocus(); };
  QWidget* focused = nullptr;
  const auto checkFocus = [&] {
    // Not qWaitForWindowActive: it counts a dialog as active while its owner is.
    if (QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }))
      focused = QApplication::focusWidget();
    dialog.accept();
  };
  {
    ModalScript script({checkFocus});
    dialog.showModal();
  }
  EXPECT_EQ(focused, grid);
  focusTarget = ok;
  {
    ModalScript script({checkFocus});
    dialog.showModal();
  }
  EXPECT_EQ(focused, ok);
}

TEST_F(DialogTest, EnterOnTheDefaultButtonClosesWithOk) {
  ModalScript script({[&] {
    ok->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }});
  EXPECT_EQ(dialog.showModal(), QDialog::Accepted);
}

TEST_F(DialogTest, EnterInTheGridOpensAndClosesTheCellEditorInsteadAndEscapeThenCloses) {
  grid->setCell(0, 0, QStringLiteral("7/3"));
  bool openedByEnter = false;
  bool stillOpenAfterCommit = false;
  QString editorText;
  ModalScript script({[&] {
                        grid->setFocus();
                        grid->setCurrentIndex(grid->model()->index(0, 0));
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                      },
                      [&] {
                        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                        openedByEnter = editor != nullptr;
                        if (editor) editorText = editor->text();
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                      },
                      [&] {
                        stillOpenAfterCommit = dialog.isVisible();
                        // With the editor closed, Escape is the dialog's again.
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                      }});
  EXPECT_EQ(dialog.showModal(), QDialog::Rejected);
  EXPECT_TRUE(openedByEnter);
  EXPECT_EQ(editorText, "7/3");
  EXPECT_TRUE(stillOpenAfterCommit);
  EXPECT_EQ(grid->cell(0, 0), "7/3");
}

}  // namespace

namespace {

// A control placed in designed pixels stands at the window's scale, also when placed while the
// window is scaled; fonts, cells and the client size follow, and 100 % gives back the design.
TEST(Form, PlacesItsControlsAtItsScale) {
  controls::Form form;
  form.setClientSize(300, 200);
  form.setFormFont(controls::uiFont(13));
  auto* button = new controls::Button(QStringLiteral("OK"), &form);
  button->setGeometry(10, 20, 75, 25);
  button->setFont(controls::uiFont(19));
  auto* grid = new controls::StringGrid(&form);
  grid->setGeometry(10, 50, 161, 77);
  grid->setColCount(3);
  grid->setRowCount(3);
  grid->setDefaultColWidth(40);
  controls_test::showActive(&form);
  const QImage designed = form.grab().toImage();

  form.setScale(150);
  EXPECT_EQ(form.size(), QSize(450, 300));
  EXPECT_EQ(form.minimumSize(), QSize(450, 300));
  EXPECT_EQ(button->geometry(), QRect(15, 30, 113, 38));  // edges 15..128, 30..68
  EXPECT_EQ(button->font().pixelSize(), 29);
  EXPECT_EQ(form.font().pixelSize(), 20);
  EXPECT_EQ(grid->columnWidth(0), 61);
  button->move(100, 100);  // by the window's code, in designed pixels
  EXPECT_EQ(button->pos(), QPoint(150, 150));
  button->move(10, 20);

  form.setScale(100);
  EXPECT_EQ(form.size(), QSize(300, 200));
  EXPECT_EQ(button->geometry(), QRect(10, 20, 75, 25));
  EXPECT_TRUE(form.grab().toImage() == designed);
}

// Maximised, the form takes the largest step its client area holds and centres its layout;
// restored, the scale it had.
TEST(Form, MaximisedTakesTheLargestScaleThatFitsCentred) {
  controls::Form form;
  form.setClientSize(300, 200);
  auto* button = new controls::Button(QStringLiteral("OK"), &form);
  button->setGeometry(0, 0, 300, 200);
  controls_test::showActive(&form);
  form.showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.isMaximized() && form.width() > 300; }));
  int largest = 100;
  for (const int step : controls::kScaleSteps)
    if (300 * step / 100 <= form.width() && 200 * step / 100 <= form.height()) largest = step;
  EXPECT_EQ(form.scalePercent(), largest);
  EXPECT_GT(largest, 100);
  const QRect placed = button->geometry();
  EXPECT_EQ(placed.size(), QSize(3 * largest, 2 * largest));
  EXPECT_NEAR(placed.left(), form.width() - placed.right() - 1, 1);
  EXPECT_NEAR(placed.top(), form.height() - placed.bottom() - 1, 1);
  form.showNormal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.scalePercent() == 100; }));
  EXPECT_EQ(button->geometry(), QRect(0, 0, 300, 200));
}

// A resizable dialog gives its room to the anchored controls: the grid grows, OK stays at the
// bottom in the middle.
TEST(Dialog, ResizableGivesItsRoomToTheAnchoredControls) {
  controls::Dialog dialog;
  dialog.setClientSize(200, 100);
  dialog.setResizable(true);
  auto* grid = new controls::StringGrid(&dialog);
  grid->setGeometry(8, 8, 184, 50);
  grid->setAnchors(Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  auto* ok = new controls::Button(QStringLiteral("OK"), &dialog);
  ok->setGeometry(60, 66, 80, 26);
  ok->setAnchors(Qt::BottomEdge);
  dialog.show();
  EXPECT_EQ(dialog.minimumSize(), QSize(200, 100));
  dialog.resize(300, 180);
  EXPECT_EQ(grid->geometry(), QRect(8, 8, 284, 130));
  EXPECT_EQ(ok->geometry(), QRect(110, 146, 80, 26));
  dialog.setScale(200);
  EXPECT_EQ(dialog.size(), QSize(400, 200));
  EXPECT_EQ(grid->geometry(), QRect(16, 16, 368, 100));
  EXPECT_EQ(ok->geometry(), QRect(120, 132, 160, 52));
}

}  // namespace
