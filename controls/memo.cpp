#include "controls/memo.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace controls {

namespace {

// Between the box's border and the text. The box is narrow (201 pixels with its scroll bar): the
// text keeps a little air on the left and none before the scroll bar, where the glyphs' own side
// bearings leave enough, so that lines made to fit the box do fit it.
constexpr qreal kLeftMargin = 2;
constexpr qreal kRightMargin = 0;
constexpr qreal kTopMargin = 2;

constexpr qreal kHangingIndent = 12;

// How much of its width a blank may give up so that a line need not wrap. A fifth goes unnoticed
// in running text, and it is enough for a framed line whose inner blanks were counted for a font
// with narrower blanks.
constexpr qreal kMostNarrowing = 0.2;

// The width a line takes when laid out in one row, as the box lays it out: its glyphs' bearings
// included, blanks at its end left out (they hang beyond the edge and never make a line wrap).
qreal oneRowWidth(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1e9);
  layout.endLayout();
  return line.naturalTextWidth();
}

}  // namespace

// Sets a line that would wrap by only a little with narrower blanks. It works on the laid-out view
// only: the text, the undo history and what is copied stay untouched.
class BlankFitter : public QSyntaxHighlighter {
 public:
  BlankFitter(QTextDocument* document, const Memo& memo)
      : QSyntaxHighlighter(document), memo_(memo) {}

