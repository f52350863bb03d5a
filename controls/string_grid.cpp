#include "controls/string_grid.h"

#include <QAbstractTableModel>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "controls/cut_text.h"
#include "controls/handler.h"

namespace controls {

namespace {

// "строка 2, столбец 3": a cell's place counted from 1, as a reader of the grid counts.
QString cellPlace(const QModelIndex& index) {
  return QStringLiteral("строка %1, столбец %2").arg(index.row() + 1).arg(index.column() + 1);
}

}  // namespace

// The cell texts by (column, row), apart from the dimensions the view shows: shrinking the grid
// hides texts without losing them.
class GridModel : public QAbstractTableModel {
 public:
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : rows_;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : cols_;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return text(index.column(), index.row());
    // A screen reader says where a cell stands, as the eye sees it.
    if (role == Qt::AccessibleDescriptionRole) return cellPlace(index);
    return {};
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!index.isValid() || role != Qt::EditRole) return false;
    setText(index.column(), index.row(), value.toString());
    return true;
  }

  // The headers are hidden; Qt's default numbers would be read out as column headers.
  QVariant headerData(int, Qt::Orientation, int) const override { return {}; }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable_) flags |= Qt::ItemIsEditable;
    return flags;
  }

  QString text(int col, int row) const {
    const auto found = texts_.find({col, row});
    return found == texts_.end() ? QString() : found->second;
  }

  void setText(int col, int row, const QString& text) {
    if (text.isEmpty())
      texts_.erase({col, row});
    else
      texts_[{col, row}] = text;
    if (col >= 0 && col < cols_ && row >= 0 && row < rows_) {
      const QModelIndex changed = index(row, col);
      emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
    }
  }

  int cols() const { return cols_; }
  int rows() const { return rows_; }

  void setCols(int count) {
    count = std::max(count, 0);
    if (count > cols_) {
      beginInsertColumns({}, cols_, count - 1);
      cols_ = count;
      endInsertColumns();
    } else if (count < cols_) {
      beginRemoveColumns({}, count, cols_ - 1);
      cols_ = count;
      endRemoveColumns();
    }
  }

  void setRows(int count) {
    count = std::max(count, 0);
    if (count > rows_) {
      beginInsertRows({}, rows_, count - 1);
      rows_ = count;
      endInsertRows();
    } else if (count < rows_) {
      beginRemoveRows({}, count, rows_ - 1);
      rows_ = count;
      endRemoveRows();
    }
  }

  bool editable() const { return editable_; }
  void setEditable(bool editable) { editable_ = editable; }

 private:
  std::map<std::pair<int, int>, QString> texts_;  // keyed by (column, row)
  int cols_ = 0;
  int rows_ = 0;
  bool editable_ = true;
};

