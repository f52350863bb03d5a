#pragma once

#include <QString>

// The guide for teachers and students: one web page in Russian, opened by F1 in every window.

// Where the guide is for this copy of the program: beside the Windows program, under the data
// folder of a Linux installation (found from the program's own folder, so any prefix works), or
// the build's copy when the program runs from its build folder.
QString guidePath();

// Opens the guide in the system's browser, from the file: nothing is fetched. Throws, with the
// path, when the file is not there or nothing can open it.
void openGuide();
void openGuideAt(const QString& path);  // the same for the guide at path
