#pragma once

// «Сохранить решение…»: the worked solution so far, kept as a handout in a file the user picks,
// as a web page or as plain text.

#include <QString>
#include <string>

#include "solver/handout.h"

class QAction;
class TForm1;

// The item in the result group's popup, with its key (Ctrl+Shift+S). It is usable while a
// solution is on screen, running or finished, and greyed while the window is ready for a new one.
QAction* addSaveSolutionItem(TForm1& form);

// The solution on the window, click by click, with the system as typed and the mode.
solver::HandoutInput handoutInput(const TForm1& form);

// Writes the text whole or not at all: through a temporary file renamed over path, so a failure
// leaves an earlier file as it was. Fails with a message for the user.
void writeHandout(const QString& path, const std::string& text);
