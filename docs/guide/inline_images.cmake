# cmake -DINPUT=<page.html> -DOUTPUT=<page.html> -P inline_images.cmake
# Writes the page with every picture it names (src="….png", relative to the page) put into it as
# a data: URI, so that the one file is the whole page: it opens offline, from any folder, and
# nothing is left behind when it is copied.
cmake_minimum_required(VERSION 3.25)

file(READ "${INPUT}" page)
get_filename_component(folder "${INPUT}" DIRECTORY)
string(REGEX MATCHALL "src=\"[^\":]+\\.png\"" sources "${page}")
list(REMOVE_DUPLICATES sources)
foreach(source IN LISTS sources)
  string(REGEX REPLACE "^src=\"(.*)\"$" "\\1" picture "${source}")
  if(NOT EXISTS "${folder}/${picture}")
    message(FATAL_ERROR "${INPUT}: the picture ${picture} is not there")
  endif()
  execute_process(COMMAND base64 -w0 "${folder}/${picture}"
    OUTPUT_VARIABLE encoded RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "base64 ${folder}/${picture} failed")
  endif()
  string(REPLACE "${source}" "src=\"data:image/png;base64,${encoded}\"" page "${page}")
endforeach()
file(WRITE "${OUTPUT}.part" "${page}")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
