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

// A count after «из» with its noun in the genitive: (1, "уравнения", "уравнений") gives
// "1 уравнения" (из 1 уравнения), 3 gives "3 уравнений", 21 gives "21 уравнения".
std::string GenitiveCountOf(std::size_t count, std::string_view one, std::string_view many);

// The same for the words the lesson counts most: "3 уравнения", "из 3 уравнений".
std::string EquationsCount(std::size_t count);
std::string EquationsGenitive(std::size_t count);

// A range of whole numbers as a message states it: (1, 99999) gives "от 1 до 99999".
std::string RangeText(int low, int high);

}  // namespace lesson
