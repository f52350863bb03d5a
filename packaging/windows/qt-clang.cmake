# Qt for Windows is compiled by Clang rather than MinGW's GCC: with their precompiled headers,
# Qt's files compile in about half the time (GCC loads a 200 MB header image into every compile
# of Qt Gui, Clang reads only what a file uses). The program, its tests, GMP and MPFR stay with
# GCC, and everything links against GCC's own runtime: its C++ library headers here, and its
# libstdc++, libgcc and winpthreads at the link. The two compilers share MinGW's ABI; the one
# default that differs is thread-local storage, which GCC emulates for MinGW, so Clang is told
# to do the same (libstdc++'s inline code reaches its thread-locals from both sides).
#
# The rest (find paths, the build machine's moc and rcc) is the common MinGW toolchain file's.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/x86_64-w64-mingw32.cmake")

execute_process(COMMAND x86_64-w64-mingw32-g++-posix -print-libgcc-file-name
  OUTPUT_VARIABLE _gauss_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(_gauss_gcc_dir "${_gauss_libgcc}" DIRECTORY)

set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_ASM_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_ASM_COMPILER_TARGET x86_64-w64-mingw32)

# The MinGW root as the system root: without it Clang adds the build machine's /usr/include
# behind MinGW's headers, and a configure check could find a Linux header there.
set(_gauss_flags "--sysroot=/usr/x86_64-w64-mingw32 -femulated-tls")
set(CMAKE_C_FLAGS_INIT "${_gauss_flags}")
set(CMAKE_ASM_FLAGS_INIT "${_gauss_flags}")
set(CMAKE_CXX_FLAGS_INIT "${_gauss_flags} -isystem ${_gauss_gcc_dir}/include/c++ \
-isystem ${_gauss_gcc_dir}/include/c++/x86_64-w64-mingw32 \
-isystem ${_gauss_gcc_dir}/include/c++/backward")
foreach(_gauss_kind EXE SHARED MODULE)
  set(CMAKE_${_gauss_kind}_LINKER_FLAGS_INIT "-L${_gauss_gcc_dir}")
endforeach()
