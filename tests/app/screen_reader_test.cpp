// What a screen reader's user meets without a screen reader running: the news of every click as
// a notification, focus events only for what holds the keyboard, the result group's popup and the
// enlarged window by keyboard alone. tests/a11y/ does the same with Orca itself.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <vector>

#include "tests/app/window_fixture.h"

namespace {

class ScreenReaderTest : public WindowTest {
 protected:
  // What the last click told the screen reader: the name of the window's notice, shown anew.
  QString notice() {
    auto* widget = form().findChild<QWidget*>(QStringLiteral("controls.notice"));
    if (!widget || !widget->isVisible()) return {};
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
  }
  QAccessible::Role noticeRole() {
    auto* widget = form().findChild<QWidget*>(QStringLiteral("controls.notice"));
    return widget ? QAccessible::queryAccessibleInterface(widget)->role() : QAccessible::NoRole;
  }
  // A key by the keyboard, to wherever the focus is; records where the focus went meanwhile.
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    focusedOnTheWay.clear();
    const auto connection =
        QObject::connect(qApp, &QApplication::focusChanged,
                         [this](QWidget*, QWidget* now) { focusedOnTheWay.push_back(now); });
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QObject::disconnect(connection);
  }
  std::vector<QWidget*> focusedOnTheWay;
};

// Each click's new log lines go out whole, and the reader learns where the keyboard went when
// Next is done; Cancel says what it did.
TEST_F(ScreenReaderTest, EveryClickIsToldWhatItWroteIntoTheLog) {
  TForm1& f = form();
  f.Button2->setFocus();
  QStringList before;
  for (int step = 1; step <= 16; ++step) {
    SCOPED_TRACE(step);
    press(Qt::Key_Return);
    const QStringList now = log();
    QStringList added = now.mid(before.size());
    while (!added.isEmpty() && added.first().isEmpty()) added.removeFirst();
    while (!added.isEmpty() && added.last().trimmed().isEmpty()) added.removeLast();
    QString expected = added.join('\n');
    if (step == 16) expected += "\nРешение закончено, клавиатура в описании решения.";
    EXPECT_EQ(notice(), expected);
    EXPECT_TRUE(notice().startsWith(QStringLiteral("= %1 =").arg(step)));
    before = now;
  }
  EXPECT_EQ(noticeRole(), QAccessible::Notification);
  f.Button3->setFocus();
  press(Qt::Key_Space);
  EXPECT_EQ(notice(), "Решение отменено, описание решения очищено.");
  // The notice is for the ear only: it takes no room and never the keyboard.
  auto* widget = f.findChild<QWidget*>(QStringLiteral("controls.notice"));
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(widget->size().isEmpty());
  EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
}

// A reader follows the focus: during a whole solution it goes nowhere but to the control that
// keeps it, never to a control it would merely pass while Start or Next disables itself.
TEST_F(ScreenReaderTest, TheFocusPassesNoControlOnTheWay) {
  TForm1& f = form();
  f.Button2->setFocus();
  for (int step = 1; step <= 16; ++step) {
    SCOPED_TRACE(step);
    press(Qt::Key_Return);
    QWidget* holder = step < 16 ? static_cast<QWidget*>(f.Button1) : f.Memo1;
    ASSERT_EQ(QApplication::focusWidget(), holder);
    for (QWidget* w : focusedOnTheWay) EXPECT_EQ(w, holder) << w->metaObject()->className();
  }
}

// Entering a grid, and closing its cell editor, names the current cell as focused right after
// the grid itself, so that a reader lands on the cell; the editor says which cell it edits.
TEST_F(ScreenReaderTest, EnteringTheInputGridFocusesItsCell) {
  TForm1& f = form();
  start();
  click(f.Button3);  // leaves the input grid with no current cell
  f.Memo1->setFocus();
  press(Qt::Key_Tab);  // Next is disabled: round to the grid
  ASSERT_EQ(QApplication::focusWidget(), f.StringGrid1);
  const QModelIndex current = f.StringGrid1->currentIndex();
  ASSERT_TRUE(current.isValid());
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(f.StringGrid1);
  QAccessibleInterface* cell = grid->tableInterface()->cellAt(current.row(), current.column());
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(QAccessible::Name), "35,8");
  EXPECT_EQ(cell->text(QAccessible::Description), "строка 1, столбец 1");
  // Nothing is highlighted: the rectangle stays as Cancel left it.
  EXPECT_EQ(f.StringGrid1->selectionRect(), controls::GridRect{});

  press(Qt::Key_Down);
  press(Qt::Key_Right);
  press(Qt::Key_5);
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, f.StringGrid1);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(editor)->text(QAccessible::Name),
            "строка 2, столбец 2");
  press(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f.StringGrid1);
  EXPECT_EQ(grid->tableInterface()->cellAt(1, 1)->text(QAccessible::Name), "5");
  // Hidden headers give a reader no column numbers to read out.
  EXPECT_EQ(grid->tableInterface()->columnDescription(1), "");
}

