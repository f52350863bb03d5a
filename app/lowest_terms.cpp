// «Дроби в несократимом виде»: a checkable item of the input group's popup (Ctrl+L). Checked,
// exact mode keeps every fraction in lowest terms with the sign in the numerator, and the input
// group says so under the mode; approximate mode ignores it. Unchecked, the window is as it
// always was.

#include <QKeySequence>

#include "app/Unit1.h"
#include "controls/announcement.h"

void TForm1::createLowestTerms() {
  LowestTermsLabel = new controls::Label(QStringLiteral("Дроби в несократимом виде"), GroupBox1);
  LowestTermsLabel->move(256, 103);
  LowestTermsLabel->setFixedHeight(16);
  LowestTermsLabel->setAccessibleDescription(QStringLiteral("в точных вычислениях"));
  LowestTermsLabel->hide();

  LowestTermsItem = PopupMenu2->addItem(
      QStringLiteral("Дроби в несократимом виде"), [this] { LowestTermsClick(LowestTermsItem); },
      QKeySequence(Qt::CTRL | Qt::Key_L));
  LowestTermsItem->setCheckable(true);
}

void TForm1::LowestTermsClick(QObject*) {
  const bool on = LowestTermsItem->isChecked();
  lesson_.setLowestTerms(on);
  LowestTermsLabel->setVisible(on);
  controls::announce(QString::fromStdString(lesson_.view().news.front()), *this);
}
