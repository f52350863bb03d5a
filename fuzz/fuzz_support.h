#pragma once

// Helpers of the fuzz targets: the input as text, the error of a call, and a check that aborts
// (libFuzzer then keeps the input as a crash).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "testing/error_of.h"

namespace fuzz {

inline std::string_view AsText(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

using testkit::ErrorOf;

[[noreturn]] inline void Fail(const char* file, int line, const char* condition) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::abort();
}

#define FUZZ_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::fuzz::Fail(__FILE__, __LINE__, #condition))

// The message that an error about text shows: what() is a C string, so a text with a NUL
// byte in it is cut there.
inline std::string Shown(const std::string& message) {
  return message.substr(0, message.find('\0'));
}

// "'<part>' is not a valid integer value" where part is a piece of text (cut at a NUL byte,
// where the rest of the message is lost).
inline bool NamesPartOf(const std::string& message, std::string_view text, std::string_view tail) {
  if (message.empty() || message.front() != '\'') return false;
  if (message.size() >= tail.size() + 1 &&
      message.compare(message.size() - tail.size(), tail.size(), tail) == 0) {
    const std::string_view part(message.data() + 1, message.size() - tail.size() - 1);
    if (text.find(part) != std::string_view::npos) return true;
  }
  return text.find('\0') != std::string_view::npos &&
         text.find(std::string_view(message).substr(1)) != std::string_view::npos;
}

}  // namespace fuzz
