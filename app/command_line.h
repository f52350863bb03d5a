#pragma once

#include <QString>
#include <QStringList>

// The window's command line: `gauss-stepper [--] [file]`, the way a desktop entry's %f and a
// file dropped on the Windows program arrive. arguments as QCoreApplication::arguments() gives
// them (the program first, Qt's own options taken out, decoded as the platform passed them).
// Returns the system file to open, or an empty text when none is named.
//
// A bad command line opens nothing and throws (numbers::Error), so that the window says why:
//   "Неизвестный параметр командной строки «--x»: программа принимает только имя файла системы"
//   "Лишний аргумент командной строки «b.txt»: программа открывает один файл системы"
// After "--" every argument is a file name, even one that begins with "-".
QString systemFileArgument(const QStringList& arguments);
