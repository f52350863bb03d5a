/*
 * Builds JSON by appending to a string: Rows joins what Strings makes, and Strings joins what
 * Quoted has escaped.
 */
#include "lesson/json.h"

namespace lesson {

std::string Quoted(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string json = "\"";
  for (const char c : text) {
    // char may be signed: without the cast a UTF-8 byte from 0x80 up could be negative, count as
    // less than 0x20 and be escaped.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (c == '\n') {
      json += "\\n";
    } else if (c == '\r') {
      json += "\\r";
    } else if (c == '\t') {
      json += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      json += "\\u00";
      // The high half, then the low half: byte 0x1f gives 1 and f.
      json += kHex[byte >> 4];
      json += kHex[byte & 15];
    } else {
      json += c;
    }
  }
  return json + "\"";
}

std::string Strings(const std::vector<std::string>& items) {
  std::string json = "[";
  for (std::size_t i = 0; i < items.size(); ++i) json += (i ? "," : "") + Quoted(items[i]);
  return json + "]";
}

std::string Rows(const std::vector<std::vector<std::string>>& rows) {
  std::string json = "[";
  for (std::size_t i = 0; i < rows.size(); ++i) json += (i ? "," : "") + Strings(rows[i]);
  return json + "]";
}

}  // namespace lesson
