#pragma once

// The board a lesson's solver writes to: it passes everything on to the front end's board and,
// while a click runs, notes into the click's record what the steps wrote: the cells they changed,
// the highlight, the header and the log lines.

#include <string>

#include "lesson/step_record.h"
#include "solver/board.h"

namespace lesson {

class RecordingBoard final : public solver::Board {
 public:
  explicit RecordingBoard(solver::Board& shown) : shown_(shown) {}

  // From here on, what the steps write goes into record as well, until stop().
  void record(StepRecord& record);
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
  int gridColCount() const override { return shown_.gridColCount(); }
  int gridRowCount() const override { return shown_.gridRowCount(); }
  solver::GridRect gridSelection() const override { return shown_.gridSelection(); }
  std::string coefficientCaption(int row) const override { return shown_.coefficientCaption(row); }
  bool coefficientShown(int row) const override { return shown_.coefficientShown(row); }
  void setCoefficient(int row, const std::string& caption, bool shown) override {
    shown_.setCoefficient(row, caption, shown);
  }
  bool isNextEnabled() const override { return shown_.isNextEnabled(); }
  std::size_t logLength() const override { return shown_.logLength(); }
  std::string logLine(std::size_t index) const override { return shown_.logLine(index); }
  void truncateLog(std::size_t length) override { shown_.truncateLog(length); }

 private:
  solver::Board& shown_;
  StepRecord* record_ = nullptr;
};

}  // namespace lesson
