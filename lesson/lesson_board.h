#pragma once

// The board a lesson's solver writes to, in plain memory: the lesson's options that the steps read
// (n, m, the mode), the working grid with its highlight, the coefficient labels and Next, and the
// log. Every front end draws what it holds; none of them is the board. What a click leaves here
// is copied whole into the history, so that a step back puts it back as it was.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "solver/board.h"
#include "solver/limits.h"

namespace lesson {

// The label beside a row of the working grid: a hidden one keeps its caption.
struct CoefficientLabel {
  std::string caption;
  bool shown = false;
  friend bool operator==(const CoefficientLabel&, const CoefficientLabel&) = default;
};

// The working grid and what stands beside it, as a click leaves them.
struct WorkingGrid {
  int cols = 5;
  int rows = 4;
  // Every cell by [col][row], inside the size and out: a grid shows the texts of cells it no
  // longer holds again when it grows back.
  std::array<std::array<std::string, solver::kMaxRows>, solver::kMaxColumns> cells;
  solver::GridRect selection;
  std::array<CoefficientLabel, solver::kCoefficientLabels> labels;  // beside rows 1, 2 and 3
  bool nextEnabled = false;

  const std::string& cell(int col, int row) const {
    return cells.at(static_cast<std::size_t>(col)).at(static_cast<std::size_t>(row));
  }
  // Row r within the size.
  std::vector<std::string> row(int r) const;
  friend bool operator==(const WorkingGrid&, const WorkingGrid&) = default;
};

// One thing written to the log, in the order written: a front end with a log box of its own
// replays the entries into it, one with plain lines reads lines().
struct LogEntry {
  enum class Kind {
    Line,        // text, which a CR LF inside makes several lines
    Heading,     // the same, its last line the header of the step the next lines belong to
    KeepInView,  // the last `count` lines belong to the step and stay in view with it
  };
  Kind kind = Kind::Line;
  std::string text;
  int count = 0;
};

// The log: its entries and the lines they make.
class Log {
 public:
  const std::vector<LogEntry>& entries() const { return entries_; }
  const std::vector<std::string>& lines() const { return lines_; }
  // The lines the first `entries` entries make.
  std::size_t linesOf(std::size_t entries) const {
    return entries < firstLines_.size() ? firstLines_[entries] : lines_.size();
  }
  // How many times the log was cut back (a step back, Cancel), and the entries the last cut left:
  // a front end that saw fewer cuts cuts its own log back to them before it draws what follows.
  std::size_t cuts() const { return cuts_; }
  std::size_t cutTo() const { return cutTo_; }

  void add(LogEntry entry);
  // Drops every entry from `count` on; counts as a cut even where nothing goes, since a front end's
  // log may hold what its user typed.
  void cut(std::size_t count);

 private:
  std::vector<LogEntry> entries_;
  std::vector<std::size_t> firstLines_;
  std::vector<std::string> lines_;
  std::size_t cuts_ = 0;
  std::size_t cutTo_ = 0;
};

class LessonBoard final : public solver::Board {
 public:
  // The options the steps read, set by the lesson.
  int n = 4;
  int m = 4;  // the equations; m is n unless any system is examined
  bool isApproximate = true;

  WorkingGrid grid;
  Log log;

  std::string cell(int col, int row) const override;
  void setCell(int col, int row, const std::string& text) override;
  void setColCount(int count) override { grid.cols = count; }
  void setRowCount(int count) override { grid.rows = count; }
  void setSelection(const solver::GridRect& rect) override { grid.selection = rect; }
  int varCount() const override { return n; }
  bool approximate() const override { return isApproximate; }
  int equationCount() const override { return m; }
  void addLine(const std::string& line) override;
  void addHeading(const std::string& text) override;
  void showCoefficient(int row, const std::string& caption) override;
  void hideCoefficients() override;
  void setNextEnabled(bool enabled) override { grid.nextEnabled = enabled; }
  void keepInView(int count) override;
  std::size_t logLength() const override { return log.lines().size(); }
  void rowOperationMade(const solver::RowOperation&) override {}
};

}  // namespace lesson