namespace {

constexpr int kTextMargin = 2;

// Whether the text of a cell of that width is cut off at its right edge.
bool cellTextCut(const QFontMetrics& metrics, const QString& text, int cellWidth) {
  return isCut(metrics, text, cellWidth - 2 * kTextMargin);
}

// Draws each cell itself: the grid's selection rectangle (not Qt's item selection) decides the
// highlight, in the active colours even while the grid is disabled, so that the working grid
// shows the cells a step works on. Texts are cut off at the cell's edge, never elided; a cut
// text ends in a small mark, in the highlight colour (the highlighted text colour on a
// highlighted cell), so the reader knows there is more.
class GridDelegate : public QStyledItemDelegate {
 public:
  GridDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const GridRect rect = grid_->selectionRect();
    const int col = index.column();
    const int row = index.row();
    const bool highlighted =
        col >= rect.Left && col <= rect.Right && row >= rect.Top && row <= rect.Bottom;
    const QPalette& palette = option.palette;
    const auto colour = [&](QPalette::ColorRole role) {
      return palette.color(QPalette::Active, role);
    };
    painter->save();
    painter->setClipRect(option.rect);
    painter->fillRect(option.rect, colour(highlighted ? QPalette::Highlight : QPalette::Base));
    painter->setPen(colour(highlighted ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->drawText(option.rect.adjusted(kTextMargin, 0, -kTextMargin, 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    if (cellTextCut(QFontMetrics(option.font), text, option.rect.width())) {
      drawCutMark(*painter, option.rect,
                  colour(highlighted ? QPalette::HighlightedText : QPalette::Highlight),
                  colour(highlighted ? QPalette::Highlight : QPalette::Base));
    }
    if (option.state & QStyle::State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(option);
      focus.rect = option.rect.adjusted(1, 1, -1, -1);
      focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
      focus.backgroundColor = colour(highlighted ? QPalette::Highlight : QPalette::Base);
      const QWidget* widget = option.widget;
      QStyle* style = widget ? widget->style() : QApplication::style();
      style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
  }

  // A plain line edit that stays inside its cell.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setFont(option.font);
    // Named after the cell it edits: a screen reader has nothing else to go by.
    editor->setAccessibleName(cellPlace(index));
    return editor;
  }

  // The view installs the delegate's own key filter on a new editor just before this; the grid's
  // filter goes in front of it, so that every key typed passes the key hook first and Enter
  // commits at once.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    QStyledItemDelegate::setEditorData(editor, index);
    editor->installEventFilter(grid_);
  }

 private:
  StringGrid* grid_;
};

// A character a key can add to a cell: printable, or half of a character beyond 16 bits (neither
// half is printable on its own); not a control character such as those of Ctrl+V, Backspace or
// Enter.
bool isTypeable(QChar c) { return c.isPrint() || c.isSurrogate(); }

bool isTyped(const QKeyEvent* event) {
  const QString text = event->text();
  if (text.isEmpty()) return false;
  if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
  return std::all_of(text.begin(), text.end(), isTypeable);
}

}  // namespace

StringGrid::StringGrid(QWidget* parent) : Placed(parent), model_(std::make_unique<GridModel>()) {
  setModel(model_.get());
  setItemDelegate(new GridDelegate(this));

  // No fixed rows or columns: the headers are hidden and only give the cell sizes.
  horizontalHeader()->hide();
  verticalHeader()->hide();
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  // The cells keep their one-pixel line after them, but the lines are drawn here (paintEvent):
  // Qt's own land on fractions of a device pixel at a scale such as 1.5 and come out one or two
  // pixels wide by turns.
  setShowGrid(true);
  setGridStyle(Qt::NoPen);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Tab leaves the grid for the next control, as in a form; the arrows move between cells.
  setTabKeyNavigation(false);
  setDefaultColWidth(64);
  setDefaultRowHeight(24);
  setEditable(true);

  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { followSelection(); });
}

StringGrid::~StringGrid() {
  // The model goes before the view: nothing of the view may react to it any more.
  disconnect(selectionModel(), nullptr, this, nullptr);
  setModel(nullptr);
}

QString StringGrid::cell(int col, int row) const { return model_->text(col, row); }

void StringGrid::setCell(int col, int row, const QString& text) { model_->setText(col, row, text); }

int StringGrid::colCount() const { return model_->cols(); }

void StringGrid::setColCount(int count) {
  // The spin arrows that resize the grid take no focus, so the editor would stay open while its
  // cell goes away, and what was typed would be lost with it.
  commitEdit();
  // The selection rectangle stays as set; Qt's item selection follows the new dimensions.
  const QScopedValueRollback<bool> quiet(following_, false);
  model_->setCols(count);
  viewport()->update();
}

int StringGrid::rowCount() const { return model_->rows(); }

void StringGrid::setRowCount(int count) {
  commitEdit();
  const QScopedValueRollback<bool> quiet(following_, false);
  model_->setRows(count);
  viewport()->update();
}

// The grid line is drawn inside each section, so a section is one pixel more than the cell.
void StringGrid::setDefaultColWidth(int width) {
  defaultColWidth_ = width;
  horizontalHeader()->setDefaultSectionSize(scaledLength(width, scale()) + gridLineWidth());
}

void StringGrid::setDefaultRowHeight(int height) {
  defaultRowHeight_ = height;
  verticalHeader()->setDefaultSectionSize(scaledLength(height, scale()) + gridLineWidth());
}

void StringGrid::rescale() {
  Placed::rescale();
  setDefaultColWidth(defaultColWidth_);
  setDefaultRowHeight(defaultRowHeight_);
}

int StringGrid::defaultColWidth() const { return defaultColWidth_; }

int StringGrid::defaultRowHeight() const { return defaultRowHeight_; }

int StringGrid::gridLineWidth() const { return showGrid() ? 1 : 0; }

void StringGrid::setEditable(bool editable) {
  // An open cell editor keeps what was typed, and closes.
  if (!editable) commitEdit();
  model_->setEditable(editable);
  setEditTriggers(editable ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::DoubleClicked
                           : QAbstractItemView::NoEditTriggers);
}

bool StringGrid::editable() const { return model_->editable(); }

void StringGrid::commitEdit() {
  if (state() != QAbstractItemView::EditingState) return;
  if (QWidget* editor = cellEditor()) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

void StringGrid::setSelectionRect(const GridRect& rect) {
  selRect_ = rect;
  // Qt's item selection and current cell follow: the existing cells inside the rectangle, with
  // the current cell at its top left; nothing at all when no cell falls inside.
  const int left = std::max(rect.Left, 0);
  const int top = std::max(rect.Top, 0);
  const int right = std::min(rect.Right, colCount() - 1);
  const int bottom = std::min(rect.Bottom, rowCount() - 1);
  const QScopedValueRollback<bool> quiet(following_, false);
  // The view stays where it is: a disabled grid always shows its top-left part.
  const bool autoScrolling = hasAutoScroll();
  setAutoScroll(false);
  QItemSelectionModel* selection = selectionModel();
  if (left <= right && top <= bottom) {
    selection->setCurrentIndex(model_->index(top, left), QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(model_->index(top, left), model_->index(bottom, right)),
                      QItemSelectionModel::ClearAndSelect);
  } else {
    selection->clear();
  }
  setAutoScroll(autoScrolling);
  viewport()->update();
}

GridRect StringGrid::selectionRect() const { return selRect_; }

// The user's selection becomes the rectangle: its bounding box, or none when nothing is selected.
void StringGrid::followSelection() {
  if (!following_) return;
  GridRect rect;
  const QItemSelection selection = selectionModel()->selection();
  for (const QItemSelectionRange& range : selection) {
    if (!range.isValid()) continue;
    if (rect.Left < 0) {
      rect = {range.left(), range.top(), range.right(), range.bottom()};
    } else {
      rect.Left = std::min(rect.Left, range.left());
      rect.Top = std::min(rect.Top, range.top());
      rect.Right = std::max(rect.Right, range.right());
      rect.Bottom = std::max(rect.Bottom, range.bottom());
    }
  }
  selRect_ = rect;
  viewport()->update();
}

// The route of a typed character. Every one passes the key hook exactly once, through
// throughHook, and whatever the hook leaves goes into the cell:
// - a typed key while no editor is open goes through the hook in keyPressEvent, which then opens
//   the cell editor and hands the key on, marked (forwarding_) so that the editor does not pass it
//   through the hook again;
// - a key typed into the open editor goes through the hook in eventFilter, before the editor
//   sees it;
// - a block pasted onto the cells goes through the hook in pasteBlock, character by character,
//   as if typed.
// Keys that add no text of their own (arrows, Enter, Ctrl+V, Backspace) do not reach the hook.

// What the hook leaves of a typed text: each character is handed to it, which may replace it or
// drop it (QChar()). A character beyond 16 bits goes in unseen, as the hook takes one 16-bit
// character at a time. Throws what the hook throws.
QString StringGrid::throughHook(const QString& text) const {
  QString passed;
  for (QChar c : text) {
    if (!c.isSurrogate() && onKeyPress) onKeyPress(c);
    if (!c.isNull()) passed += c;
  }
  return passed;
}

// Returns false when the hook has swallowed the key (replaced it by no character) or failed.
bool StringGrid::passKeyHook(QKeyEvent* event, QString& text) {
  text = event->text();
  if (!onKeyPress || !isTyped(event)) return true;
  QString replaced;
  bool completed = false;
  runHandler([&] {
    replaced = throughHook(event->text());
    completed = true;
  });
  if (!completed || replaced.isEmpty()) return false;
  text = replaced;
  return true;
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  if (state() == QAbstractItemView::EditingState) {
    // A key that reaches the grid while its cell editor is open belongs in the editor, unless the
    // editor has had it already and passed it on (as it does with Enter).
    const bool fromEditor = event == editorKey_;
    editorKey_ = nullptr;
    QWidget* editor = cellEditor();
    if (!fromEditor && editor) {
      QKeyEvent forwarded(event->type(), event->key(), event->modifiers(), event->text(),
                          event->isAutoRepeat(), static_cast<ushort>(event->count()));
      QCoreApplication::sendEvent(editor, &forwarded);
      event->accept();
      return;
    }
    QTableView::keyPressEvent(event);
    return;
  }
  // The spreadsheet keys on the selected cells.
  if (event->matches(QKeySequence::Copy)) {
    copySelection();
    event->accept();
    return;
  }
  if (editable()) {
    if (event->matches(QKeySequence::Paste)) {
      pasteBlock();
      event->accept();
      return;
    }
    if (event->key() == Qt::Key_Delete && !(event->modifiers() & ~Qt::KeypadModifier)) {
      emptySelection();
      event->accept();
      return;
    }
    // Enter opens the cell editor (in the editor it commits and closes it); it is the grid's
    // own key, never a dialog's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      if (currentIndex().isValid()) edit(currentIndex());
      event->accept();
      return;
    }
    // A typed key opens the editor and is forwarded into it: it passes the hook here, before
    // the view hands it on, and not again in the editor.
    if (onKeyPress && isTyped(event) && currentIndex().isValid()) {
      QString text;
      if (!passKeyHook(event, text)) {
        event->accept();
        return;
      }
      QKeyEvent passed(event->type(), event->key(), event->modifiers(), text, event->isAutoRepeat(),
                       static_cast<ushort>(event->count()));
      passed.setTimestamp(event->timestamp());
      {
        const QScopedValueRollback<bool> passedHook(forwarding_, true);
        QTableView::keyPressEvent(&passed);
      }
      event->setAccepted(passed.isAccepted());
      return;
    }
  }
  QTableView::keyPressEvent(event);
}

GridRect StringGrid::selectedCells() const {
  GridRect cells{std::max(selRect_.Left, 0), std::max(selRect_.Top, 0),
                 std::min(selRect_.Right, colCount() - 1),
                 std::min(selRect_.Bottom, rowCount() - 1)};
  if (cells.Left <= cells.Right && cells.Top <= cells.Bottom) return cells;
  // A selection the shrinking grid left outside: the keys act on the cell that has the focus
  // frame, if any.
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return {};
  return {current.column(), current.row(), current.column(), current.row()};
}

// Tab between the cells of a row and a line end after every row but the last, as spreadsheets
// and text tables take it; a single cell copies as its bare text.
void StringGrid::copySelection() {
  const GridRect cells = selectedCells();
  if (cells.Left < 0) return;
  QStringList lines;
  for (int r = cells.Top; r <= cells.Bottom; ++r) {
    QStringList fields;
    for (int c = cells.Left; c <= cells.Right; ++c) fields << cell(c, r);
    lines << fields.join(QLatin1Char('\t'));
  }
  QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

// Tab-separated rows, as a spreadsheet or a text table copies them, fill the cells rightwards
// and downwards from the top-left selected cell, each text entered as if typed. The block is
// taken whole: texts beyond the grid's size are kept as every text outside the size is, and show
// when the grid grows. A short row leaves the cells beyond its end as they were.
void StringGrid::pasteBlock() {
  const GridRect cells = selectedCells();
  if (cells.Left < 0) return;
  QString clip = QGuiApplication::clipboard()->text();
  if (clip.isEmpty()) return;
  static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
  QStringList lines = clip.split(lineEnd);
  if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();  // the last row's line end

  GridRect block{cells.Left, cells.Top, cells.Left, cells.Top + static_cast<int>(lines.size()) - 1};
  // On a failing key hook the paste stops there; the cells filled so far keep their texts.
  runHandler([&] {
    for (qsizetype r = 0; r < lines.size(); ++r) {
      const QStringList fields = lines[r].split(QLatin1Char('\t'));
      for (qsizetype c = 0; c < fields.size(); ++c) {
        // Characters no key types (control characters) are dropped.
        QString typeable;
        for (QChar key : fields[c])
          if (isTypeable(key)) typeable += key;
        setCell(cells.Left + static_cast<int>(c), cells.Top + static_cast<int>(r),
                throughHook(typeable));
        block.Right = std::max(block.Right, cells.Left + static_cast<int>(c));
      }
    }
  });
  // The pasted cells become the selection, as far as the grid shows them.
  setSelectionRect({block.Left, block.Top, std::min(block.Right, colCount() - 1),
                    std::min(block.Bottom, rowCount() - 1)});
}

void StringGrid::emptySelection() {
  const GridRect cells = selectedCells();
  if (cells.Left < 0) return;
  for (int c = cells.Left; c <= cells.Right; ++c)
    for (int r = cells.Top; r <= cells.Bottom; ++r) setCell(c, r, QString());
}

void StringGrid::keyReleaseEvent(QKeyEvent* event) {
  // The press this release ends is over: a later press at the same address is another key.
  editorKey_ = nullptr;
  QTableView::keyReleaseEvent(event);
}

QWidget* StringGrid::cellEditor() const {
  // A closed editor is hidden at once and deleted later; the open one is the one not hidden.
  for (QLineEdit* editor : viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
    if (!editor->isHidden()) return editor;
  return nullptr;
}

// Over a cell whose text is cut, the whole text; also while the grid is disabled, since Qt
// still delivers the mouse's rest as a tooltip event to the disabled viewport.
bool StringGrid::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QTableView::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = indexAt(help->pos());
  const QString text = index.isValid() ? cell(index.column(), index.row()) : QString();
  const QRect box = visualRect(index);
  if (index.isValid() && cellTextCut(fontMetrics(), text, box.width())) {
    showWholeText(help->globalPos(), text, viewport(), box);
    event->accept();
  } else {
    QToolTip::hideText();
    event->ignore();
  }
  return true;
}

void StringGrid::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  drawGridLines();
}

// Every line as wide as every other, in whole device pixels, ending where the cell's line pixel
// ends: one pixel at scale 1, two at 1.5 and at 2.
void StringGrid::drawGridLines() {
  const qreal ratio = viewport()->devicePixelRatioF();
  const qreal width = std::ceil(ratio - 0.001) / ratio;  // in logical pixels
  const auto edge = [ratio](int logical) { return std::round(logical * ratio) / ratio; };
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QColor colour = QColor::fromRgba(
      static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
  // As far as there are cells, and no further than the viewport.
  const int right =
      std::min(viewport()->width(), horizontalHeader()->length() - horizontalHeader()->offset());
  const int bottom =
      std::min(viewport()->height(), verticalHeader()->length() - verticalHeader()->offset());
  if (right <= 0 || bottom <= 0) return;
  QPainter painter(viewport());
  for (int c = std::max(columnAt(0), 0); c < colCount(); ++c) {
    const int end = columnViewportPosition(c) + columnWidth(c);  // just after the line pixel
    if (end - 1 >= viewport()->width()) break;
    painter.fillRect(QRectF(edge(end) - width, 0, width, edge(bottom)), colour);
  }
  for (int r = std::max(rowAt(0), 0); r < rowCount(); ++r) {
    const int end = rowViewportPosition(r) + rowHeight(r);
    if (end - 1 >= viewport()->height()) break;
    painter.fillRect(QRectF(0, edge(end) - width, edge(right), width), colour);
  }
}

// The window reports the grid itself as focused only after this returns, and a screen reader
// then announces the table alone. The current cell follows as focused right after, so that the
// reader lands on it: after Tab into the grid as after Enter has closed the cell editor.
void StringGrid::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  // Without a current cell the arrows and the spreadsheet keys would have nothing to start
  // from; the focus frame marks it, the highlighted rectangle stays as it was.
  if (!currentIndex().isValid() && event->reason() != Qt::MouseFocusReason && rowCount() > 0 &&
      colCount() > 0)
    selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::NoUpdate);
  QMetaObject::invokeMethod(
      this, [this] { reportCurrentCell(); }, Qt::QueuedConnection);
}

