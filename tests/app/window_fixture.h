#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "testing/scenarios.h"
#include "testing/transcript.h"

// The three phases of the controls: ready (after start-up and Cancel), running (after Start),
// finished (after the last step).
enum class Phase { Ready, Running, Finished };
const char* phaseName(Phase phase);

// The program as the user meets it: both windows created by the start-up sequence, the main
// window shown on the offscreen platform, failures collected instead of shown in a blocking box.
class WindowTest : public ::testing::Test {
 protected:
  struct Failure {
    QString caption;
    QString text;
  };

  void SetUp() override;
  void TearDown() override;

  TForm1& form() { return *program_->Form1; }
  TBigResult& bigResult() { return *program_->BigResult; }

  void click(QWidget* widget);
  void clickArrow(controls::UpDown* spin, controls::UpDown::Arrow arrow);
  void setVariables(int n);    // by clicks on the arrows of the variable spin
  void setDigits(int digits);  // by clicks on the arrows of the digits spin
  void setExactMode();         // unchecks the approximate-mode box by a click
  // n by the spin, then the cells of the input grid, row by row (the right-hand side last).
  void enterSystem(const std::vector<std::vector<QString>>& rows);
  void enterTexts(const testkit::Rows& rows);  // as enterSystem, from std::string texts
  void start() { click(form().Button2); }
  void next(int times = 1);

  QStringList log() const { return program_->Form1->Memo1->lines(); }
  QString logText() const { return log().join(QLatin1Char('\n')); }
  QString cell(int col, int row) const { return program_->Form1->StringGrid2->cell(col, row); }
  QStringList row(int r) const;  // the working grid's row, all n + 1 cells
  QStringList failureTexts() const;
  // What the solver's side of the window shows, and the solver's variables, as a transcript
  // records them.
  testkit::BoardView boardView();
  // The enabling rules of the main window's controls in a phase: the input controls only when
  // ready, the digits only when ready in approximate mode, Start only when ready, Next only while
  // running, Cancel always; the working grid always disabled and Button4 never shown.
  void expectControlStates(Phase phase);

  std::vector<Failure> failures;

 private:
  std::unique_ptr<Program> program_;
};
