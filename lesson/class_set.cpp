#include "lesson/class_set.h"

#include "lesson/class_set_css.h"
#include "lesson/failure_text.h"
#include "lesson/handout.h"
#include "lesson/lesson.h"
#include "lesson/russian.h"
#include "numbers/error.h"
#include "solver/terms.h"

namespace lesson {

namespace {

// Two variants side by side while their equations fit half the page's width at the page's font;
// above five unknowns an equation would wrap there.
constexpr int kMostUnknownsSideBySide = 5;

std::string numbersText(const ClassSet& set) {
  return set.from == set.to ? std::to_string(set.from)
                            : std::to_string(set.from) + "–" + std::to_string(set.to);
}

// The unknowns by the letters the log and the key name them with.
std::string letterOf(int column) { return std::string(1, solver::VarLetters[column]); }

}  // namespace

void CheckClassSet(const ClassSet& set) {
  CheckRange(set.from, kVariantRange, kVariantRefusal);
  CheckRange(set.to, kVariantRange, kVariantRefusal);
  // A range written the other way round is a slip, not an empty set.
  if (set.from > set.to)
    throw numbers::Error("Неверный диапазон вариантов «" + std::to_string(set.from) + "–" +
                         std::to_string(set.to) + "»: первый номер больше последнего");
  // More than any class needs, and the window would wait for it.
  if (set.to - set.from + 1 > kMaxClassSetVariants)
    throw numbers::Error("Неверный диапазон вариантов «" + numbersText(set) +
                         "»: в комплекте не больше " +
                         GenitiveCountOf(kMaxClassSetVariants, "варианта", "вариантов"));
  CheckRange(set.choice.n, kVariablesRange, kVariablesRefusal);
  if (set.digits) CheckRange(*set.digits, kDigitsRange, kDigitsRefusal);
}

std::string KeyLine(int number, const Variant& variant, std::optional<int> digits) {
  if (!digits) return AnswerLine(number, variant);
  const ApproximateEnd end = ApproximateAnswer(variant, *digits);
  if (end.values.empty())
    return std::to_string(number) + ": решение прерывается на шаге " +
           std::to_string(end.failedStep) + ": " + ShownFailure(end.failure);
  return AnswerLine(number, end.values);
}

std::string ClassSetHtml(const ClassSet& set) {
  CheckClassSet(set);
  const int n = set.choice.n;
  const std::string heading =
      set.from == set.to ? "Вариант " + numbersText(set) : "Варианты " + numbersText(set);
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  out += HtmlElement("title", "Комплект вариантов " + numbersText(set));
  // lesson/class_set.css, which goes into every set as it is. Printed: A4, a variant never cut
  // across a page (break-inside on its box, which the grid of boxes honours), the key from a new
  // page, so that it can be kept apart from the students' sheets.
  out += "<style>\n" + std::string(kClassSetStyle) + "</style>\n</head>\n<body>\n";
  out += HtmlElement("h1", heading);
  out +=
      HtmlElement("p",
                  "Системы из " + EquationsGenitive(static_cast<std::size_t>(n)) + " с " +
                      GenitiveCountOf(static_cast<std::size_t>(n), "неизвестным", "неизвестными") +
                      ". Ответы — в конце, с новой страницы.",
                  " class=\"note\"");
  out += n <= kMostUnknownsSideBySide ? "<div class=\"variants two\">\n"
                                      : "<div class=\"variants\">\n";
  std::vector<std::string> key;
  for (int number = set.from; number <= set.to; ++number) {
    VariantChoice choice = set.choice;
    choice.number = number;
    const Variant variant = MakeVariant(choice);
    const std::string id = "v" + std::to_string(number);
    out += "<section class=\"variant\" aria-labelledby=\"" + id + "\">\n";
    out += HtmlElement("h2", "Вариант " + std::to_string(number), " id=\"" + id + "\"");
    out += "<div class=\"system\">\n";
    for (const std::vector<std::string>& row : variant.rows)
      out += HtmlElement("p", EquationText(row, letterOf), " class=\"equation\"");
    out += "</div>\n</section>\n";
    key.push_back(KeyLine(number, variant, set.digits));
  }
  out += "</div>\n<section class=\"key\" aria-labelledby=\"key\">\n";
  out += HtmlElement("h2", "Ответы", " id=\"key\"");
  out += HtmlElement(
      "p",
      set.digits ? "Значения, которыми заканчивается решение при приближённых вычислениях с "
                   "округлением до " +
                       GenitiveCountOf(static_cast<std::size_t>(*set.digits), "знака", "знаков") +
                       " после запятой."
                 : std::string("Точные значения."),
      " class=\"note\"");
  for (const std::string& line : key) out += HtmlElement("p", line, " class=\"answer\"");
  out += "</section>\n</body>\n</html>\n";
  return out;
}

std::string ClassSetFileName(const ClassSet& set) {
  return "варианты-" + std::to_string(set.from) + "-" + std::to_string(set.to);
}

std::string ClassSetWriteFailure(const std::string& name) {
  return "Не удалось сохранить комплект вариантов в файл «" + name +
         "»: проверьте, что папка существует и в неё можно записывать";
}

std::string ClassSetSavedNews(const ClassSet& set, const std::string& name) {
  return "Комплект вариантов " + numbersText(set) + " сохранён в файл " + name;
}

}  // namespace lesson
