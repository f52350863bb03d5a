# Tests of a Windows build made on Linux run under Wine: ctest and GoogleTest's test discovery
# start every test program through build-windows/wine-run (packaging/windows/wine-run.in), which
# finds the DLLs of Qt, GMP, MPFR and the MinGW runtime in the folders they were built or
# installed in. The test programs all go to bin/ (the top CMakeLists.txt), beside a qt.conf that points Qt at its plugins
# and at Debian's Russian translations, and a copy of the window fonts: the folder looks to them
# as the installed program's folder looks to it.

# A Linux path as Wine's drive Z: (the root of the Linux file system) shows it.
function(gauss_wine_path out path)
  set(${out} "Z:${path}" PARENT_SCOPE)
endfunction()

# The folders of the DLLs the programs load: the compiler's own runtime (libstdc++, libgcc,
# winpthread), GMP with MPFR, and Qt.
set(GAUSS_WINDOWS_DLL_DIRS "")
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${found}")
    message(FATAL_ERROR "The compiler does not know where ${dll} is")
  endif()
  get_filename_component(dir "${found}" DIRECTORY)
  list(APPEND GAUSS_WINDOWS_DLL_DIRS "${dir}")
endforeach()
pkg_get_variable(gauss_mpfr_prefix mpfr prefix)
list(APPEND GAUSS_WINDOWS_DLL_DIRS "${gauss_mpfr_prefix}/bin" "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
list(REMOVE_DUPLICATES GAUSS_WINDOWS_DLL_DIRS)
set(GAUSS_WINDOWS_DLL_DIRS "${GAUSS_WINDOWS_DLL_DIRS}" CACHE INTERNAL "")

set(wine_path "")
foreach(dir IN LISTS GAUSS_WINDOWS_DLL_DIRS)
  gauss_wine_path(dir "${dir}")
  list(APPEND wine_path "${dir}")
endforeach()
list(JOIN wine_path ";" GAUSS_WINEPATH)
set(GAUSS_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/wine-run.in ${CMAKE_BINARY_DIR}/wine-run
  @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

gauss_wine_path(GAUSS_QT_PREFIX "${QT6_INSTALL_PREFIX}")
file(WRITE ${CMAKE_BINARY_DIR}/bin/qt.conf
  "[Paths]\nPrefix = ${GAUSS_QT_PREFIX}\nTranslations = Z:/usr/share/qt6/translations\n")
file(COPY ${GAUSS_WINDOW_FONTS} DESTINATION ${CMAKE_BINARY_DIR}/bin/fonts)