 protected:
  void highlightBlock(const QString& text) override {
    const qreal width = memo_.firstRowWidth();
    if (width <= 0 || text.isEmpty()) return;
    const QFont font = document()->defaultFont();
    const qreal natural = oneRowWidth(text, font);
    if (natural <= width) return;
    qsizetype counted = text.size();
    while (counted > 0 && text[counted - 1] == QLatin1Char(' ')) --counted;
    const auto blanks = text.left(counted).count(QLatin1Char(' '));
    if (blanks == 0) return;
    // A hair more than the overflow, so that rounding in the layout cannot tip the line over.
    const qreal narrowing = (natural - width) / static_cast<qreal>(blanks) + 0.02;
    if (narrowing > kMostNarrowing * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')))
      return;
    // Spacing on the blanks alone, each of them: word spacing would narrow a run of blanks once.
    QTextCharFormat format;
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    format.setFontLetterSpacing(-narrowing);
    for (int i = 0; i < text.size();) {
      if (text[i] != QLatin1Char(' ')) {
        ++i;
        continue;
      }
      const int start = i;
      while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
      setFormat(start, i - start, format);
    }
  }

 private:
  const Memo& memo_;
};

// As an edit is: its document is laid out once in the default font while Qt creates it.
Memo::Memo(QWidget* parent) : Memo(parent, ChildrenFontAsDefault(parent)) {}

Memo::Memo(QWidget* parent, const ChildrenFontAsDefault&)
    : Placed(parent), fitter_(new BlankFitter(document(), *this)) {
  setAcceptRichText(false);
  setLineWrapMode(QTextEdit::WidgetWidth);
  // Breaks at blanks where it can and anywhere inside a run without blanks (long exact numbers).
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves on to the next control, as everywhere else in a form; the log needs no tabs.
  setTabChangesFocus(true);
  formatDocument();
  // An empty box shows no line; once the user has emptied it by hand, it has none either.
  connect(document(), &QTextDocument::contentsChanged, this, [this] {
    if (!appending_ && document()->isEmpty()) emptyLine_ = false;
  });
}

qreal Memo::hangingIndent() const { return kHangingIndent; }

QTextBlockFormat Memo::lineFormat() const {
  // The first row of a line starts at the margin, the rows it wraps into start further in.
  QTextBlockFormat format;
  format.setLeftMargin(kHangingIndent);
  format.setTextIndent(-kHangingIndent);
  return format;
}

qreal Memo::firstRowWidth() const {
  const qreal text = document()->textWidth();
  if (text <= 0) return 0;  // not laid out at a width yet
  return text - kLeftMargin - kRightMargin;
}

// The margins and the document's first line exist before anything is added, and again after
// every clear. They are not edits of the user's, so they stay out of the undo history.
void Memo::formatDocument() {
  document()->setUndoRedoEnabled(false);
  QTextFrameFormat margins = document()->rootFrame()->frameFormat();
  margins.setLeftMargin(kLeftMargin);
  margins.setRightMargin(kRightMargin);
  margins.setTopMargin(kTopMargin);
  margins.setBottomMargin(kTopMargin);
  document()->rootFrame()->setFrameFormat(margins);
  QTextCursor(document()).setBlockFormat(lineFormat());
  document()->setUndoRedoEnabled(true);
}

void Memo::append(const QString& text) {
  QTextCursor cursor(document());
  const QScopedValueRollback<bool> ours(appending_, true);
  cursor.beginEditBlock();
  cursor.movePosition(QTextCursor::End);
  for (const QString& line : text.split(QStringLiteral("\r\n"))) {
    // A document always has one block. While the box has no line yet that block is not a line,
    // and the first line goes into it; every further line opens a block of its own.
    if (!document()->isEmpty() || emptyLine_) cursor.insertBlock(lineFormat(), QTextCharFormat());
    cursor.insertText(line, QTextCharFormat());
    emptyLine_ = document()->isEmpty();
  }
  cursor.endEditBlock();
}

void Memo::addLine(const QString& text) {
  append(text);
  showLatest();
}

void Memo::addHeading(const QString& text) {
  append(text);
  heading_ = QTextCursor(document()->lastBlock());
  headings_ << heading_;
  keptFirst_ = keptLast_ = QTextCursor();
  showLatest();
}

void Memo::keepInView(int count) {
  if (count <= 0 || count > lineCount()) return;
  keptLast_ = QTextCursor(document()->lastBlock());
  keptFirst_ = QTextCursor(document()->findBlockByNumber(document()->blockCount() - count));
  showLatest();
}

void Memo::showLatest() {
  QScrollBar* bar = verticalScrollBar();
  caretWaiting_ = !heading_.isNull();
  if (heading_.isNull()) {
    // The caret follows the new text, and the box scrolls to the end as lines come in.
    moveCursor(QTextCursor::End);
    bar->setValue(bar->maximum());
    return;
  }
  const QTextBlock heading = heading_.block();
  setTextCursor(QTextCursor(heading));
  QAbstractTextDocumentLayout* layout = document()->documentLayout();
  // Asking for the last block lays the document out to its end, and the scroll range with it.
  const qreal end = layout->blockBoundingRect(document()->lastBlock()).bottom();
  const qreal top = layout->blockBoundingRect(heading).top();
  const int height = viewport()->height();
  if (end - top <= height) {
    bar->setValue(bar->maximum());
    return;
  }
  int value = static_cast<int>(std::floor(top));
  if (!keptLast_.isNull()) {
    // As much of the step from its heading as leaves the kept lines whole in view (a row cut at
    // the bottom is not drawn at all), and where they are taller than the box, their start.
    const qreal keptTop = layout->blockBoundingRect(keptFirst_.block()).top();
    const qreal keptBottom = layout->blockBoundingRect(keptLast_.block()).bottom();
    value = std::max(value, static_cast<int>(std::ceil(keptBottom - height)));
    value = std::min(value, static_cast<int>(std::floor(keptTop)));
  }
  bar->setValue(value);
}

void Memo::rescale() {
  QScrollBar* bar = verticalScrollBar();
  const bool atEnd = bar->value() == bar->maximum();
  Placed::rescale();
  // Where the user has moved the caret, the view stays the user's.
  if (caretWaiting_)
    showLatest();
  else if (atEnd)
    bar->setValue(bar->maximum());
}

void Memo::clearLines() {
  {
    const QScopedValueRollback<bool> ours(appending_, true);
    clear();
    formatDocument();
  }
  heading_ = QTextCursor();
  headings_.clear();
  keptFirst_ = keptLast_ = QTextCursor();
  emptyLine_ = false;
}

int Memo::lineCount() const {
  return document()->isEmpty() && !emptyLine_ ? 0 : document()->blockCount();
}

QString Memo::line(int index) const { return document()->findBlockByNumber(index).text(); }

void Memo::truncateLines(int count) {
  if (count >= lineCount()) return;
  if (count <= 0) {
    clearLines();
    return;
  }
  while (!headings_.isEmpty() && headings_.last().blockNumber() >= count) headings_.removeLast();
  heading_ = headings_.isEmpty() ? QTextCursor() : headings_.last();
  if (!keptLast_.isNull() && keptLast_.blockNumber() >= count)
    keptFirst_ = keptLast_ = QTextCursor();
  {
    const QScopedValueRollback<bool> ours(appending_, true);
    QTextCursor cursor(document()->findBlockByNumber(count - 1));
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // What is left has a line, so its one block is a line even when it is empty.
    emptyLine_ = document()->isEmpty();
  }
  showLatest();
}

QStringList Memo::lines() const {
  QStringList result;
  if (document()->isEmpty() && !emptyLine_) return result;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
    result << block.text();
  return result;
}

void Memo::keyPressEvent(QKeyEvent* event) {
  const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                     !(event->modifiers() & ~Qt::KeypadModifier);
  if (enter && caretWaiting_ && !heading_.isNull() && !textCursor().hasSelection() &&
      textCursor().position() == heading_.position()) {
    event->accept();
    return;
  }
  // Modifiers alone (Shift before a capital) leave the caret where it waits.
  if (event->key() != Qt::Key_Shift && event->key() != Qt::Key_Control &&
      event->key() != Qt::Key_Alt && event->key() != Qt::Key_Meta)
    caretWaiting_ = false;
  QTextEdit::keyPressEvent(event);
}

void Memo::mousePressEvent(QMouseEvent* event) {
  caretWaiting_ = false;
  QTextEdit::mousePressEvent(event);
}

// A row the bottom of the box would cut through its middle is not drawn: half a row of digits
// reads wrong (a comma cut in half reads as a point). The view ends on the last whole row, and
// scrolling brings the next one in whole.
void Memo::paintEvent(QPaintEvent* event) {
  QTextEdit::paintEvent(event);
  const int scroll = verticalScrollBar()->value();
  const qreal bottom = scroll + viewport()->height();
  QAbstractTextDocumentLayout* layout = document()->documentLayout();
  const int at = layout->hitTest(QPointF(kLeftMargin + kHangingIndent, bottom - 1), Qt::FuzzyHit);
  if (at < 0) return;
  const QTextBlock block = document()->findBlock(at);
  const QTextLayout* rows = block.layout();
  if (!block.isValid() || !rows) return;
  const QTextLine row = rows->lineForTextPosition(at - block.position());
  if (!row.isValid()) return;
  const qreal top = layout->blockBoundingRect(block).top() + row.y();
  if (top + row.height() <= bottom || top < scroll) return;
  QPainter painter(viewport());
  painter.fillRect(QRectF(0, top - scroll, viewport()->width(), bottom - top),
                   palette().color(QPalette::Base));
}

void Memo::changeEvent(QEvent* event) {
  QTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitter_->rehighlight();
}

void Memo::resizeEvent(QResizeEvent* event) {
  const qreal before = document()->textWidth();
  QTextEdit::resizeEvent(event);
  // Which lines need narrower blanks depends on the width they are laid out at.
  if (document()->textWidth() != before) fitter_->rehighlight();
}

// Plain text only, the lines exactly as they stand: a spreadsheet or a word processor would
// otherwise take the layout's indents along.
QMimeData* Memo::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'));
  return data;
}

// Pasted and dropped text arrives as plain text, and the lines it brings take the format of the
// line it lands in, hanging indent included.
void Memo::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText()) return;
  QTextCursor cursor = textCursor();
  cursor.insertText(source->text());
  setTextCursor(cursor);
  ensureCursorVisible();
}

}  // namespace controls
