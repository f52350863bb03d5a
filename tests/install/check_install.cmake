# cmake -DBUILD_DIR= -DPREFIX= -DBINDIR= -DDATADIR= -DEXECUTABLE= [-DDESKTOP_FILE_VALIDATE=]
#       -P check_install.cmake
# Installs BUILD_DIR into a fresh PREFIX, as the README tells a user to, and checks that the
# program, its menu entry and its icon land where a desktop looks for them.
cmake_minimum_required(VERSION 3.25)

# A DESTDIR from the caller's environment would send everything elsewhere.
unset(ENV{DESTDIR})
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

set(program "${PREFIX}/${BINDIR}/${EXECUTABLE}")
set(entry "${PREFIX}/${DATADIR}/applications/gauss-stepper.desktop")
set(icons "${PREFIX}/${DATADIR}/icons/hicolor")
foreach(file "${program}" "${entry}" "${icons}/scalable/apps/gauss-stepper.svg"
             "${icons}/48x48/apps/gauss-stepper.png" "${icons}/256x256/apps/gauss-stepper.png")
  if(NOT EXISTS "${file}")
    fail("missing: ${file}")
  endif()
endforeach()
if(EXISTS "${program}")
  # Started from the menu by its name, so it must be executable.
  execute_process(COMMAND test -x "${program}" RESULT_VARIABLE not_executable)
  if(not_executable)
    fail("not executable: ${program}")
  endif()
endif()

if(EXISTS "${entry}")
  # The keys of the [Desktop Entry] group; a later group (an action) does not count. Values hold
  # semicolons, CMake's list separator: they travel as a stand-in until they are stored.
  file(READ "${entry}" content)
  string(REPLACE ";" "<semicolon>" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(in_entry FALSE)
  set(keys "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^\\[(.*)\\]$")
      set(in_entry FALSE)
      if(CMAKE_MATCH_1 STREQUAL "Desktop Entry")
        set(in_entry TRUE)
      endif()
    elseif(in_entry AND line MATCHES "^([A-Za-z0-9-]+(\\[[^]]+\\])?) *= *(.*)$")
      string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" key)
      string(REPLACE "<semicolon>" ";" value_${key} "${CMAKE_MATCH_3}")
      list(APPEND keys "${key}")
    endif()
  endforeach()

  # Exec names the installed program, Icon the installed icon's files.
  foreach(pair "Type=Application" "Name=Gauss Stepper" "Exec=${EXECUTABLE}"
               "Icon=gauss-stepper" "Categories=Education;Math;Qt;" "Terminal=false")
    string(FIND "${pair}" "=" at)
    string(SUBSTRING "${pair}" 0 ${at} key)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${pair}" ${at} -1 expected)
    if(NOT key IN_LIST keys)
      fail("${key} missing from the desktop entry")
    elseif(NOT value_${key} STREQUAL expected)
      fail("${key}=${value_${key}}, expected ${expected}")
    endif()
  endforeach()
  foreach(key "Name[ru]" "Comment" "Comment[ru]")
    string(MAKE_C_IDENTIFIER "${key}" id)
    if(NOT id IN_LIST keys OR value_${id} STREQUAL "")
      fail("${key} missing or empty in the desktop entry")
    endif()
  endforeach()

  if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${entry}"
      RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    # Its warnings and hints count too: they are what desktops quietly disagree on.
    if(NOT result EQUAL 0 OR NOT output STREQUAL "")
      fail("desktop-file-validate:\n${output}")
    endif()
  endif()
endif()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "Installed into ${PREFIX}:\n${failures}")
endif()
