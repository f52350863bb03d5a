#pragma once

// The board a lesson's solver writes to: it passes everything on to the lesson's board and,
// while a click runs, notes into the click's record what the steps wrote and did: the cells they
// changed, the highlight, the header, the log lines and the row operations.

#include <string>

#include "lesson/lesson_board.h"
#include "lesson/step_record.h"
#include "solver/board.h"

namespace lesson {

class RecordingBoard final : public solver::Board {
 public:
  explicit RecordingBoard(solver::Board& shown) : shown_(shown) {}

  // From here on, what the steps write goes into record as well, until stop(); highlight is what
  // the grid shows highlighted as the click begins.
  void record(StepRecord& record, const solver::GridRect& highlight);
  void stop() { record_ = nullptr; }

  std::string cell(int col, int row) const override { return shown_.cell(col, row); }
  void setCell(int col, int row, const std::string& text) override;
  void setColCount(int count) override { shown_.setColCount(count); }
  void setRowCount(int count) override { shown_.setRowCount(count); }
  void setSelection(const solver::GridRect& rect) override;
  int varCount() const override { return shown_.varCount(); }
  bool approximate() const override { return shown_.approximate(); }
  int equationCount() const override { return shown_.equationCount(); }
  void addLine(const std::string& line) override;
  void addHeading(const std::string& text) override;
  void showCoefficient(int row, const std::string& caption) override {
    shown_.showCoefficient(row, caption);
  }
  void hideCoefficients() override { shown_.hideCoefficients(); }
  void setNextEnabled(bool enabled) override { shown_.setNextEnabled(enabled); }
  void keepInView(int count) override { shown_.keepInView(count); }
  std::size_t logLength() const override { return shown_.logLength(); }
  void rowOperationMade(const solver::RowOperation& operation) override;

 private:
  solver::Board& shown_;
  StepRecord* record_ = nullptr;
};

}  // namespace lesson
