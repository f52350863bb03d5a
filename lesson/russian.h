#pragma once

// The Russian grammar the program's own texts need beyond their fixed words.

#include <cstddef>
#include <string>
#include <string_view>

namespace lesson {

// A count with its noun in the Russian form that number asks for: (1, "уравнение", "уравнения",
// "уравнений") gives "1 уравнение", 3 gives "3 уравнения", 11 gives "11 уравнений".
std::string CountOf(std::size_t count, std::string_view one, std::string_view few,
                    std::string_view many);

// A range of whole numbers as a message states it: (1, 99999) gives "от 1 до 99999".
std::string RangeText(int low, int high);

}  // namespace lesson
