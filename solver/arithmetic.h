#pragma once

// What a step computes, in the arithmetic of either mode. Operands and results are cell texts:
// decimal text in approximate mode, fraction text in exact mode. A step asks the board for the
// mode when it computes and takes the arithmetic of that mode, so the steps themselves read the
// same in both modes. Usable outside a step too: whoever needs the program's own answer for a
// cell (the self-check, a test) calls the same functions with the same texts.
//
// Each implementation states the order in which it converts a computation's texts, which is not
// always the order of the parameters: when two texts of one computation are unreadable, the
// message names the one converted first. Every result is the text a cell, a coefficient slot or a
// value of the solution will show.

#include <cstdint>
#include <string>

#include "numbers/extended.h"
#include "solver/mode.h"

namespace solver {

// A value of back substitution while its row is worked: its text and, in approximate mode, the
// double that the last rounding left with it (0 in exact mode, and before any rounding).
struct RunningValue {
  std::string text;
  double value = 0;
};

class Arithmetic {
 public:
  virtual ~Arithmetic() = default;

  // The cell text of what the user typed into the input grid.
  virtual std::string Entered(const std::string& typed) const = 0;

  // Fails, with the mode's conversion message, on a text that is not a number of the mode: a
  // term of an equation line is shown only of a number.
  virtual void Check(const std::string& text) const = 0;

  // The magnitude the pivot search compares.
  virtual numbers::Extended Magnitude(const std::string& text) const = 0;
  // Whether the candidate's magnitude is strictly larger than the current pivot's, so that of
  // equal magnitudes the upper row stays the pivot. current is converted first: the pivot
  // search passes the upper cell as current.
  bool Exceeds(const std::string& candidate, const std::string& current) const {
    const numbers::Extended below = Magnitude(current);
    return below < Magnitude(candidate);
  }

  // Whether the pivot row is divided by its pivot before the elimination.
  virtual bool DividesPivotRow(const std::string& pivot) const = 0;
  // dividend ÷ divisor, dividend converted first: a cell of the pivot row divided by the pivot.
  virtual std::string Quotient(const std::string& dividend, const std::string& divisor,
                               std::uint8_t digits) const = 0;

  // The elimination coefficient of a row, −entry ÷ pivot; entry converted first.
  virtual std::string Coefficient(const std::string& entry, const std::string& pivot,
                                  std::uint8_t digits) const = 0;
  // A row operation's new cell: cell + coefficient × pivotRowCell.
  virtual std::string AddMultiple(const std::string& cell, const std::string& coefficient,
                                  const std::string& pivotRowCell, std::uint8_t digits) const = 0;

  // A term of back substitution: running − cell × value, where value is the variable of the
  // cell's column.
  virtual RunningValue SubtractProduct(const RunningValue& running, const std::string& cell,
                                       const std::string& value, std::uint8_t digits) const = 0;
  // The variable of a row: running, as the last SubtractProduct left it, ÷ diagonal.
  virtual std::string Solution(const RunningValue& running, const std::string& diagonal,
                               std::uint8_t digits) const = 0;

 protected:
  Arithmetic() = default;
  Arithmetic(const Arithmetic&) = default;
  Arithmetic& operator=(const Arithmetic&) = default;
};

// Approximate mode. Texts are read as decimal text into 80-bit extended values, and each
// computation runs in extended precision from its operands' texts to the one result it stores,
// which is rounded once, at digits decimals: stored into a double, then written by RoundToStr.
// No intermediate product is rounded. The typed text is the cell text as it stands (it is read
// only when a step needs it), and the pivot row is divided unless its pivot's text is "1" (a
// typed "1,0" is divided all the same).
//   Order of conversion: Coefficient reads entry, then pivot; AddMultiple pivotRowCell, then
//   coefficient, then cell; SubtractProduct cell, then value, then running's text; Quotient
//   dividend, then divisor.
//   Solution divides running's double, the value of its text rounded to a double, not the text
//   read anew into extended: only the diagonal is read.
class ApproximateArithmetic final : public Arithmetic {
 public:
  std::string Entered(const std::string& typed) const override;
  void Check(const std::string& text) const override;
  numbers::Extended Magnitude(const std::string& text) const override;
  bool DividesPivotRow(const std::string& pivot) const override;
  std::string Quotient(const std::string& dividend, const std::string& divisor,
                       std::uint8_t digits) const override;
  std::string Coefficient(const std::string& entry, const std::string& pivot,
                          std::uint8_t digits) const override;
  std::string AddMultiple(const std::string& cell, const std::string& coefficient,
                          const std::string& pivotRowCell, std::uint8_t digits) const override;
  RunningValue SubtractProduct(const RunningValue& running, const std::string& cell,
                               const std::string& value, std::uint8_t digits) const override;
  std::string Solution(const RunningValue& running, const std::string& diagonal,
                       std::uint8_t digits) const override;
};

// Exact mode. Every result is a partly reduced pair written as fraction text; digits is ignored.
// A product is written as fraction text before it is added or subtracted, and that text is read
// again: a product whose members are both negative enters the sum as a positive fraction, and
// that decides on which side of the slash the sum's sign stands (cell -1 plus -1/2 × 3/-4 gives
// "-5/8", where the pair itself would give "5/-8"). The typed text becomes fraction text by
// DecimalToFraction, the pivot row is never divided, and the magnitude is the quotient of the
// fraction's members as extended values.
//   The coefficient negates only the numerator of entry ÷ pivot, so under a negative pivot it
//   keeps the negative denominator: entry -3 under pivot -4 gives "3/-4".
//   Order of conversion: Coefficient reads entry, then pivot; AddMultiple coefficient, then
//   pivotRowCell, then cell; SubtractProduct cell, then value, then running; Solution running,
//   then diagonal; Quotient dividend, then divisor. Of each text the numerator is read first.
//   With lowest terms every result, the typed text's fraction included, is fully reduced with
//   the sign in the numerator ("-3/4", "33/104"); the order of conversion is the same.
class ExactArithmetic final : public Arithmetic {
 public:
  explicit ExactArithmetic(bool lowestTerms = false) : lowest_(lowestTerms) {}
  std::string Entered(const std::string& typed) const override;
  void Check(const std::string& text) const override;
  numbers::Extended Magnitude(const std::string& text) const override;
  bool DividesPivotRow(const std::string& pivot) const override;
  std::string Quotient(const std::string& dividend, const std::string& divisor,
                       std::uint8_t digits) const override;
  std::string Coefficient(const std::string& entry, const std::string& pivot,
                          std::uint8_t digits) const override;
  std::string AddMultiple(const std::string& cell, const std::string& coefficient,
                          const std::string& pivotRowCell, std::uint8_t digits) const override;
  RunningValue SubtractProduct(const RunningValue& running, const std::string& cell,
                               const std::string& value, std::uint8_t digits) const override;
  std::string Solution(const RunningValue& running, const std::string& diagonal,
                       std::uint8_t digits) const override;

 private:
  bool lowest_;
};

// The arithmetic of a mode: true for approximate decimals, false for exact fractions as the
// default partial reduction leaves them.
const Arithmetic& ArithmeticFor(bool approximate);
// The arithmetic of a mode, exact fractions in lowest terms where the mode asks for them.
const Arithmetic& ArithmeticFor(const Mode& mode);

}  // namespace solver
