#pragma once

#include <QIcon>
#include <memory>

#include "app/Unit1.h"
#include "app/Unit3.h"

// The program's two windows, created in start-up order: the main window first (its creation
// loads the sample system and resets the controls), then the enlarged result dialog, hidden.
struct Program {
  Program();
  ~Program();
  std::unique_ptr<TForm1> Form1;
  std::unique_ptr<TBigResult> BigResult;
};

// The application title: the task-bar label and the caption of every error box.
inline constexpr char kApplicationTitle[] =
    "Решение системы уравнений методом Гаусса с выбором главного элемента.";

// The icon of every window: the installed icon's pictures, built into the program.
QIcon applicationIcon();
