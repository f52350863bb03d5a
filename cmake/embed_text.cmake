# cmake -DINPUT=<text file> -DOUTPUT=<header> -DNAMESPACE=<namespace> -DNAME=<constant>
#       -P embed_text.cmake
# Writes a header that holds the text file as a C++ string constant, NAMESPACE::NAME, byte for
# byte but for Windows line ends (below): a text kept in a file of its own (a style sheet) is
# edited and checked as what it is, and the program still carries it inside, needing no file
# beside it. CMake alone, so that every build (native, cross, WebAssembly, the Debian package's)
# makes it the same way.
cmake_minimum_required(VERSION 3.25)

foreach(argument IN ITEMS INPUT OUTPUT NAMESPACE NAME)
  if(NOT DEFINED ${argument})
    message(FATAL_ERROR "embed_text.cmake needs -D${argument}=")
  endif()
endforeach()

file(READ "${INPUT}" text)
# Ordinary string literals, one a line, rather than a raw string: no text can end one early. The
# backslash first, so that the escapes added after it stay single; the question mark so that no
# two of them read as a trigraph; a carriage return, which a compiler takes for a line's end.
# file(READ) already leaves out the one before a line feed: a file with Windows line ends gives
# the same text.
string(REPLACE "\\" "\\\\" text "${text}")
string(REPLACE "\"" "\\\"" text "${text}")
string(REPLACE "?" "\\?" text "${text}")
string(REPLACE "\r" "\\r" text "${text}")
string(REPLACE "\n" "\\n\"\n    \"" text "${text}")
set(text "\"${text}\"")
# A text that ends its last line leaves an empty literal behind it.
string(REGEX REPLACE "\n    \"\"$" "" text "${text}")

file(RELATIVE_PATH source "${CMAKE_CURRENT_LIST_DIR}/.." "${INPUT}")
file(WRITE "${OUTPUT}.part"
  "// Made by cmake/embed_text.cmake from ${source}: edit that file, not this one.\n"
  "#pragma once\n\n"
  "namespace ${NAMESPACE} {\n\n"
  "inline constexpr char ${NAME}[] =\n"
  "    ${text};\n\n"
  "}  // namespace ${NAMESPACE}\n")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
