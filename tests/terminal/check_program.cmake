# Runs gauss-stepper-terminal as a script runs it (standard input a file, never a terminal) and
# checks what the script relies on: the exit code, texts stdout holds and must not hold, and
# the message on stderr (or an empty stderr).
#   PROGRAM, EMULATOR (may be empty), NAME (names the files made here), CODE,
#   ARGS ("|" between arguments; "@FILE" stands for the file SYSTEM is written to),
#   INPUT (standard input), SYSTEM (a system file's text),
#   STDIN ("closed": standard input closed, "null": /dev/null, natively; INPUT otherwise),
#   OUT, NOT_OUT ("|" between texts), ERR (a text stderr holds; without it stderr is empty),
#   OUT_IS, ERR_IS (the whole of stdout, of stderr), OUT_GOLDEN (stdout is the whole log of that
#   golden scenario, testing/golden/<name>.txt, one "\n" after each line).
# In the texts, \n stands for a line feed, \t for a tab and \x3b for «;» (which CMake would cut
# a text at). Natively the program runs without a display: it needs none.
function(unescape name)
  string(REPLACE "\\n" "\n" text "${${name}}")
  string(REPLACE "\\t" "\t" text "${text}")
  string(REPLACE "\\x3b" ";" text "${text}")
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
set(command ${EMULATOR} ${PROGRAM} ${args})
if(NOT EMULATOR)
  if(STDIN STREQUAL "closed")
    set(command sh -c "exec \"$0\" \"$@\" <&-" ${command})
  elseif(STDIN STREQUAL "null")
    set(input_file /dev/null)
  endif()
  set(command ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
    --unset=QT_QPA_PLATFORM ${command})
endif()
execute_process(COMMAND ${command}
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
if(DEFINED OUT_GOLDEN)
  # The log's lines of the transcript, each written there after "  |".
  execute_process(COMMAND sed -n "s/^  |//p" "${GOLDEN_DIR}/${OUT_GOLDEN}.txt"
    OUTPUT_VARIABLE OUT_IS COMMAND_ERROR_IS_FATAL ANY)
elseif(DEFINED OUT_IS)
  unescape(OUT_IS)
endif()
if(DEFINED ERR_IS)
  unescape(ERR_IS)
endif()
if(DEFINED OUT_IS AND NOT out STREQUAL OUT_IS)
  message(FATAL_ERROR "stdout is not\n${OUT_IS}\n${report}")
endif()
if(DEFINED ERR_IS)
  # Under Wine, which may add lines of its own to stderr: a text stderr holds.
  string(FIND "${err}" "${ERR_IS}" at)
  if((EMULATOR AND at EQUAL -1) OR (NOT EMULATOR AND NOT err STREQUAL ERR_IS))
    message(FATAL_ERROR "stderr is not\n${ERR_IS}\n${report}")
  endif()
endif()
if(DEFINED ERR_IS)
  # Checked above.
elseif(DEFINED ERR)
  unescape(ERR)
  string(FIND "${err}" "${ERR}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stderr lacks \"${ERR}\"\n${report}")
  endif()
elseif(NOT err STREQUAL "" AND NOT EMULATOR)
  message(FATAL_ERROR "unexpected stderr\n${report}")
endif()
