#pragma once

// A text cut off at the edge of its box: the mark that says so, and the tooltip that shows it
// whole. The cut itself stays; the box keeps its size.

#include <QColor>
#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

namespace controls {

// The width the mark takes at the cut edge; the cut text ends before it.
inline constexpr int kCutMarkWidth = 5;

bool isCut(const QFontMetrics& metrics, const QString& text, int width);

// A small triangle pointing right, standing in the last kCutMarkWidth pixels of `box` and
// centred on its height, over a strip of `background` so that no glyph runs into it.
void drawCutMark(QPainter& painter, const QRect& box, const QColor& colour,
                 const QColor& background);

// Shows the whole text as a tooltip while the mouse stays in `area` of `widget`: as plain text
// (a cell holds whatever was typed, markup too), in even lines that fit the screen.
void showWholeText(const QPoint& globalPos, const QString& text, QWidget* widget,
                   const QRect& area);

}  // namespace controls
