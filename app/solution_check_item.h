#pragma once

// «Проверить решение…»: a student's written solution, a chain of matrices in a text file
// (lesson/solution_check.h), judged and its report shown in a box a screen reader reads whole.
// It works in every phase and leaves the lesson as it is.

class QAction;
class TForm1;

// The item in the result group's popup, with its key (Ctrl+Shift+P). A file that does not read
// fails as a command does, with the reading's message in the error box.
QAction* addCheckSolutionItem(TForm1& form);
