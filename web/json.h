#pragma once

// The little JSON the page reads: strings, booleans and lists of strings, written by hand so that
// the bridge needs nothing beyond the standard library.

#include <string>
#include <vector>

namespace web {

// text as a JSON string; the bytes are UTF-8 and stay as they are, but for the quote, the
// backslash and the control characters.
std::string Quoted(const std::string& text);
inline std::string Bool(bool value) { return value ? "true" : "false"; }
std::string Strings(const std::vector<std::string>& items);
std::string Rows(const std::vector<std::vector<std::string>>& rows);

}  // namespace web
