#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace controls {

// The solution log: a multi-line box the user may edit, with a vertical scroll bar and lines
// wrapped at the box width, also inside long runs without blanks (exact numbers can run to
// hundreds of digits).
class Memo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit Memo(QWidget* parent);
  // Appends text as one entry; each CR LF inside starts a new line, so "\r\n= 1 =" adds an empty
  // line and then "= 1 =".
  void addLine(const QString& text);
  void clearLines();
  QStringList lines() const;  // the lines as entered (not as wrapped)

 private:
  bool emptyLine_ = false;  // the document's one empty block is a line (an added "")
  bool appending_ = false;  // our own edit under way
};

}  // namespace controls
