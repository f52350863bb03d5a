# Run by `cmake --install` (packaging/windows/CMakeLists.txt): copies into the install folder
# every DLL that the given programs and plugins load, directly or through one another, and that
# is found in the given folders: Qt, GMP, MPFR and the compiler's runtime. Windows' own DLLs are
# not in those folders and are left out by name (everything but Qt6* and lib*).
#
# Expects GAUSS_DEPLOY_BINARIES (the programs, *.exe, and the plugins), GAUSS_DEPLOY_DIRS,
# GAUSS_OBJDUMP, GAUSS_STRIP and GAUSS_DEPLOY_WORK (a scratch folder of the build).

# CMake compares DLL names in lower case, as Windows does; on Linux's file system they must then
# be found in lower case too. A folder of lower-case links stands in for the DLL folders, the
# first folder's DLL winning as on the search path.
file(REMOVE_RECURSE "${GAUSS_DEPLOY_WORK}")
file(MAKE_DIRECTORY "${GAUSS_DEPLOY_WORK}")
foreach(dir IN LISTS GAUSS_DEPLOY_DIRS)
  file(GLOB dlls "${dir}/*.dll")
  foreach(dll IN LISTS dlls)
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" lower)
    if(NOT EXISTS "${GAUSS_DEPLOY_WORK}/${lower}")
      file(CREATE_LINK "${dll}" "${GAUSS_DEPLOY_WORK}/${lower}" SYMBOLIC)
    endif()
  endforeach()
endforeach()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${GAUSS_OBJDUMP}")
set(programs "")
set(plugins "")
foreach(binary IN LISTS GAUSS_DEPLOY_BINARIES)
  if(binary MATCHES "\\.exe$")
    list(APPEND programs "${binary}")
  else()
    list(APPEND plugins "${binary}")
  endif()
endforeach()
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${programs}
  LIBRARIES ${plugins}
  DIRECTORIES "${GAUSS_DEPLOY_WORK}"
  PRE_INCLUDE_REGEXES "^qt6.*\\.dll$" "^lib.*\\.dll$"
  PRE_EXCLUDE_REGEXES ".*"
  RESOLVED_DEPENDENCIES_VAR found
  UNRESOLVED_DEPENDENCIES_VAR missing)
if(missing)
  message(FATAL_ERROR "DLLs not found in ${GAUSS_DEPLOY_DIRS}: ${missing}")
endif()
foreach(link IN LISTS found)
  file(REAL_PATH "${link}" dll)
  file(INSTALL "${dll}" DESTINATION "${CMAKE_INSTALL_PREFIX}")
  # Debian's MinGW runtime and our GMP and MPFR carry debugging information: 24 MB of the C++
  # runtime's 25. Stripped when the install is (CPack's packages are).
  if(CMAKE_INSTALL_DO_STRIP)
    get_filename_component(name "${dll}" NAME)
    execute_process(COMMAND "${GAUSS_STRIP}" --strip-unneeded "${CMAKE_INSTALL_PREFIX}/${name}"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
