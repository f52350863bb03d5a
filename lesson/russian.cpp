/*
 * Chooses the Russian noun form from the last digits of a count and joins the two into text. The
 * last two digits are looked at as well as the last one, because 11 to 14 break the pattern of 1
 * to 4.
 */
#include "lesson/russian.h"

namespace lesson {

std::string CountOf(std::size_t count, std::string_view one, std::string_view few,
                    std::string_view many) {
  const std::size_t lastTwo = count % 100;
  const std::size_t last = count % 10;
  std::string_view noun = many;
  // 21 takes one, 22 takes few, while 12 and 112 keep many.
  if (last == 1 && lastTwo != 11)
    noun = one;
  else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
    noun = few;
  return std::to_string(count) + " " + std::string(noun);
}

std::string GenitiveCountOf(std::size_t count, std::string_view one, std::string_view many) {
  const bool single = count % 10 == 1 && count % 100 != 11;
  return std::to_string(count) + " " + std::string(single ? one : many);
}

std::string EquationsCount(std::size_t count) {
  return CountOf(count, "уравнение", "уравнения", "уравнений");
}

std::string EquationsGenitive(std::size_t count) {
  return GenitiveCountOf(count, "уравнения", "уравнений");
}

std::string RangeText(int low, int high) {
  return "от " + std::to_string(low) + " до " + std::to_string(high);
}

}  // namespace lesson
