# Runs gauss-stepper-terminal as a script runs it (standard input a file, never a terminal) and
# checks what the script relies on: the exit code, texts stdout holds and must not hold, and
# the message on stderr (or an empty stderr).
#   PROGRAM, EMULATOR (may be empty), NAME (names the files made here), CODE,
#   ARGS ("|" between arguments; "@FILE" stands for the file SYSTEM is written to),
#   INPUT (standard input), SYSTEM (a system file's text),
#   OUT, NOT_OUT ("|" between texts), ERR (a text stderr holds; without it stderr is empty).
# In the texts, \n stands for a line feed and \t for a tab.
function(unescape name)
  string(REPLACE "\\n" "\n" text "${${name}}")
  string(REPLACE "\\t" "\t" text "${text}")
  set(${name} "${text}" PARENT_SCOPE)
endfunction()

set(system_file "${CMAKE_CURRENT_BINARY_DIR}/${NAME}.txt")
if(DEFINED SYSTEM)
  unescape(SYSTEM)
  file(WRITE "${system_file}" "${SYSTEM}")
endif()
set(input_file "${CMAKE_CURRENT_BINARY_DIR}/${NAME}.input")
unescape(INPUT)
file(WRITE "${input_file}" "${INPUT}")

string(REPLACE "@FILE" "${system_file}" args "${ARGS}")
string(REPLACE "|" ";" args "${args}")
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${args}
  INPUT_FILE "${input_file}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "stdout:\n${out}\nstderr:\n${err}")
if(NOT code STREQUAL CODE)
  message(FATAL_ERROR "exit code ${code}, expected ${CODE}\n${report}")
endif()
foreach(list OUT NOT_OUT)
  unescape(${list})
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
foreach(text IN LISTS OUT)
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stdout lacks \"${text}\"\n${report}")
  endif()
endforeach()
foreach(text IN LISTS NOT_OUT)
  string(FIND "${out}" "${text}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "stdout holds \"${text}\"\n${report}")
  endif()
endforeach()
if(DEFINED ERR)
  unescape(ERR)
  string(FIND "${err}" "${ERR}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stderr lacks \"${ERR}\"\n${report}")
  endif()
elseif(NOT err STREQUAL "" AND NOT EMULATOR)
  message(FATAL_ERROR "unexpected stderr\n${report}")
endif()
