# Cross-builds for 64-bit Windows on Debian with Debian's MinGW-w64 GCC, in its posix-threads
# flavour (std::thread and std::mutex need it). scripts/build-windows installs the compiler and
# builds Qt, GMP and MPFR for Windows into prefixes of their own, passed here as a list:
#
#   cmake -S . -B build-windows -G Ninja --toolchain cmake/x86_64-w64-mingw32.cmake \
#     -DGAUSS_WINDOWS_PREFIXES="/path/to/qt;/path/to/gmp"
#
# The same file builds Qt itself (with an empty list).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(GAUSS_WINDOWS_PREFIXES "" CACHE STRING "Prefixes holding the Windows builds of Qt, GMP and MPFR")
# try_compile projects read this file again; they must see the same prefixes.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GAUSS_WINDOWS_PREFIXES)

# Headers, libraries and CMake packages come only from the MinGW root and those prefixes, never
# from the build machine's /usr (its GoogleTest or Qt are Linux builds); programs only from the
# build machine.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${GAUSS_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the .pc files of those prefixes only.
set(_gauss_pc_dirs "")
foreach(_gauss_prefix IN LISTS GAUSS_WINDOWS_PREFIXES)
  list(APPEND _gauss_pc_dirs "${_gauss_prefix}/lib/pkgconfig")
endforeach()
list(JOIN _gauss_pc_dirs ":" _gauss_pc_dirs)
set(ENV{PKG_CONFIG_LIBDIR} "${_gauss_pc_dirs}")
unset(ENV{PKG_CONFIG_PATH})

# Qt's code generators (moc, rcc, uic) run during the build, so they are the build machine's
# own: the native qt6-base-dev-tools of the same Qt version.
if(NOT DEFINED QT_HOST_PATH)
  set(QT_HOST_PATH "/usr" CACHE PATH "Prefix of the build machine's Qt")
  set(QT_HOST_PATH_CMAKE_DIR "/usr/lib/x86_64-linux-gnu/cmake"
    CACHE PATH "CMake packages of the build machine's Qt")
endif()
