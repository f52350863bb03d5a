# cmake -DBUILD_DIR= -DPREFIX= -DBINDIR= -DDATADIR= -DMANDIR= -DVERSION= -DEXECUTABLE=
#       [-DDESKTOP_FILE_VALIDATE=] [-DAPPSTREAMCLI=] -P check_install.cmake
# Installs BUILD_DIR into a fresh PREFIX, as the README tells a user to, and checks that the
# program, its menu entry, its icon and its software-centre metadata land where a desktop looks
# for them, that the metadata agrees with the entry, and that every text naming a version names
# this one.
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
set(metainfo_id "local.gauss_stepper.GaussStepper")
set(metainfo "${PREFIX}/${DATADIR}/metainfo/${metainfo_id}.metainfo.xml")
set(manual "${PREFIX}/${MANDIR}/man1/gauss-stepper.1.gz")
set(doc "${PREFIX}/${DATADIR}/doc/gauss-stepper")
# The lesson in a terminal, with its own manual page.
set(terminal "${PREFIX}/${BINDIR}/gauss-stepper-terminal")
set(terminal_manual "${PREFIX}/${MANDIR}/man1/gauss-stepper-terminal.1.gz")
# The guide F1 opens: the program looks for it under the same prefix, from its own folder.
set(guide "${PREFIX}/${DATADIR}/gauss-stepper/guide.html")
foreach(file "${program}" "${terminal}" "${terminal_manual}" "${entry}"
             "${icons}/scalable/apps/gauss-stepper.svg"
             "${icons}/48x48/apps/gauss-stepper.png" "${icons}/256x256/apps/gauss-stepper.png"
             "${metainfo}" "${manual}" "${doc}/copyright" "${doc}/changelog.gz" "${guide}")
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

  # Exec names the installed program and hands it one file (a system to open), Icon the
  # installed icon's files; MimeType offers the program for text files.
  foreach(pair "Type=Application" "Name=Gauss Stepper" "Exec=${EXECUTABLE} %f"
               "Icon=gauss-stepper" "Categories=Education;Math;Qt;" "Terminal=false"
               "MimeType=text/plain;text/csv;")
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

# The first value of a capture in text, or "" when the pattern is absent.
function(first_match pattern text out)
  if(text MATCHES "${pattern}")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

if(EXISTS "${metainfo}")
  file(READ "${metainfo}" xml)
  # Software centres find the entry, and so the icon and the command, through the launchable.
  first_match("<id>([^<]*)</id>" "${xml}" id)
  first_match("<launchable type=\"desktop-id\">([^<]*)</launchable>" "${xml}" launchable)
  first_match("<binary>([^<]*)</binary>" "${xml}" binary)
  if(NOT id STREQUAL metainfo_id)
    fail("metainfo id is '${id}', its file is named for ${metainfo_id}")
  endif()
  get_filename_component(entry_name "${entry}" NAME)
  if(NOT launchable STREQUAL entry_name)
    fail("metainfo launches '${launchable}', the installed entry is ${entry_name}")
  endif()
  if(NOT binary STREQUAL EXECUTABLE)
    fail("metainfo provides the binary '${binary}', the program is ${EXECUTABLE}")
  endif()
  # A centre files the program where the menu does.
  string(REGEX MATCHALL "<category>[^<]*</category>" tags "${xml}")
  set(categories "")
  foreach(tag IN LISTS tags)
    string(REGEX REPLACE "</?category>" "" category "${tag}")
    string(APPEND categories "${category};")
  endforeach()
  if(DEFINED value_Categories AND NOT categories STREQUAL value_Categories)
    string(REPLACE ";" " " categories "${categories}")
    string(REPLACE ";" " " expected "${value_Categories}")
    fail("metainfo categories ${categories}differ from the entry's ${expected}")
  endif()
  foreach(lang "" " xml:lang=\"ru\"")
    foreach(tag name summary)
      if(NOT xml MATCHES "<${tag}${lang}>[^<]+</${tag}>")
        fail("metainfo has no <${tag}${lang}>")
      endif()
    endforeach()
  endforeach()
  first_match("<release version=\"([^\"]*)\"" "${xml}" release)
  if(NOT release STREQUAL VERSION)
    fail("the metainfo's latest release is '${release}', the project's version ${VERSION}")
  endif()

  if(APPSTREAMCLI)
    execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${metainfo}"
      RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
      fail("appstreamcli validate:\n${output}")
    endif()
  endif()
endif()

# The package's version is the project's; its changelog and manual page must not lag behind.
function(check_version what file pattern)
  if(EXISTS "${file}")
    execute_process(COMMAND gzip -dc "${file}" RESULT_VARIABLE result OUTPUT_VARIABLE text)
    first_match("${pattern}" "${text}" version)
    if(NOT result EQUAL 0 OR NOT version STREQUAL VERSION)
      string(APPEND failures "  the ${what} names version '${version}', the project's is ${VERSION}\n")
      set(failures "${failures}" PARENT_SCOPE)
    endif()
  endif()
endfunction()
check_version("changelog" "${doc}/changelog.gz" "^gauss-stepper \\(([^)]*)\\)")
check_version("manual page" "${manual}" "\"Gauss Stepper ([^\"]*)\"")

# The guide is one page with its pictures inside: nothing beside it to install or to miss.
if(EXISTS "${guide}")
  file(READ "${guide}" page)
  if(NOT page MATCHES "<html lang=\"ru\"" OR page MATCHES "src=\"[^\"d]")
    fail("the guide is not the self-contained Russian page: ${guide}")
  endif()
endif()
# The manual page tells where the guide is.
if(EXISTS "${manual}")
  execute_process(COMMAND gzip -dc "${manual}" OUTPUT_VARIABLE text)
  if(NOT text MATCHES "/usr/share/gauss-stepper/guide\\.html")
    fail("the manual page does not name the guide, /usr/share/gauss-stepper/guide.html")
  endif()
endif()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "Installed into ${PREFIX}:\n${failures}")
endif()
