#pragma once

// «Сохранить решение…»: the worked solution so far, kept as a handout in a file the user picks,
// as a web page or as plain text.

#include <QString>
#include <string>

class QAction;
class TForm1;

// The item in the result group's popup, with its key (Ctrl+Shift+S). The window greys it while
// it is ready for a new solution: it keeps a solution on screen, running or finished.
QAction* addSaveSolutionItem(TForm1& form);

// Writes the text whole or not at all (writeWhole), failing with the message
// "Не удалось сохранить решение в файл «…»: проверьте, что папка существует и в неё можно
// записывать".
void writeHandout(const QString& path, const std::string& text);
