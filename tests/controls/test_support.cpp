/*
 * Drives widgets with simulated mouse and key input, reads back tooltips and pixels, and collects
 * reported failures for the control tests. A window must be shown before the mouse helpers are
 * used, because they send input to its native window handle, which then finds the child under the
 * point. The failure sink is a single global slot, so only the newest log receives reports.
 */
#include "tests/controls/test_support.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

namespace controls_test {

FailureLog::FailureLog() {
  // The sink holds this object's address, which is why the log can't be copied.
  controls::setFailureSink([this](const QString& caption, const QString& text) {
    failures_.push_back({caption, text});
  });
}

// Without this reset, a later failure would write into the destroyed vector.
FailureLog::~FailureLog() { controls::setFailureSink({}); }

void showActive(QWidget* window) {
  window->show();
  window->activateWindow();
  [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window);
}

void doubleClick(QWidget* widget, QPoint pos) {
  QTest::mouseDClick(widget->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                     widget->mapTo(widget->window(), pos));
}

void rightClick(QWidget* widget, QPoint pos) {
  QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                    widget->mapTo(widget->window(), pos));
}

void typeIntoFocus(const QString& text) {
  for (const QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

controls::StringGrid* makeWorkingGrid(QWidget* parent, int left, int top) {
  auto* grid = new controls::StringGrid(parent);
  grid->setGeometry(left, top, 425, 121);
  grid->setColCount(5);
  grid->setRowCount(4);
  grid->setDefaultColWidth(80);
  grid->setDefaultRowHeight(18);
  grid->setEditable(false);
  grid->setEnabled(false);
  return grid;
}

QString toolTipText() {
  QTextDocument document;
  document.setHtml(QToolTip::text());
  // Plain text turns the markup's breaks into newlines; removing them joins the pieces without
  // adding a space.
  return document.toPlainText().remove(QLatin1Char('\n'));
}

QWidget* toolTipWidget() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->inherits("QTipLabel") && widget->isVisible()) return widget;
  return nullptr;
}

QColor pixelAt(QWidget* widget, QPoint point) { return widget->grab().toImage().pixelColor(point); }

}  // namespace controls_test
