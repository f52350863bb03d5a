#pragma once

// The worked solution written down for a lesson: the system as typed, the mode, and every click
// of the solution so far with its log lines, its row operations as formulas and the working
// matrix it left. Two forms: a self-contained web page that prints on A4, and plain text.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lesson/snapshot.h"
#include "solver/mode.h"

namespace lesson {

struct HandoutInput {
  std::string title;  // the program's title, the page's heading
  // The typed system: m rows of n + 1 texts, the right-hand side last, as in the input grid.
  std::vector<std::vector<std::string>> system;
  solver::Mode mode;
  // One snapshot per click of the solution, the first one Start's.
  std::vector<Snapshot> clicks;
};

// The page: HTML5 in UTF-8 with its style inline, no script and nothing fetched from outside.
// Every text from the system, the grid and the log is escaped, so a typed cell never becomes
// markup.
std::string HandoutHtml(const HandoutInput& input);

// A row as the handout's formulas name it, 0-based in: "R₂" for 1.
std::string RowName(int row);

// The same in plain UTF-8 text: the log, each step's matrix in aligned columns.
std::string HandoutText(const HandoutInput& input);

// The form a handout's file name asks for by its extension, whatever its case: .html and .htm a
// web page, .txt plain text; none for any other name, where the front end's own choice decides.
enum class HandoutFormat { Html, Text };
std::optional<HandoutFormat> HandoutFormatOf(std::string_view path);

// An equation from a row's texts, its coefficients and then its right-hand side, as a course writes
// one (solver::Term with the real minus sign): "2x₁ + x₂ − x₃ = 8", the unknown of column c named
// variable(c). A coefficient 1 is written without its 1, a zero term is left out, and an empty
// cell is shown as "(пусто)" rather than vanishing.
std::string EquationText(const std::vector<std::string>& cells,
                         const std::function<std::string(int column)>& variable);

// An element with its text escaped, on a line of its own: "<p class=\"note\">a &lt; b</p>\n".
// attributes, when given, start with a blank and are written as they are.
std::string HtmlElement(const std::string& tag, const std::string& text,
                        const std::string& attributes = {});

// text with &, <, >, " and ' written as character references: safe inside an element and
// inside a quoted attribute.
std::string HtmlEscaped(std::string_view text);

}  // namespace lesson
