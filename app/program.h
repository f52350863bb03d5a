#pragma once

#include <QIcon>
#include <QStringList>
#include <memory>

#include "app/Unit1.h"
#include "app/Unit3.h"
#include "lesson/title.h"

// The program's two windows, created in start-up order: the main window first (its creation
// loads the sample system and resets the controls), then the enlarged result dialog, hidden.
struct Program {
  Program();  // both windows at once
  ~Program();

  // Start-up: the main window, shown centred on the screen before its controls are created (the
  // window system maps it meanwhile). The window icon and the dialog follow once the window has
  // been painted: the window needs neither to appear, and decoding the icon's pictures and
  // building the dialog would hold up its first paint. A system file named in arguments
  // (QCoreApplication::arguments(), app/command_line.h) opens after them, so that a bad one shows
  // its error box over the window with its usual start system.
  static std::unique_ptr<Program> start(const QStringList& arguments = {});

  std::unique_ptr<TForm1> Form1;
  std::unique_ptr<TBigResult> BigResult;

 private:
  struct MainWindowOnly {};
  explicit Program(MainWindowOnly);
  void createDialog();
};

using lesson::kApplicationTitle;

// The icon of every window: the installed icon's pictures, built into the program.
QIcon applicationIcon();
