#pragma once

#include <QString>

class QWidget;

namespace controls {

// Tells a screen reader what an action changed somewhere else in the window, without moving the
// keyboard or anything the eye sees. The text goes out as a notification of the window that has
// the focus: an invisible notice named by the text is shown, and screen readers read out a
// notification as soon as it shows. An empty text announces nothing.
void announce(const QString& text);

// The same from a given window: for news that comes as a dialog closes, while the keyboard is
// still on its way back to the window the news belongs to.
void announce(const QString& text, QWidget& window);

}  // namespace controls
