#pragma once

// Systems kept in files (the format: lesson/system_file.h). The input group's popup gets
// «Открыть систему…» (Ctrl+O), greyed while a solution locks the input, and «Сохранить
// систему…» (Ctrl+S); a file dropped onto the main window opens as well, and so does a file
// named on the command line.

#include <QString>
#include <QStringList>
#include <string>

class TForm1;

// The two items of the input group's popup and the window's file drop.
void addSystemFileItems(TForm1& form);

// Reads the file into the input grid: n from the number of its equations (the spin, its edit and
// the grid's size, as the user's click on the spin sets them), then the cells, each as if typed;
// the mode, the digits and the cells outside the file's system stay. Everything is read and
// checked first: a file that does not open, or a solution under way, throws (numbers::Error) and
// changes nothing. Messages of its own, besides those of the format:
//   "Файл «…» не найден", "«…» — это папка, а не файл", "«…» — не обычный файл",
//   "Файл «…» не удаётся прочитать: нет доступа", "Файл «…» не удаётся прочитать",
//   "Систему нельзя открыть во время решения: сначала нажмите «Отмена»"
// Success is told to a screen reader: «Открыта система из файла «task.txt»: 3 уравнения».
void openSystemFile(TForm1& form, const QString& path);

// Writes the typed system (n rows of n + 1 input cells) through QSaveFile, so that a failure
// leaves an earlier file whole: "Файл «…» не удаётся записать: …". Told to a screen reader:
// «Система из 3 уравнений сохранена в файл «task.txt»».
void saveSystemFile(TForm1& form, const QString& path);

// The bytes of a file in the system file's syntax, never more than the format allows plus one,
// with the messages of openSystemFile's own above for a file that does not read.
std::string readSystemFileBytes(const QString& path);

// The command line at start-up (app/command_line.h): opens the file it names, if any.
void openCommandLineFile(TForm1& form, const QStringList& arguments);
