#include "app/Unit3.h"

#include "app/window_color.h"
#include "controls/fonts.h"

TBigResult::TBigResult(const controls::StringGrid& source, QWidget* parent)
    : controls::Dialog(parent), source_(source) {
  setCaption(QStringLiteral("Текущий результат действий"));
  setClientSize(593, 169);
  // On a projector it scales with the main window, and grows to show the rows and columns a
  // large system has: the grid takes the room, OK stays at the bottom in the middle.
  setScaleFollowsOwner(true);
  setResizable(true);
  setColor(kWindowGreen);
  setFormFont(controls::uiFont(11));

  OKBtn = new controls::Button(QStringLiteral("OK"), this);
  OKBtn->setGeometry(259, 140, 75, 25);
  OKBtn->setFont(controls::uiFont(13));
  OKBtn->setDefault(true);
  OKBtn->setAnchors(Qt::BottomEdge);
  OKBtn->onClick = [this] { accept(); };

  StringGrid2 = new controls::StringGrid(this);
  StringGrid2->setGeometry(8, 8, 577, 121);
  StringGrid2->setColCount(4);
  StringGrid2->setRowCount(4);
  StringGrid2->setDefaultColWidth(150);
  StringGrid2->setDefaultRowHeight(18);
  StringGrid2->setEditable(true);
  StringGrid2->setAnchors(Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  // The grid is all the dialog shows: it goes by the dialog's caption.
  StringGrid2->setAccessibleName(windowTitle());

  setTabOrder(OKBtn, StringGrid2);
  OKBtn->setFocus();
  onActivate = [this] { FormActivate(this); };
}

void TBigResult::FormActivate(QObject*) {
  StringGrid2->setRowCount(source_.rowCount());
  StringGrid2->setColCount(source_.colCount());
  for (int c = 0; c < source_.colCount(); ++c)
    for (int r = 0; r < source_.rowCount(); ++r) StringGrid2->setCell(c, r, source_.cell(c, r));
  // The dialog opens with the focus on OK, so Enter closes it.
  OKBtn->setFocus();
}
