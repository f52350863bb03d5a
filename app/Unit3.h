#pragma once

#include "controls/form.h"
#include "controls/string_grid.h"
#include "controls/widgets.h"

// The enlarged copy of the working grid: wide, scrollable columns the user can read whole.
class TBigResult : public controls::Dialog {
  Q_OBJECT
 public:
  // source: the working grid copied on every activation.
  explicit TBigResult(const controls::StringGrid& source, QWidget* parent = nullptr);

  controls::Button* OKBtn;
  controls::StringGrid* StringGrid2;  // enlarged grid

  void FormActivate(QObject* Sender);

 private:
  const controls::StringGrid& source_;
};