// The Menu key (a context-menu request from the keyboard) and Shift+F10 open the result group's
// popup from any control without a menu of its own, its first item active; the log keeps its own.
TEST_F(ScreenReaderTest, TheKeyboardOpensTheResultGroupsPopup) {
  TForm1& f = form();
  struct Case {
    const char* name;
    QWidget* control;
    bool shiftF10;
    bool groupMenu;
  };
  const Case cases[] = {
      {"Menu on Start", f.Button2, false, true},
      {"Shift+F10 on Start", f.Button2, true, true},
      {"Menu on Cancel", f.Button3, false, true},
      {"Shift+F10 on the grid", f.StringGrid1, true, true},
      {"Menu on the check box", f.CheckBox1, false, true},
      {"Shift+F10 in the log", f.Memo1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The popup of the case before took the window's activation with it.
    QApplication::setActiveWindow(&f);
    c.control->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), c.control);
    QWidget* opened = nullptr;
    QAction* active = nullptr;
    QTimer::singleShot(0, [&] {
      opened = QApplication::activePopupWidget();
      if (auto* menu = qobject_cast<QMenu*>(opened)) active = menu->activeAction();
      if (opened) opened->close();
    });
    if (c.shiftF10) {
      QTest::keyClick(c.control, Qt::Key_F10, Qt::ShiftModifier);
    } else {
      const QPoint centre = c.control->rect().center();
      QContextMenuEvent request(QContextMenuEvent::Keyboard, centre,
                                c.control->mapToGlobal(centre));
      QApplication::sendEvent(c.control, &request);
    }
    QTest::qWait(20);
    ASSERT_NE(opened, nullptr);
    if (c.groupMenu) {
      EXPECT_EQ(opened, f.PopupMenu1);
      EXPECT_EQ(active, f.N1);
    } else {
      EXPECT_NE(opened, f.PopupMenu1);
    }
  }
}

// The group offers its menu as an action; Enter on the item opens the enlarged window, where Tab
// reaches a cell and Escape closes it.
TEST_F(ScreenReaderTest, TheEnlargedWindowByKeyboardAlone) {
  TForm1& f = form();
  start();
  QAccessibleActionInterface* actions =
      QAccessible::queryAccessibleInterface(f.GroupBox2)->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
  actions->doAction(QAccessibleActionInterface::showMenuAction());
  ASSERT_TRUE(f.PopupMenu1->isVisible());
  EXPECT_EQ(f.PopupMenu1->activeAction(), f.N1);

  bool reachedCell = false;
  QString cellText;
  bool closed = false;
  QTimer::singleShot(0, [&] {
    TBigResult& d = bigResult();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &d; }));
    EXPECT_EQ(QApplication::focusWidget(), d.OKBtn);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reachedCell =
        QApplication::focusWidget() == d.StringGrid2 && d.StringGrid2->currentIndex().isValid();
    cellText = d.StringGrid2->currentIndex().data().toString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    closed = !d.isVisible();
    if (d.isVisible()) d.reject();
  });
  QTest::keyClick(f.PopupMenu1, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed || !bigResult().isVisible(); }));
  EXPECT_TRUE(reachedCell);
  EXPECT_EQ(cellText, "35,8");  // the working grid after the first step
  EXPECT_TRUE(closed) << "Escape did not close the enlarged window";
}

// The window never goes below its designed size. (Maximised, it scales: window_scale_test.cpp.)
TEST_F(WindowTest, TheMainWindowKeepsItsDesignedSize) {
  TForm1& f = form();
  EXPECT_EQ(f.minimumSize(), QSize(728, 335));
  f.resize(400, 200);
  EXPECT_EQ(f.size(), QSize(728, 335));
}

}  // namespace
