// The simple controls as the user meets them: buttons, the check box, labels, read-only edits,
// and the group box whose popup menu opens on a right click anywhere inside it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <stdexcept>

#include "controls/fonts.h"
#include "controls/string_grid.h"
#include "controls/widgets.h"
#include "tests/controls/test_support.h"

namespace {

using controls_test::FailureLog;

TEST(Button, ClickRunsItsHandler) {
  QWidget window;
  controls::Button button(QStringLiteral("Начать"), &window);
  button.setGeometry(10, 10, 75, 25);
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  controls_test::showActive(&window);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  button.setEnabled(false);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST(Button, EnterPressesTheFocusedButton) {
  QWidget window;
  controls::Button button(QStringLiteral("Отмена"), &window);
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  controls_test::showActive(&window);
  button.setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(clicks, 1);
}

TEST(Button, WithoutAHandlerAClickDoesNothing) {
  FailureLog log;
  QWidget window;
  controls::Button button(QStringLiteral("Button4"), &window);
  controls_test::showActive(&window);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_TRUE(log.failures().empty());
}

TEST(CheckBox, UserToggleRunsTheHandlerCodeDoesNot) {
  QWidget window;
  controls::CheckBox box(QStringLiteral("Приближённое вычисление"), &window);
  box.setGeometry(10, 10, 209, 17);
  std::vector<bool> seen;  // the state the handler finds
  box.onClick = [&] { seen.push_back(box.isChecked()); };
  box.setChecked(true);
  EXPECT_TRUE(seen.empty());
  controls_test::showActive(&window);
  QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
  box.setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  box.setChecked(false);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  EXPECT_FALSE(box.isChecked());
}

TEST(Label, WidthFollowsTheCaptionHeightStays) {
  QWidget window;
  window.setFont(controls::uiFont(13));
  controls::Label label(QStringLiteral("Число переменных"), &window);
  const QFontMetrics metrics(controls::uiFont(13));
  EXPECT_GE(label.width(), metrics.horizontalAdvance(QStringLiteral("Число переменных")));
  label.move(32, 45);
  label.setFixedHeight(16);

  label.setFont(controls::uiFont(13, true));
  label.setCaption(QStringLiteral("-11/6"));
  const int shortWidth = label.width();
  EXPECT_GE(shortWidth, QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("-11/6")));
  label.setCaption(QStringLiteral("-123456789/987654321"));
  EXPECT_GT(label.width(), shortWidth);
  EXPECT_GE(label.width(),
            QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("-123456789/987654321")));
  EXPECT_EQ(label.height(), 16);
  EXPECT_EQ(label.pos(), QPoint(32, 45));
  EXPECT_EQ(label.caption(), "-123456789/987654321");
}

TEST(Label, CaptionIsPlainText) {
  QWidget window;
  controls::Label label(QStringLiteral("<b>x</b>"), &window);
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

// The darkest pixel of a rendered label: its text colour.
int darkestGrey(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
  return darkest;
}

TEST(Label, DisabledLabelIsGreyed) {
  QWidget window;
  window.setFont(controls::uiFont(13));
  controls::Label label(QStringLiteral("Число знаков после запятой"), &window);
  window.show();
  const int enabled = darkestGrey(&label);
  label.setEnabled(false);
  const int disabled = darkestGrey(&label);
  EXPECT_LT(enabled, 80);
  EXPECT_GT(disabled, enabled + 40);
}

TEST(Edit, IsReadOnlyForTheUser) {
  QWidget window;
  controls::Edit edit(QStringLiteral("4"), &window);
  edit.setGeometry(10, 10, 25, 24);
  controls_test::showActive(&window);
  EXPECT_TRUE(edit.isReadOnly());
  edit.setFocus();
  controls_test::typeIntoFocus(QStringLiteral("77"));
  EXPECT_EQ(edit.text(), "4");
  edit.setText(QStringLiteral("5"));  // code writes it
  EXPECT_EQ(edit.text(), "5");
}

// Fusion draws a group's frame from a picture in Qt's resources. A group box puts the picture into
// Qt's pixmap cache beforehand, under the name Qt looks it up by, and as Qt would read it.
TEST(GroupBox, CachesTheFramePictureAsQtReadsIt) {
  if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
    GTEST_SKIP() << "the frame is Fusion's";
  const QString file =
      QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
  QPixmapCache::clear();
  const QImage readByQt = QPixmap(file).toImage();
  ASSERT_FALSE(readByQt.isNull());
  QPixmap cached;
  EXPECT_TRUE(QPixmapCache::find(controls::loadedPixmapKey(file), &cached))
      << "Qt keeps the picture under another name";

  QPixmapCache::clear();
  QWidget window;
  const controls::GroupBox box(QStringLiteral("Текущий результат действий"), &window);
  ASSERT_TRUE(QPixmapCache::find(controls::loadedPixmapKey(file), &cached));
  EXPECT_EQ(cached.toImage(), readByQt);
  EXPECT_EQ(cached.devicePixelRatio(), 1.0);
}

TEST(PopupMenu, ItemRunsItsHandlerThroughTheFailureWrapper) {
  FailureLog log;
  QWidget window;
  controls::PopupMenu menu(&window);
  int runs = 0;
  QAction* item = menu.addItem(QStringLiteral("Увеличить"), [&] {
    ++runs;
    throw std::runtime_error("Division by zero");
  });
  EXPECT_EQ(item->text(), "Увеличить");
  item->trigger();
  EXPECT_EQ(runs, 1);
  ASSERT_EQ(log.failures().size(), 1u);
  EXPECT_EQ(log.failures()[0].text, "Division by zero.");
}

// A group box carrying a popup menu, with a disabled grid and a label inside, as the result group.
class GroupBoxTest : public ::testing::Test {
 protected:
  GroupBoxTest() {
    window.resize(520, 180);
    window.setFont(controls::uiFont(13));
    group = new controls::GroupBox(QStringLiteral("Текущий результат действий"), &window);
    group->setGeometry(8, 8, 505, 161);
    label = new controls::Label(QStringLiteral("-11/6"), group);
    label->move(32, 45);
    grid = controls_test::makeWorkingGrid(group, 72, 24);
    menu = new controls::PopupMenu(group);
    item = menu->addItem(QStringLiteral("Увеличить"), [this] { ++itemRuns; });
    group->setPopupMenu(menu);
    controls_test::showActive(&window);
  }

  ~GroupBoxTest() override { menu->close(); }

  // A right click's context-menu event, as the platform sends it to the widget under the cursor.
  void rightClickEvent(QWidget* target, QPoint pos) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &event);
  }

  void expectMenuOpenAt(QPoint globalPos) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
    EXPECT_EQ(menu->pos(), globalPos);
    EXPECT_EQ(group->popupMenu(), menu);
  }

  QWidget window;
  controls::GroupBox* group;
  controls::Label* label;
  controls::StringGrid* grid;
  controls::PopupMenu* menu;
  QAction* item;
  int itemRuns = 0;
};

