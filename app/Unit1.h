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
#include "lesson/session.h"
#include "solver/board.h"

class TBigResult;
class SelfCheck;

// The main window: the input grid, the working grid the solver rewrites step by step, the
// coefficient labels and the solution log. It draws and passes the user's commands on to the
// lesson's session, which owns the rules of a solution and sees the window only as its board
// (implemented in Unit1Board.cpp over the working grid, the spin, the mode box, the log, the
// labels and Next).
class TForm1 : public controls::Form, private solver::Board {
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
  static const std::array<controls::Label * TForm1::*, 3> CoefficientLabels;
  controls::StringGrid* StringGrid2;  // working grid
  controls::Label* Label6;
  controls::Memo* Memo1;      // solution log
  controls::Button* Button4;  // never shown
  controls::Button* Button1;  // Next
  controls::PopupMenu* PopupMenu1;
  QAction* N1;
  QAction* StepBack;      // «Шаг назад»
  QAction* SaveSolution;  // «Сохранить решение…» (app/handout_file.cpp)
  controls::PopupMenu* PopupMenu2;  // the input group's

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
  const solver::SolverState& solverState() const { return session_.state(); }
  // The clicks of the current solution, Start's first.
  const lesson::History& history() const { return session_.history(); }
  // The rules of the solution on the window.
  lesson::Session& session() { return session_; }
  const lesson::Session& session() const { return session_; }
  // Greys and enables the popup items by the session's state: those that change the input while
  // it is unlocked, those that keep a solution while one is on the window, and the step back
  // while there is a click to undo.
  void showLessonState();

 private:
  void createControls();
  void createStepBack();   // Unit1StepBack.cpp
  void createAnySystem();  // any_system.cpp

  // The solver's board over the widgets.
  std::string cell(int col, int row) const override;  // working grid
  void setCell(int col, int row, const std::string& text) override;
  void setColCount(int count) override;
  void setRowCount(int count) override;
  void setSelection(const solver::GridRect& rect) override;
  int varCount() const override;      // n, the position of UpDown1
  bool approximate() const override;  // CheckBox1 checked
  int equationCount() const override;
  void addLine(const std::string& line) override;
  void addHeading(const std::string& text) override;
  void showCoefficient(int row, const std::string& caption) override;
  void hideCoefficients() override;
  void setNextEnabled(bool enabled) override;
  void keepInView(int count) override;
  int gridColCount() const override;
  int gridRowCount() const override;
  solver::GridRect gridSelection() const override;
  std::string coefficientCaption(int row) const override;
  bool coefficientShown(int row) const override;
  void setCoefficient(int row, const std::string& caption, bool shown) override;
  bool isNextEnabled() const override;
  std::size_t logLength() const override;
  std::string logLine(std::size_t index) const override;
  void truncateLog(std::size_t length) override;
  controls::Label* coefficientLabel(int row) const;  // Label7, Label8, Label9 beside rows 1..3

  lesson::Session session_{*this};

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
};
