#pragma once

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <optional>

#include "controls/form.h"
#include "controls/widgets.h"
#include "lesson/variant.h"

class TForm1;

// «Новая система»: the number of a variant and what its system must show. The number of variables
// is the main window's, named in the dialog, not chosen here.
class VariantDialog : public controls::Dialog {
  Q_OBJECT
 public:
  explicit VariantDialog(QWidget* parent = nullptr);

  QLabel* NumberLabel;
  QSpinBox* NumberEdit;  // the variant number
  QGroupBox* AnswersBox;
  QRadioButton* WholeButton;
  QRadioButton* FractionsButton;
  QGroupBox* ExchangeBox;
  QRadioButton* ExchangeButton;
  QRadioButton* NoExchangeButton;
  QLabel* SizeLabel;  // the number of variables, from the main window
  controls::Button* OKBtn;
  controls::Button* CancelBtn;

  // Opens modally for n variables, with the keyboard in the number and the last choices kept;
  // the choice on OK, nothing on Cancel, Escape or the close box.
  std::optional<lesson::VariantChoice> ask(int n);
};

// Adds «Новая система…» (Ctrl+N) to the input group's popup: the dialog, then the variant's
// system typed into the input grid, n rows of n + 1 cells. The window greys the item while the
// input is locked, from Start to Cancel.
QAction* addNewSystemItem(TForm1& form);
