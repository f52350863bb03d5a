#pragma once

// A class set on paper: numbered variants FROM..TO with the same choices, each with «Вариант N»
// and its system as a course writes it, then the answer key, on one page that prints on A4.

#include <optional>
#include <string>

#include "lesson/variant.h"

namespace lesson {

// The most variants one set holds: several classes' worth, written in well under a second.
inline constexpr int kMaxClassSetVariants = 300;

struct ClassSet {
  int from = kFirstVariant;
  int to = 30;
  VariantChoice choice;  // n, fractions and exchange; each variant has its own number
  // The key in the lesson's approximate mode with these digits after the comma; the exact answers
  // when none.
  std::optional<int> digits;
};

// Throws numbers::Error with the Russian message for a number, a range, an n or digits that the
// set cannot have:
//   "Неверный номер варианта «0»: нужно целое число от 1 до 99999",
//   "Неверный диапазон вариантов «30–1»: первый номер больше последнего",
//   "Неверный диапазон вариантов «1–400»: в комплекте не больше 300 вариантов",
//   "Неверное число переменных «11»: нужно целое число от 2 до 10",
//   "Неверное число знаков после запятой «9»: нужно целое число от 1 до 8".
void CheckClassSet(const ClassSet& set);

// The key's line of a variant: AnswerLine of the exact answer, or with digits of the values the
// solution in approximate mode ends with (ApproximateAnswer), "17: x = 2,99998, y = -0,5", or of
// the step that stops it there: "5: решение прерывается на шаге 4: Floating point division by
// zero."
std::string KeyLine(int number, const Variant& variant, std::optional<int> digits);

// The page: HTML5 in UTF-8 with its style inline, nothing fetched and no script. The variants as
// many a page as fit and none cut across a page, then the key on a page of its own, one KeyLine
// per variant. Checks the set first (CheckClassSet).
std::string ClassSetHtml(const ClassSet& set);

// The name a save dialog proposes for the set, without an extension: "варианты-1-30".
std::string ClassSetFileName(const ClassSet& set);

// What a set's file that cannot be written is refused with: "Не удалось сохранить комплект
// вариантов в файл «…»: проверьте, что папка существует и в неё можно записывать".
std::string ClassSetWriteFailure(const std::string& name);

// What a screen reader is told once the set is saved to the file of that name:
// "Комплект вариантов 1–30 сохранён в файл …".
std::string ClassSetSavedNews(const ClassSet& set, const std::string& name);

}  // namespace lesson
