// Clearing the column below the pivot: the coefficients, the announcement and the row operations.

#include "app/Unit1.h"
#include "numbers/decimal.h"
#include "numbers/fraction.h"

using numbers::Extended;

void TForm1::CoefficientStep() {
  State = 4;
  for (std::string& slot : Coef) slot.clear();
  const int n = VarCount();
  for (int i = CurRow + 1; i < n; ++i) {
    const std::string a = Cell(CurCol, i);
    const std::string p = Cell(CurCol, CurRow);
    if (Approximate()) {
      const Extended negated = -numbers::ReadDecimal(a);
      numbers::StoreDouble(numbers::RoundValue, numbers::Div(negated, numbers::ReadDecimal(p)));
      numbers::RoundToStr(numbers::RoundValue, numbers::RoundText, Digits);
      Coef[i] = numbers::RoundText;
    } else {
      numbers::Integer num, den;
      numbers::DivFraction(a, p, num, den);
      // Only the numerator is negated: under a negative pivot the text keeps its negative
      // denominator, as in "3/-4".
      Coef[i] = numbers::FractionToStr(-num, den);
    }
  }
  controls::Label* labels[] = {Label7, Label8, Label9};
  for (int k = 1; k <= 3; ++k) {
    if (!Coef[k].empty() && Coef[k] != "0") {
      labels[k - 1]->setCaption(QString::fromStdString(Coef[k]));
      labels[k - 1]->setVisible(true);
    }
  }
  StepHeader();
  Log("Находим коэффициенты, чтобы получить нули в " + std::to_string(CurCol + 1) + "-м столбце:");
  for (std::size_t s = 0; s < Coef.size(); ++s) {
    if (!Coef[s].empty() && Coef[s] != "0") Log("k[" + std::to_string(s + 1) + "] = " + Coef[s]);
  }
}

void TForm1::AnnouncementStep() {
  State = 5;
  Select({1, 1, 1, 1});
  Select({0, CurRow, VarCount(), CurRow});
  StepHeader();
  Log("Умножаем строку с главным элементом на коэффициент и прибавляем эту строку к остальным "
      "строкам.");
  ChainNext();
}

void TForm1::RowOperationStep() {
  State = 6;
  Label7->setVisible(false);
  Label8->setVisible(false);
  Label9->setVisible(false);
  Select({1, 1, 1, 1});
  Select({-1, -1, -1, -1});
  const int n = VarCount();
  for (int j = CurCol + 1; j < n; ++j) {
    for (int i = 0; i <= n; ++i) {
      if (Approximate()) {
        const Extended pivotRowValue = numbers::ReadDecimal(Cell(i, CurCol));
        const Extended product = numbers::Mul(pivotRowValue, numbers::ReadDecimal(Coef[j]));
        const Extended sum = numbers::Add(numbers::ReadDecimal(Cell(i, j)), product);
        numbers::StoreDouble(numbers::RoundValue, sum);
        numbers::RoundToStr(numbers::RoundValue, numbers::RoundText, Digits);
        SetCell(i, j, numbers::RoundText);
      } else {
        numbers::Integer num, den;
        numbers::MulFraction(Coef[j], Cell(i, CurCol), num, den);
        const std::string product = numbers::FractionToStr(num, den);
        numbers::AddFraction(product, Cell(i, j), num, den);
        SetCell(i, j, numbers::FractionToStr(num, den));
      }
    }
  }
  ChainNext();
}
