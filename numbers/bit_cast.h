#pragma once

// std::bit_cast where the standard library lacks it: the web page's (emscripten 3.1.6's libc++)
// has none. GCC and Clang both make std::bit_cast of this builtin, constexpr too.

namespace numbers {

template <class To, class From>
constexpr To BitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From), "a bit cast keeps the size");
  return __builtin_bit_cast(To, from);
}

}  // namespace numbers
