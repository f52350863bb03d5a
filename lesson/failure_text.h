#pragma once

// A failure's message as an error box shows it: with a full stop after a last character that
// sorts after '.' (a letter, a digit, a closing quote), as the desktop's box adds one. The window's
// control layer keeps its own copy for QString; the terminal and the web page, with no Qt, use
// this one.

#include <string>

namespace lesson {

inline std::string ShownFailure(std::string message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  return message;
}

}  // namespace lesson
