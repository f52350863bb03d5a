// The window on a projector: «Масштаб» in the result group's popup, with Ctrl+Plus (also Ctrl+=),
// Ctrl+Minus and Ctrl+0, scales the whole window by steps from 100 % up to what fits the screen.
// The control layer places every control at the scale; the window only picks the step, greys the
// items that have nowhere to go and tells a screen reader the new scale.

#include <QKeySequence>

#include "app/Unit1.h"
#include "controls/announcement.h"

void TForm1::createScaleMenu() {
  ScaleMenu = new controls::PopupMenu(GroupBox2);
  ScaleMenu->setTitle(QStringLiteral("Масштаб"));
  ScaleMenu->setAccessibleName(ScaleMenu->title());
  // Ctrl+Plus takes Shift on most keyboards; browsers take Ctrl+= for it as well.
  LargerItem = ScaleMenu->addItem(
      QStringLiteral("Крупнее"), [this] { setScale(nextScale(+1)); },
      QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Plus),
                          QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  SmallerItem = ScaleMenu->addItem(
      QStringLiteral("Мельче"), [this] { setScale(nextScale(-1)); },
      QKeySequence(Qt::CTRL | Qt::Key_Minus));
  NormalSizeItem = ScaleMenu->addItem(
      QStringLiteral("Обычный размер"), [this] { setScale(controls::kScaleSteps[0]); },
      QKeySequence(Qt::CTRL | Qt::Key_0));
  PopupMenu1->addMenu(ScaleMenu);
  // Where the window can grow depends on where it stands: asked again each time the menu opens.
  connect(ScaleMenu, &QMenu::aboutToShow, this, [this] { showScaleState(); });
  connect(this, &controls::Form::scaleChanged, this, [this](int percent) {
    placeCounts();
    showScaleState();
    controls::announce(QStringLiteral("Масштаб %1 %").arg(percent), *this);
  });
  showScaleState();
}

void TForm1::showScaleState() {
  LargerItem->setEnabled(nextScale(+1) != scalePercent());
  SmallerItem->setEnabled(nextScale(-1) != scalePercent());
  NormalSizeItem->setEnabled(scalePercent() != controls::kScaleSteps[0]);
}
