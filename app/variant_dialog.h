#pragma once

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <optional>

#include "controls/form.h"
#include "controls/widgets.h"
#include "lesson/class_set.h"
#include "lesson/variant.h"

class TForm1;

// «Комплект вариантов»: the first and the last number of a class set, whose n, answers and
// exchange are the variant dialog's. «Сохранить…» takes them once the lesson accepts the set
// (lesson::CheckClassSet, its message in the error box otherwise).
class ClassSetDialog : public controls::Dialog {
  Q_OBJECT
 public:
  explicit ClassSetDialog(QWidget* parent = nullptr);

  QLabel* FromLabel;
  QSpinBox* FromEdit;  // the first variant of the set
  QLabel* ToLabel;
  QSpinBox* ToEdit;  // the last one
  QLabel* ChoiceLabel;
  controls::Button* SaveBtn;
  controls::Button* CancelBtn;

  // Opens modally for a set of choice's kind, with the keyboard in the first number and the last
  // range kept; the set on «Сохранить…», nothing on Cancel, Escape or the close box.
  std::optional<lesson::ClassSet> ask(const lesson::VariantChoice& choice);

 private:
  lesson::ClassSet set_;
};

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
  // «Комплект вариантов…»: the dialog's choices as a class set on paper, through ClassSetDialog
  // and a save dialog, instead of one variant into the grid.
  controls::Button* ClassSetBtn;
  controls::Button* OKBtn;
  controls::Button* CancelBtn;

  // Opens modally for n variables, with the keyboard in the number and the last choices kept;
  // the choice on OK, nothing on Cancel, Escape or the close box, and nothing once a class set
  // is saved, which closes the dialog too.
  std::optional<lesson::VariantChoice> ask(int n);
  // What a screen reader is told of the class set the dialog saved as it closed; empty when it
  // saved none. Read once.
  QString takeClassSetNews();

 private:
  lesson::VariantChoice choice(int n) const;
  void saveClassSet();

  int n_ = 0;
  QString classSetNews_;
};

// Adds «Новая система…» (Ctrl+N) to the input group's popup: the dialog, then the variant's
// system typed into the input grid, n rows of n + 1 cells, or a class set saved to a file. The
// window greys the item while the input is locked, from Start to Cancel.
QAction* addNewSystemItem(TForm1& form);
