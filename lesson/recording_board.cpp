/*
 * Stands between the solver and the shown board: each write is forwarded, and between record() and
 * stop() it is also noted in a StepRecord that the caller owns. The noting comes before the
 * forwarding, since a cell's old text can be read from the board only until the new one is set.
 */
#include "lesson/recording_board.h"

#include <algorithm>

namespace lesson {

void RecordingBoard::record(StepRecord& record, const solver::GridRect& highlight) {
  // Only the address is kept, so the record must stay alive and in place until stop().
  record_ = &record;
  record_->highlight = highlight;
}

void RecordingBoard::rowOperationMade(const solver::RowOperation& operation) {
  if (record_) record_->operations.push_back(operation);
  shown_.rowOperationMade(operation);
}

void RecordingBoard::setCell(int col, int row, const std::string& text) {
  if (record_) {
    const std::string before = shown_.cell(col, row);
    auto& changed = record_->changed;
    const auto known = std::find_if(changed.begin(), changed.end(), [&](const CellChange& c) {
      return c.col == col && c.row == row;
    });
    // A cell written twice in one click keeps one entry: 5, then 7, then 9 is noted as before 5,
    // after 9.
    if (known != changed.end())
      known->after = text;
    else if (before != text)
      changed.push_back({col, row, before, text});
  }
  shown_.setCell(col, row, text);
}

void RecordingBoard::setSelection(const solver::GridRect& rect) {
  if (record_) record_->highlight = rect;
  shown_.setSelection(rect);
}

// A text with CR LF in it is several lines, as the log shows it.
void RecordingBoard::addLine(const std::string& line) {
  if (record_) {
    std::size_t start = 0;
    // "a\r\n\r\nb" gives the lines "a", "" and "b"; a text without CR LF is one line.
    for (std::size_t end; (end = line.find("\r\n", start)) != std::string::npos; start = end + 2) {
      record_->lines.push_back(line.substr(start, end - start));
      record_->logLines.push_back(record_->lines.back());
    }
    record_->lines.push_back(line.substr(start));
    record_->logLines.push_back(record_->lines.back());
  }
  shown_.addLine(line);
}

// The header comes as CR LF and "= N =": the log's empty line and the numbered one.
void RecordingBoard::addHeading(const std::string& text) {
  if (record_) {
    const bool opensWithEmptyLine = text.starts_with("\r\n");
    record_->heading = opensWithEmptyLine ? text.substr(2) : text;
    if (opensWithEmptyLine) record_->logLines.emplace_back();
    record_->logLines.push_back(record_->heading);
  }
  shown_.addHeading(text);
}

}  // namespace lesson
