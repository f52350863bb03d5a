// News for a screen reader goes out as a notification of the window it belongs to, and only
// while the keyboard is in that window: a reader speaks the notifications of the window it is
// in, so news sent while a dialog still has the keyboard would never be heard.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <memory>

#include "controls/announcement.h"

namespace {

// What the window's notice says, or nothing while it is not shown.
QString noticeOf(QWidget& window) {
  auto* notice = window.findChild<QWidget*>(QStringLiteral("controls.notice"));
  if (!notice || !notice->isVisible()) return {};
  return QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name);
}

struct Window {
  std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
  QLineEdit* field = new QLineEdit(widget.get());

  explicit Window(int x) {
    widget->setGeometry(x, 40, 200, 80);
    widget->show();
  }
  void takeKeyboard() {
    widget->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget.get()));
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }));
  }
};

TEST(Announcement, WaitsUntilTheKeyboardIsBackInItsWindow) {
  Window main(0);
  Window dialog(300);
  main.takeKeyboard();

  controls::announce(QStringLiteral("сразу"), *main.widget);
  EXPECT_EQ(noticeOf(*main.widget), "сразу");  // the keyboard is there: said at once

  dialog.takeKeyboard();
  controls::announce(QStringLiteral("Шаг 2"), *main.widget);
  EXPECT_EQ(noticeOf(*dialog.widget), "");
  EXPECT_EQ(noticeOf(*main.widget), "сразу");  // not yet: the dialog has the keyboard

  main.takeKeyboard();
  EXPECT_EQ(noticeOf(*main.widget), "Шаг 2");
}

// The window is gone before the keyboard comes back: the news goes with it.
TEST(Announcement, NewsOfAClosedWindowIsDropped) {
  auto main = std::make_unique<Window>(0);
  Window other(300);
  other.takeKeyboard();
  controls::announce(QStringLiteral("никому"), *main->widget);
  main.reset();
  other.field->clearFocus();
  other.takeKeyboard();
  EXPECT_EQ(noticeOf(*other.widget), "");
}

}  // namespace
