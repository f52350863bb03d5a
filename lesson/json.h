#pragma once

// The little JSON the web page reads, and the browser tests' list of the golden scenarios is
// written in: strings, booleans and lists of strings, written by hand so that neither needs
// anything beyond the standard library.

#include <string>
#include <vector>

namespace lesson {

// text as a JSON string; the bytes are UTF-8 and stay as they are, but for the quote, the
// backslash and the control characters.
std::string Quoted(const std::string& text);
inline std::string Bool(bool value) { return value ? "true" : "false"; }
std::string Strings(const std::vector<std::string>& items);
std::string Rows(const std::vector<std::vector<std::string>>& rows);

}  // namespace lesson
