#pragma once

#include <QString>

class QWidget;

namespace controls {

// Tells a screen reader what an action changed somewhere else in the window, without moving the
// keyboard or anything the eye sees. The text goes out as a notification of the window that has
// the focus: an invisible notice named by the text is shown, and screen readers read out a
// notification as soon as it shows. An empty text announces nothing.
void announce(const QString& text);

// The same as news of the given window, said once the keyboard is in it: news that comes as a
// dialog closes waits until the keyboard is back in its window.
void announce(const QString& text, QWidget& window);

}  // namespace controls