void StringGrid::reportCurrentCell() {
  if (!hasFocus() || !QAccessible::isActive()) return;
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return;
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(this);
  QAccessibleTableInterface* table = grid ? grid->tableInterface() : nullptr;
  QAccessibleInterface* cell = table ? table->cellAt(current.row(), current.column()) : nullptr;
  if (!cell) return;
  QAccessibleEvent focused(this, QAccessible::Focus);
  focused.setChild(grid->indexOfChild(cell));
  QAccessible::updateAccessibility(&focused);
}

// A screen reader follows a cell's focus and selection events wherever they come from, and reads
// that cell as if the user had moved there. Qt's table view sends them on every change of the
// current cell and the selection, also when code changes them in a grid that does not have the
// keyboard (the working grid, step by step): only the grid with the focus sends them.
void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (hasFocus())
    QTableView::currentChanged(current, previous);
  else
    QAbstractItemView::currentChanged(current, previous);
}

void StringGrid::selectionChanged(const QItemSelection& selected,
                                  const QItemSelection& deselected) {
  if (hasFocus())
    QTableView::selectionChanged(selected, deselected);
  else
    QAbstractItemView::selectionChanged(selected, deselected);
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
  const bool isCellEditor = qobject_cast<QLineEdit*>(watched) &&
                            static_cast<QWidget*>(watched)->parentWidget() == viewport();
  // A key's release ends its press: a later key sent to the grid is not this one.
  if (event->type() == QEvent::KeyRelease && isCellEditor) editorKey_ = nullptr;
  // Keys typed into an open cell editor.
  if (event->type() == QEvent::KeyPress && isCellEditor) {
    auto* key = static_cast<QKeyEvent*>(event);
    auto* editor = static_cast<QWidget*>(watched);
    // Enter puts the text into the cell and closes the editor before the next event is handled.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      commitData(editor);
      closeEditor(editor, QAbstractItemDelegate::NoHint);
      return true;
    }
    // Remembered so that the grid knows this key when the editor passes it on.
    editorKey_ = key;
    if (forwarding_) return QTableView::eventFilter(watched, event);
    QString text;
    if (!passKeyHook(key, text)) return true;
    if (text != key->text()) {
      QKeyEvent replaced(key->type(), key->key(), key->modifiers(), text, key->isAutoRepeat(),
                         static_cast<ushort>(key->count()));
      const QScopedValueRollback<bool> passedHook(forwarding_, true);
      QCoreApplication::sendEvent(watched, &replaced);
      return true;
    }
  }
  return QTableView::eventFilter(watched, event);
}

}  // namespace controls
