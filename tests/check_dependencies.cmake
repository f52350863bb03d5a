cmake_minimum_required(VERSION 3.25)
# Dependencies run one way: numbers <- solver <- lesson <- front ends (app, terminal, web), and
# app -> controls; testing, the helpers of the tests, fuzz targets and benchmarks, stands on the
# lesson beside the front ends, and no library but it includes from testing/. One row per
# library: its folder, the project folders its sources must not include from ("*": every one but
# its own), and whether Qt is forbidden too. Fails, naming the file and the include, for every
# include that breaks its row; and when a test binary of the solver or the lesson needs a Qt
# library.
#   -DSOURCE_DIR=<the project>  -DSOLVER_BINARY=<the solver's test binary>
#   -DLESSON_BINARY=<the lesson's test binary>
set(rows
  "numbers|*|no Qt"
  "controls|lesson solver numbers app terminal web testing|Qt"
  "solver|lesson app controls terminal web testing|no Qt"
  "lesson|app controls terminal web testing|no Qt"
  "app|terminal web testing|Qt"
  "terminal|app controls web testing|no Qt"
  "web|app controls terminal testing|no Qt"
  # The window tests drive the window through the player's ScenarioTarget, so testing needs
  # nothing of app/ or controls/; the solver's and the lesson's tests link it without Qt.
  "testing|app controls terminal web|no Qt"
)

# The project's folders: those with a CMakeLists.txt of their own.
file(GLOB lists RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*/CMakeLists.txt")
set(folders)
foreach(list IN LISTS lists)
  get_filename_component(folder "${list}" DIRECTORY)
  list(APPEND folders "${folder}")
endforeach()
if(NOT "numbers" IN_LIST folders OR NOT "solver" IN_LIST folders)
  message(FATAL_ERROR "no project folders found in ${SOURCE_DIR}")
endif()

foreach(row IN LISTS rows)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 library)
  list(GET fields 1 forbidden)
  list(GET fields 2 qt)
  if(forbidden STREQUAL "*")
    set(forbidden ${folders})
    list(REMOVE_ITEM forbidden "${library}")
  else()
    string(REPLACE " " ";" forbidden "${forbidden}")
  endif()
  # "folder/" or <folder/> at the start of the included path.
  list(JOIN forbidden "|" alternatives)
  set(pattern "[<\"](${alternatives})/")
  if(qt STREQUAL "no Qt")
    # Qt's headers: <QWidget>, <QtCore/...>, and the lower-case <qglobal.h> kind (not <queue>).
    set(pattern "${pattern}|[<\"](Q|qt|q[a-z0-9_]*\\.h[>\"])")
  endif()

  file(GLOB_RECURSE sources "${SOURCE_DIR}/${library}/*.h" "${SOURCE_DIR}/${library}/*.cpp")
  if(NOT sources)
    message(FATAL_ERROR "no sources in ${SOURCE_DIR}/${library}")
  endif()
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "${pattern}")
        message(SEND_ERROR "${library}/ may not include this (${row}): ${source}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

# The solver's and the lesson's tests run without Qt: the names of the shared libraries a program
# needs stand as strings in its dynamic section.
foreach(binary IN ITEMS "${SOLVER_BINARY}" "${LESSON_BINARY}")
  file(STRINGS "${binary}" needed REGEX "libQt[0-9]")
  if(needed)
    message(SEND_ERROR "${binary} needs ${needed}")
  endif()
  file(STRINGS "${binary}" gmp REGEX "libgmp")
  if(NOT gmp)
    message(FATAL_ERROR "no library names found in ${binary}: cannot tell what it needs")
  endif()
endforeach()
