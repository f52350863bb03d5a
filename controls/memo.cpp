#include "controls/memo.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace controls {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Breaks at blanks where it can and anywhere inside a run without blanks (long exact numbers).
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves on to the next control, as everywhere else in a form; the log needs no tabs.
  setTabChangesFocus(true);
  // An empty box shows no line; once the user has emptied it by hand, it has none either.
  connect(document(), &QTextDocument::contentsChanged, this, [this] {
    if (!appending_ && document()->isEmpty()) emptyLine_ = false;
  });
}

void Memo::addLine(const QString& text) {
  QTextCursor cursor(document());
  {
    const QScopedValueRollback<bool> ours(appending_, true);
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
      // A document always has one block. While the box has no line yet that block is not a line,
      // and the first line goes into it; every further line opens a block of its own.
      if (!document()->isEmpty() || emptyLine_) cursor.insertBlock();
      cursor.insertText(line);
      emptyLine_ = document()->isEmpty();
    }
    cursor.endEditBlock();
  }
  // The caret follows the new text, and the box scrolls to the end as lines come in.
  setTextCursor(cursor);
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void Memo::clearLines() {
  const QScopedValueRollback<bool> ours(appending_, true);
  clear();
  emptyLine_ = false;
}

QStringList Memo::lines() const {
  QStringList result;
  if (document()->isEmpty() && !emptyLine_) return result;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
    result << block.text();
  return result;
}

}  // namespace controls
