#include "controls/cut_text.h"

#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

namespace controls {

bool isCut(const QFontMetrics& metrics, const QString& text, int width) {
  return !text.isEmpty() && metrics.horizontalAdvance(text) > width;
}

void drawCutMark(QPainter& painter, const QRect& box, const QColor& colour,
                 const QColor& background) {
  const QRectF strip(box.right() + 1 - kCutMarkWidth, box.top(), kCutMarkWidth, box.height());
  painter.save();
  painter.fillRect(strip, background);
  // Four pixels wide and seven high at 1x, one pixel clear of the box's right edge.
  const qreal tip = strip.right() - 1;
  const qreal middle = strip.center().y();
  QPainterPath triangle;
  triangle.moveTo(tip - 4, middle - 3.5);
  triangle.lineTo(tip, middle);
  triangle.lineTo(tip - 4, middle + 3.5);
  triangle.closeSubpath();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(triangle, colour);
  painter.restore();
}

void showWholeText(const QPoint& globalPos, const QString& text, QWidget* widget,
                   const QRect& area) {
  // Lines of at most nine tenths of the screen's width, all of about the same length: a number
  // of a few thousand digits reads as a block rather than as one line off the screen.
  const QFontMetrics metrics(QToolTip::font());
  const int charWidth = std::max(1, metrics.horizontalAdvance(QLatin1Char('0')));
  const QScreen* screen = widget->screen();
  const int screenWidth = screen ? screen->availableGeometry().width() : 640;
  const qsizetype widest = std::max<qsizetype>(16, screenWidth * 9 / 10 / charWidth);
  const qsizetype lines = (text.size() + widest - 1) / widest;
  const qsizetype perLine = lines > 1 ? (text.size() + lines - 1) / lines : text.size();

  QString html = QStringLiteral("<p style='white-space:pre'>");
  for (qsizetype from = 0; from < text.size();) {
    qsizetype count = std::min(perLine, text.size() - from);
    // A character beyond 16 bits stays whole on its line.
    if (from + count < text.size() && text[from + count - 1].isHighSurrogate()) ++count;
    if (from > 0) html += QStringLiteral("<br>");
    html += text.mid(from, count).toHtmlEscaped();
    from += count;
  }
  html += QStringLiteral("</p>");
  QToolTip::showText(globalPos, html, widget, area);
}

}  // namespace controls
