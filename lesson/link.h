#pragma once

// A lesson in a link: the typed system and the options written as the fragment of the web page's
// address (what follows "#"), so that a teacher hands a class a system with its mode as one line
// of text, and read back from it.
//
// The fragment is items separated by "&", each a key or key=value, its first "v=1" (the form's
// version), the others in any order:
//   v=1&task=gauss&digits=5&exact&lowest&any&selfcheck&row=2;1;-1;8&row=-3;-1;2;-11&row=-2;1;2;-3
//   task=gauss        the task, by its name in lesson/tasks.h; a later task is a new value
//   digits=D          the digits after the comma of approximate mode (kept in exact mode too)
//   exact             exact fractions; without it approximate mode
//   lowest            «Дроби в несократимом виде» (kept in approximate mode too)
//   any               «Исследовать любую систему»
//   selfcheck         «Проверь себя»
//   row=c;c;…;c       an equation: its n coefficients and the right-hand side, in order
// Only v=1 and the rows are needed: the others left out take the lesson's opening options. The
// counts are those of the rows: n + 1 cells in each of m rows. A cell keeps its text as typed,
// commas and minus signs and all; a byte outside the letters, the digits and "-._~,/+" is written
// as %XY (a ";", "&", "=", "%", a blank, a letter outside ASCII: UTF-8 byte by byte). A form that
// changes what an item means takes a new version; a new key or task is refused, by name, by a
// page that does not know it.
//
// Reading checks everything before anything changes, and takes a cell as a system file's reader
// takes it: UTF-8 text without control characters, within the longest typed cell, put through
// the key filter ("." becomes ",", a minus sign or an en dash "-"). The counts are checked as the
// lesson's setSystem checks a typed system, the digits against the lesson's range with its
// message. Every fault throws numbers::Error whose message begins «Ссылка не открыта. »:
//   "Ссылка не открыта. В ней больше 8192 знаков после «#»"
//   "Ссылка не открыта. Она не на систему: после «#» должно идти «v=1», а идёт «top»"
//   "Ссылка не открыта. Её вид «v=2» эта страница не знает: она читает ссылки вида «v=1»"
//   "Ссылка не открыта. Непонятная часть «size=3»: страница знает v, task, digits, exact,
//       lowest, any, selfcheck и row"
//   "Ссылка не открыта. Часть «digits» в ней дважды"
//   "Ссылка не открыта. У части «digits» нет значения: нужно «digits=…»"
//   "Ссылка не открыта. У части «exact» не бывает значения: «exact=1»"
//   "Ссылка не открыта. Неверный код «%4G»: после «%» нужны две шестнадцатеричные цифры"
//   "Ссылка не открыта. Задачи «lu» эта страница не знает: есть только «gauss» (метод Гаусса)"
//   "Ссылка не открыта. Неверное число знаков после запятой «9»: нужно целое число от 1 до 8"
//   "Ссылка не открыта. В ней нет системы: нужна часть «row=…» на каждое уравнение"
//   "Ссылка не открыта. Строка 2, столбец 3: текст не в кодировке UTF-8"
//   "Ссылка не открыта. Строка 2, столбец 3: управляющий символ с кодом 9"
//   "Ссылка не открыта. " followed by the message of Lesson::setSystem for the counts, e.g.
//       "Уравнений должно быть столько же, сколько неизвестных: 2 уравнения при 3 неизвестных"

#include <cstddef>
#include <string>
#include <string_view>

#include "lesson/lesson.h"
#include "lesson/system_file.h"

namespace lesson {

// The longest fragment a link holds, without its "#". Ten equations of eleven cells of twenty
// characters take about 2500; the bound leaves room for longer numbers and stays far below what
// a browser's address bar shows whole (Chromium's, 32 KiB).
inline constexpr std::size_t kMaxLinkChars = 8192;

// The version the fragment begins with.
inline constexpr char kLinkVersion[] = "1";

// What a link holds: the options (n and m those of the rows), the task and the typed system.
struct LinkContent {
  std::string task = "gauss";
  Options options;
  SystemRows rows;
};

// The fragment, without "#", of the options and the typed rows (m rows of n + 1 cells). Throws
// numbers::Error for a system that a link cannot carry:
//   "Строка 2, столбец 3: управляющий символ с кодом 9 — такую ячейку нельзя записать в ссылку"
//   (and "…: текст не в кодировке UTF-8 — …")
//   "Система не поместится в ссылку: в ссылке было бы больше 8192 знаков. Сохраните систему в
//       файл"
std::string WriteLink(const Options& options, const SystemRows& rows);

// The content of a fragment (with its "#" or without); throws as described above.
LinkContent ReadLink(std::string_view fragment);

}  // namespace lesson
