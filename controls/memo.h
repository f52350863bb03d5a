#pragma once

#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "controls/fonts.h"
#include "controls/scale.h"

class QMimeData;

namespace controls {

class BlankFitter;

// The solution log: a multi-line box the user may edit, with a vertical scroll bar and lines
// wrapped at the box width: at blanks where it can, anywhere inside a run without blanks that
// does not fit a line of its own (exact numbers can run to hundreds of digits). The continuation
// rows of a wrapped line are indented, so that every line reads as one unit, also the lines the
// user types. A line that overflows the box by less than its blanks can give up is set with
// slightly narrower blanks instead of wrapping, which keeps framed lines framed. What is copied
// out of the box, and lines(), are the lines exactly as entered.
class Memo : public Placed<QTextEdit> {
  Q_OBJECT
 public:
  explicit Memo(QWidget* parent);
  // Appends text as one entry; each CR LF inside starts a new line, so "\r\n= 1 =" adds an empty
  // line and then "= 1 =".
  void addLine(const QString& text);
  // Appends an entry as addLine does; its last line becomes the heading of the lines that follow.
  // While they fit below it the box shows its end, as for any entry; once they do not, the box
  // keeps the heading at its top and the reader scrolls down for the rest. The caret waits at the
  // start of the heading, so that a key pressed in the box does not pull the view away; Enter
  // there, before the user has moved the caret or typed, changes nothing (it is the key that
  // walked through the solution, pressed once more).
  void addHeading(const QString& text);
  // The last count lines belong to the newest heading's step and stay in view with it: where the
  // step is taller than the box, the box ends on them (they open it when they are taller still),
  // and the heading above may scroll off. A new heading ends this.
  void keepInView(int count);
  void clearLines();
  QStringList lines() const;  // the lines as entered (not as wrapped)
  int lineCount() const;      // as lines() counts them
  QString line(int index) const;
  // Drops every line from line count on, as though they had never been added: the newest
  // heading left opens the view again as it did when it came.
  void truncateLines(int count);

  // The indent of the continuation rows of a wrapped line, in pixels.
  qreal hangingIndent() const;
  // The width the first row of a line may take before the line wraps; 0 before the box has one.
  qreal firstRowWidth() const;

  // At a new scale the lines wrap anew: the box shows again what it showed of the newest step.
  void rescale() override;

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  Memo(QWidget* parent, const ChildrenFontAsDefault&);
  void append(const QString& text);
  void showLatest();
  QTextBlockFormat lineFormat() const;
  void formatDocument();

  BlankFitter* fitter_;
  QTextCursor heading_;          // the start of the newest heading; null when there is none
  QList<QTextCursor> headings_;  // every heading, the newest last, for truncateLines
  QTextCursor keptFirst_;        // the lines keepInView keeps in view; null when none
  QTextCursor keptLast_;
  bool emptyLine_ = false;     // the document's one empty block is a line (an added "")
  bool appending_ = false;     // our own edit under way
  bool caretWaiting_ = false;  // where showLatest() put it; the user has not moved it since
};

}  // namespace controls
