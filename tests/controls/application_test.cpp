// The application object. Qt's own texts speak Russian, as the whole window does, whatever the
// system's locale: the context menus of the log, of a read-only edit and of a scroll bar. The test
// runs under the application object the program starts with, and under a system locale that is
// not Russian (LANG=C, C.UTF-8 or whatever the machine has; it checks). Work put off until a
// window's first paint runs once, after it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "controls/application.h"
#include "controls/fonts.h"
#include "controls/memo.h"
#include "controls/widgets.h"
#include "tests/controls/test_support.h"

namespace {

QStringList itemTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions())
    if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
  return texts;
}

// The menu a right click opens on the widget, read while it is open and then closed. Some
// widgets run their menu in a loop of its own, others pop it up and return.
QStringList contextMenuOf(QWidget* widget) {
  QStringList texts;
  bool read = false;
  QTimer::singleShot(0, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      texts = itemTexts(*menu);
      menu->close();
    }
    read = true;
  });
  controls_test::rightClick(widget, QPoint(widget->width() / 2, widget->height() / 2));
  EXPECT_TRUE(QTest::qWaitFor([&] { return read; }));
  return texts;
}

const QStringList kEditMenu = {"&Отменить действие", "&Повторить действие", "&Вырезать",
                               "&Копировать",        "В&ставить",           "Удалить",
                               "Выделить всё"};

TEST(ToolkitTexts, ContextMenusSpeakRussian) {
  ASSERT_NE(QLocale::system().language(), QLocale::Russian) << "the point is another locale";
  QWidget window;
  window.setFont(controls::uiFont(13));
  window.resize(400, 300);
  auto* memo = new controls::Memo(&window);
  memo->setGeometry(0, 0, 201, 269);
  auto* edit = new controls::Edit(QStringLiteral("4"), &window);
  edit->setGeometry(250, 10, 25, 24);
  controls_test::showActive(&window);

  EXPECT_EQ(contextMenuOf(memo->viewport()), kEditMenu);
  // Read-only: only what does not change the text.
  EXPECT_EQ(contextMenuOf(edit), (QStringList{"&Копировать", "Выделить всё"}));
  EXPECT_EQ(contextMenuOf(memo->verticalScrollBar()),
            (QStringList{"Прокрутить сюда", "Вверх", "Вниз", "На страницу вверх",
                         "На страницу вниз", "Прокрутить вверх", "Прокрутить вниз"}));
}

// A window that counts its paints.
class PaintCounter : public QWidget {
 public:
  PaintCounter() { resize(120, 80); }
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(AfterFirstPaint, RunsOnceWhenTheWindowHasBeenPainted) {
  PaintCounter window;
  int runs = 0, paintsBefore = -1;
  controls::Application::afterFirstPaint(window, [&] {
    ++runs;
    paintsBefore = window.paints;
  });
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 0) << "ran before the window was even shown";

  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }));
  EXPECT_GE(paintsBefore, 1);

  window.repaint();
  QCoreApplication::processEvents();
  EXPECT_GE(window.paints, 2);
  EXPECT_EQ(runs, 1);
}

TEST(AfterFirstPaint, NothingRunsForAWindowDestroyedBeforeItsPaint) {
  bool ran = false;
  auto* window = new PaintCounter;
  controls::Application::afterFirstPaint(*window, [&] { ran = true; });
  window->show();
  delete window;
  QTest::qWait(50);
  EXPECT_FALSE(ran);
}

TEST(AfterFirstPaint, AFailureIsShownAsAnyHandlersIs) {
  controls_test::FailureLog log;
  PaintCounter window;
  controls::Application::afterFirstPaint(window, [] { throw std::runtime_error("Сбой"); });
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !log.failures().empty(); }));
  EXPECT_EQ(log.failures().front().text, QStringLiteral("Сбой."));
}

}  // namespace
