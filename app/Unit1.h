#pragma once

#include <QAction>
#include <array>
#include <cstdint>
#include <string>

#include "controls/form.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "controls/updown.h"
#include "controls/widgets.h"
#include "lesson/history.h"
#include "lesson/lesson.h"
#include "solver/limits.h"

class TBigResult;
class SelfCheck;

// The main window: the input grid, the working grid the solver rewrites step by step, the
// coefficient labels and the solution log. It passes the user's edits and clicks on to the
// lesson, which owns the board, the rules and the options, and after each command draws the
// lesson's view (Unit1Board.cpp): the working grid, the labels, Next and the log.
class TForm1 : public controls::Form {
  Q_OBJECT
 public:
  // At start-up the window is shown centred before its controls are created (BeforeControls):
  // the window system maps it while they are made, and its first paint shows them all.
  enum class Showing { Later, BeforeControls };
  explicit TForm1(QWidget* parent = nullptr, Showing showing = Showing::Later);

  // The controls under their designed names; Qt's parent-child tree owns them.
  controls::GroupBox* GroupBox1;
  controls::StringGrid* StringGrid1;  // input grid
  controls::Label* Label1;
  controls::Edit* Edit1;
  controls::UpDown* UpDown1;      // number of variables
  controls::CheckBox* CheckBox1;  // checked: approximate mode
  controls::Label* Label2;
  controls::Edit* Edit2;
  controls::UpDown* UpDown2;  // digits after the comma
  controls::Button* Button3;  // Cancel
  controls::Button* Button2;  // Start
  controls::GroupBox* GroupBox2;
  controls::Label* Label3;
  controls::Label* Label7;
  controls::Label* Label8;
  controls::Label* Label9;
  // The coefficient labels beside rows 1, 2 and 3 of the working grid, in row order.
  static const std::array<controls::Label * TForm1::*, solver::kCoefficientLabels>
      CoefficientLabels;
  controls::StringGrid* StringGrid2;  // working grid
  controls::Label* Label6;
  controls::Memo* Memo1;      // solution log
  controls::Button* Button4;  // never shown
  controls::Button* Button1;  // Next
  controls::PopupMenu* PopupMenu1;
  QAction* N1;
  QAction* StepBack;      // «Шаг назад»
  QAction* SaveSolution;  // «Сохранить решение…» (app/handout_file.cpp)
  QAction* CheckSolution = nullptr;  // «Проверить решение…» (app/solution_check_item.cpp)
  controls::PopupMenu* PopupMenu2;  // the input group's
  // «Масштаб», a submenu of PopupMenu1 before «Проверь себя» (app/window_scale.cpp).
  controls::PopupMenu* ScaleMenu = nullptr;
  QAction* LargerItem = nullptr;      // «Крупнее», Ctrl+Plus
  QAction* SmallerItem = nullptr;     // «Мельче», Ctrl+Minus
  QAction* NormalSizeItem = nullptr;  // «Обычный размер», Ctrl+0

  // Opened by N1Click; set by the start-up sequence.
  TBigResult* BigResult = nullptr;
  // «Проверь себя», the last item of PopupMenu1, and the questions it asks.
  SelfCheck* selfCheck = nullptr;

  void Button3Click(QObject* Sender);
  void UpDown1Click(QObject* Sender, controls::UpDown::Arrow Button);
  void FormCreate(QObject* Sender);
  void Button2Click(QObject* Sender);
  void Button1Click(QObject* Sender);
  void StringGrid1KeyPress(QObject* Sender, QChar& Key);
  void CheckBox1Click(QObject* Sender);
  void UpDown2Click(QObject* Sender, controls::UpDown::Arrow Button);
  void N1Click(QObject* Sender);
  void StepBackClick(QObject* Sender);

  // Read-only views of the solver state, for tests and the enlarged window.
  const solver::SolverState& solverState() const { return lesson_.state(); }
  // The clicks of the current solution, Start's first.
  const lesson::History& history() const { return lesson_.history(); }
  // The lesson the window shows.
  lesson::Lesson& lesson() { return lesson_; }
  const lesson::Lesson& lesson() const { return lesson_; }
  // Draws what the lesson holds now: the working grid, its highlight, the coefficient labels,
  // Next and the log's new lines, each only where it differs from what is drawn.
  void draw();
  // Draws on leaving the scope, also when a command fails part way: what it did stays seen.
  class Drawing;
  // Greys and enables the popup items by the lesson's state: those that change the input while
  // it is unlocked, those that keep a solution while one is on the window, and the step back
  // while there is a click to undo.
  void showLessonState();

 private:
  void createControls();
  void createStepBack();     // Unit1StepBack.cpp
  void createAnySystem();    // any_system.cpp
  void createLowestTerms();  // lowest_terms.cpp
  void createScaleMenu();    // window_scale.cpp
  void showScaleState();
  // Places the counts of the input group side by side, as the any-system item asks.
  void placeCounts();

  void drawLog(const lesson::Log& log);
  controls::Label* coefficientLabel(int row) const;  // Label7, Label8, Label9 beside rows 1..3

  lesson::Lesson lesson_;
  // What is drawn of the lesson's board: as the controls are made, and then as last drawn.
  lesson::WorkingGrid drawn_;
  std::size_t drawnEntries_ = 0;  // of the log
  std::size_t drawnCuts_ = 0;

 public:
  // The input group's items for systems in files (app/system_files.cpp).
  QAction* OpenSystemItem = nullptr;
  QAction* SaveSystemItem = nullptr;
  QAction* NewSystemItem = nullptr;  // app/variant_dialog.cpp

  // «Исследовать любую систему» (app/any_system.cpp): m equations beside n unknowns, with their
  // own count in the input group while it is checked.
  QAction* AnySystemItem = nullptr;
  controls::Label* EquationsLabel = nullptr;
  controls::Edit* EquationsEdit = nullptr;
  controls::UpDown* EquationsUpDown = nullptr;
  void AnySystemClick(QObject* Sender);
  void EquationsUpDownClick(QObject* Sender, controls::UpDown::Arrow Button);
  // The number of equations: the second count while any system is examined, n otherwise.
  int equations() const;
  // Sets both counts and the input grid's size, as the user's clicks on the spins do.
  void setCounts(int m, int n);
  // The typed system: m rows of n + 1 cells, the right-hand side last.
  std::vector<std::vector<std::string>> typedSystem() const;
  // Fills the input grid and the counts with the lesson's typed system (a file, a variant).
  void showTypedSystem();

  // «Дроби в несократимом виде» (app/lowest_terms.cpp): exact mode's fractions in lowest terms,
  // with a mark in the input group while it is checked.
  QAction* LowestTermsItem = nullptr;
  controls::Label* LowestTermsLabel = nullptr;
  void LowestTermsClick(QObject* Sender);
};

class TForm1::Drawing {
 public:
  explicit Drawing(TForm1& form) : form_(form) {}
  ~Drawing() { form_.draw(); }
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

 private:
  TForm1& form_;
};
