// «Исследовать любую систему»: a checkable item of the input group's popup (Ctrl+I). Checked, the
// system has m equations (1..10) beside its n unknowns (2..10): a second count joins the first in
// the input group, the input grid and the working grid take m rows, a file of m equations opens,
// and the solution goes on past a column without a pivot to the ranks and the general solution.
// Unchecked, the window is as it always was.

#include <QKeySequence>

#include "app/Unit1.h"
#include "controls/announcement.h"
#include "solver/limits.h"

void TForm1::createAnySystem() {
  EquationsLabel = new controls::Label(QStringLiteral("Уравнений"), GroupBox1);
  EquationsLabel->move(256, 36);
  EquationsLabel->setFixedHeight(16);
  EquationsEdit = new controls::Edit(QStringLiteral("4"), GroupBox1);
  EquationsEdit->setGeometry(326, 32, 25, 24);
  EquationsUpDown = new controls::UpDown(GroupBox1);
  EquationsUpDown->setGeometry(350, 32, 17, 25);
  EquationsUpDown->setRange(solver::kMinRows, solver::kMaxRows);
  EquationsUpDown->setPosition(4);
  EquationsUpDown->onClick = [this](controls::UpDown::Arrow arrow) {
    EquationsUpDownClick(EquationsUpDown, arrow);
  };
  EquationsUpDown->setField(EquationsEdit);
  // Shortened on the screen to fit beside the other count; a screen reader gets the whole name.
  EquationsEdit->setAccessibleName(QStringLiteral("Число уравнений"));
  EquationsUpDown->setAccessibleName(QStringLiteral("Число уравнений"));
  for (QWidget* w : {static_cast<QWidget*>(EquationsLabel), static_cast<QWidget*>(EquationsEdit),
                     static_cast<QWidget*>(EquationsUpDown)})
    w->hide();

  AnySystemItem = PopupMenu2->addItem(
      QStringLiteral("Исследовать любую систему"), [this] { AnySystemClick(AnySystemItem); },
      QKeySequence(Qt::CTRL | Qt::Key_I));
  AnySystemItem->setCheckable(true);
}

void TForm1::AnySystemClick(QObject*) {
  const bool on = AnySystemItem->isChecked();
  // A text still in an open cell editor was typed: it belongs to the rows that stay.
  StringGrid1->commitEdit();
  lesson_.setAnySystem(on);
  const int n = UpDown1->position();
  // Off, the count stands at its designed place. On, the two counts share its row, each caption
  // shortened and followed by its edit and spin, as wide as the captions are drawn.
  Label1->setCaption(on ? QStringLiteral("Неизвестных") : QStringLiteral("Число переменных"));
  placeCounts();
  EquationsLabel->setVisible(on);
  EquationsEdit->setVisible(on);
  EquationsUpDown->setVisible(on);
  // The equations start as many as the unknowns: the square system stays as it was typed.
  const lesson::View view = lesson_.view();
  setCounts(n, n);
  controls::announce(QString::fromStdString(view.news.front()), *this);
}

// In designed pixels, from the captions' widths at the window's scale.
void TForm1::placeCounts() {
  const bool on = AnySystemItem->isChecked();
  int x = 256;
  if (on) {
    x += EquationsLabel->designedWidth() + 4;
    EquationsEdit->move(x, 32);
    EquationsUpDown->move(x + 24, 32);
    x += 41 + 8;
  }
  Label1->move(x, 36);
  const int edit = on ? x + Label1->designedWidth() + 4 : 384;
  Edit1->move(edit, 32);
  UpDown1->move(edit + 24, 32);
}

void TForm1::EquationsUpDownClick(QObject*, controls::UpDown::Arrow) {
  setCounts(EquationsUpDown->position(), UpDown1->position());
}

int TForm1::equations() const {
  return AnySystemItem->isChecked() ? EquationsUpDown->position() : UpDown1->position();
}

void TForm1::setCounts(int m, int n) {
  EquationsUpDown->setPosition(m);
  EquationsEdit->setText(QString::number(m));
  UpDown1->setPosition(n);
  UpDown1Click(UpDown1, controls::UpDown::Arrow::Up);
  if (AnySystemItem->isChecked()) lesson_.setEquations(m);
}

std::vector<std::vector<std::string>> TForm1::typedSystem() const {
  const int m = equations();
  const int n = UpDown1->position();
  std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(m));
  for (int r = 0; r < m; ++r)
    for (int c = 0; c <= n; ++c)
      rows[static_cast<std::size_t>(r)].push_back(StringGrid1->cell(c, r).toStdString());
  return rows;
}

void TForm1::showTypedSystem() {
  const lesson::SystemRows rows = lesson_.view().typed;
  const int m = static_cast<int>(rows.size());
  const int n = static_cast<int>(rows.front().size()) - 1;
  // A text left in an open cell editor would otherwise land on the new cell when it closes.
  StringGrid1->commitEdit();
  setCounts(m, n);
  for (int r = 0; r < m; ++r)
    for (int c = 0; c <= n; ++c)
      StringGrid1->setCell(
          c, r,
          QString::fromStdString(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
}
