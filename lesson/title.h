#pragma once

namespace lesson {

// The program's title: the task bar's label and the caption of every error box in the window, the
// web page's title, the handout's heading.
inline constexpr char kApplicationTitle[] =
    "Решение системы уравнений методом Гаусса с выбором главного элемента.";

}  // namespace lesson