TEST_F(GroupBoxTest, RightClickOverTheDisabledGridOpensTheMenu) {
  const QPoint pos(100, 30);
  rightClickEvent(grid->viewport(), pos);
  expectMenuOpenAt(grid->viewport()->mapToGlobal(pos));
}

TEST_F(GroupBoxTest, RightClickOverALabelOpensTheMenu) {
  const QPoint pos(5, 5);
  rightClickEvent(label, pos);
  expectMenuOpenAt(label->mapToGlobal(pos));
}

TEST_F(GroupBoxTest, RightClickOnTheBoxItselfOpensTheMenu) {
  const QPoint pos(20, 140);
  rightClickEvent(group, pos);
  expectMenuOpenAt(group->mapToGlobal(pos));
}

TEST_F(GroupBoxTest, RightMouseButtonOverTheGridOpensTheMenuAndTheItemRuns) {
  const QPoint pos(150, 50);
  controls_test::rightClick(grid->viewport(), pos);
  ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
  EXPECT_TRUE(QTest::qWaitFor([&] { return itemRuns == 1; }, 2000));
  EXPECT_FALSE(menu->isVisible());
}

// A coefficient too long for the gap left of the grid runs under the grid; what shows of it ends
// in the cut mark, and hovering it shows the whole coefficient.
TEST_F(GroupBoxTest, ACaptionRunningUnderTheGridIsMarkedAndShownWholeOnHover) {
  const QColor mark = label->palette().color(QPalette::Active, QPalette::Highlight);
  auto markShown = [&] {
    // The triangle's widest column, at the middle of the label's height, as the window shows it.
    const QPoint at =
        label->mapTo(&window, QPoint(label->uncoveredWidth() - 5, label->height() / 2));
    return controls_test::pixelAt(&window, at) == mark;
  };
  EXPECT_EQ(label->uncoveredWidth(), label->width());  // "-11/6" ends before the grid
  EXPECT_FALSE(markShown());
  QTest::mouseMove(label, QPoint(5, label->height() / 2));
  QTest::qWait(900);
  EXPECT_FALSE(QToolTip::isVisible());

  const QString fraction = QStringLiteral("-19871624771691/3954745654");
  label->setCaption(fraction);
  EXPECT_GT(label->width(), 40);           // the label itself holds the whole text
  EXPECT_EQ(label->uncoveredWidth(), 40);  // from 32 to the grid's left edge at 72
  EXPECT_TRUE(markShown());
  QTest::mouseMove(label, QPoint(8, label->height() / 2));
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
  EXPECT_EQ(controls_test::toolTipText(), fraction);

  // Out of the grid's way, the caption is whole and unmarked.
  label->move(32, 150);
  EXPECT_EQ(label->uncoveredWidth(), label->width());
  EXPECT_FALSE(markShown());
}

}  // namespace
