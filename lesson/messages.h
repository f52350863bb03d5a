#pragma once

// The lesson's own Russian texts that more than one front end shows: each written here once.

namespace lesson {

// The log's line that opens a solution in self-check mode is kSelfCheckLine (lesson/checker.h).

// What a screen reader is told after the click that ends a solution, after its lines.
inline constexpr char kSolutionFinishedNews[] = "Решение закончено.";
// After Cancel.
inline constexpr char kCancelledNews[] = "Решение отменено, описание решения очищено.";
// After «Исследовать любую систему» is turned on or off.
inline constexpr char kAnySystemOnNews[] =
    "Исследовать любую систему: включено. Число уравнений — отдельно от числа переменных.";
inline constexpr char kAnySystemOffNews[] = "Исследовать любую систему: выключено.";
// After «Дроби в несократимом виде» is turned on or off.
inline constexpr char kLowestTermsOnNews[] =
    "Дроби в несократимом виде: включено. Действует в точных вычислениях.";
inline constexpr char kLowestTermsOffNews[] = "Дроби в несократимом виде: выключено.";
// Once the handout is saved: followed by the file's name (the window's path, the page's download).
inline constexpr char kHandoutSavedNews[] = "Решение сохранено в файл ";

}  // namespace lesson
