#pragma once

#include <QChar>
#include <QString>
#include <QTableView>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "controls/scale.h"

namespace controls {

// A rectangle of cells, columns Left..Right and rows Top..Bottom. Bounds beyond the grid match
// no cell; (-1, -1, -1, -1) is no selection.
struct GridRect {
  int Left = -1;
  int Top = -1;
  int Right = -1;
  int Bottom = -1;
  friend bool operator==(const GridRect&, const GridRect&) = default;
};

class GridModel;

// A grid of text cells without fixed rows or columns. Texts are kept by (column, row)
// independently of the current size: a cell outside the size keeps its text and shows it again
// when the grid grows back; a cell never written reads empty. The selection rectangle is drawn
// highlighted also while the grid is disabled. Texts wider than their column are cut off, with a
// mark at the cut and the whole text in a tooltip, also while the grid is disabled.
class StringGrid : public Placed<QTableView> {
  Q_OBJECT
 public:
  explicit StringGrid(QWidget* parent);
  ~StringGrid() override;

  QString cell(int col, int row) const;
  void setCell(int col, int row, const QString& text);

  int colCount() const;
  void setColCount(int count);
  int rowCount() const;
  void setRowCount(int count);

  // The cell sizes without the grid line (each cell is followed by a one-pixel line), in designed
  // pixels: the cells take the window's scale.
  void setDefaultColWidth(int width);
  void setDefaultRowHeight(int height);
  int defaultColWidth() const;
  int defaultRowHeight() const;
  void rescale() override;
  void setEditable(bool editable);
  bool editable() const;

  // Puts the text of an open cell editor into its cell, as Enter would, and closes the editor.
  // Resizing the grid does this first; so must whatever reads the texts for good.
  void commitEdit();

  // For an editable grid this follows the cells the user selects.
  void setSelectionRect(const GridRect& rect);
  GridRect selectionRect() const;

  // Sees every character typed into a cell, the key that opens the cell editor as well as those
  // typed in it, and may replace it; a key replaced by QChar() is dropped. Text pasted into an
  // open cell editor does not pass through it; a block pasted onto the cells (Ctrl+V while no
  // editor is open) is entered as if typed, character by character.
  std::function<void(QChar& key)> onKeyPress;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

 private:
  int gridLineWidth() const;
  void followSelection();
  void reportCurrentCell();
  void drawGridLines();
  QString throughHook(const QString& text) const;
  bool passKeyHook(QKeyEvent* event, QString& text);
  QWidget* cellEditor() const;  // the open cell editor, if any
  // The cells the spreadsheet keys act on: the selection rectangle within the grid, else the
  // current cell; Left < 0 if none.
  GridRect selectedCells() const;
  void copySelection();
  void pasteBlock();
  void emptySelection();

  std::unique_ptr<GridModel> model_;
  GridRect selRect_;
  bool following_ = true;    // the user's selection sets selRect_; off while code changes it
  bool forwarding_ = false;  // a key on its way into the cell editor has passed the hook
  // The key press the cell editor is handling (compared by identity only): if the editor passes
  // it on, it reaches the grid, which must not send it back.
  const QKeyEvent* editorKey_ = nullptr;
  int defaultColWidth_ = 0;
  int defaultRowHeight_ = 0;
};

}  // namespace controls
