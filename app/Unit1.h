#pragma once

#include <QAction>
#include <cstdint>
#include <string>

#include "controls/form.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "controls/updown.h"
#include "controls/widgets.h"
#include "solver/state.h"

class TBigResult;

// The main window: the input grid, the working grid the solver rewrites step by step, the
// coefficient labels and the solution log. The solver's handlers (Start, Next and the steps) are
// defined in solver/; the rest here.
class TForm1 : public controls::Form, private SolverState {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);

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
  controls::StringGrid* StringGrid2;  // working grid
  controls::Label* Label6;
  controls::Memo* Memo1;      // solution log
  controls::Button* Button4;  // never shown: divides the pivot row
  controls::Button* Button1;  // Next
  controls::PopupMenu* PopupMenu1;
  QAction* N1;

  // Opened by N1Click; set by the start-up sequence.
  TBigResult* BigResult = nullptr;

  void Button3Click(QObject* Sender);
  void UpDown1Click(QObject* Sender, controls::UpDown::Arrow Button);
  void FormCreate(QObject* Sender);
  void Button2Click(QObject* Sender);
  std::uint8_t GetMax(std::uint8_t Col, std::uint8_t FirstRow);
  void Button1Click(QObject* Sender);
  void StringGrid1KeyPress(QObject* Sender, QChar& Key);
  void Button4Click(QObject* Sender);
  void CheckBox1Click(QObject* Sender);
  void UpDown2Click(QObject* Sender, controls::UpDown::Arrow Button);
  void N1Click(QObject* Sender);

  // Read-only views of the solver state, for tests and the enlarged window.
  const SolverState& solverState() const { return *this; }

 private:
  void createControls();

  // Solver steps, one per state code; defined in solver/.
  void PivotSearchStep();   // 1
  void RowExchangeStep();   // 2
  void DivisionStep();      // 25
  void CoefficientStep();   // 3
  void AnnouncementStep();  // 4
  void RowOperationStep();  // 5
  void NextColumnStep();    // 6
  void ResultStep();        // 7
  void ChainNext();
  void StepHeader();
  void Log(const std::string& line);

  int VarCount() const;                      // n, read from UpDown1 at every use
  bool Approximate() const;                  // read from CheckBox1 at every use
  std::string Cell(int col, int row) const;  // working grid
  void SetCell(int col, int row, const std::string& text);
  void Select(const controls::GridRect& rect);  // SelRect onto the working grid
};
