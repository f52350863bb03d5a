# Cross-builds for 64-bit ARM Linux on a Debian machine of another architecture, with Debian's
# cross compiler and the arm64 libraries installed beside the native ones through multiarch
# (scripts/test-arm64 installs both). Tests run under qemu's user-mode emulator.
#
#   cmake -S . -B build-arm64 -G Ninja --toolchain cmake/aarch64-linux-gnu.cmake
#
# Multiarch keeps every architecture's libraries under /usr/lib/<triplet> of the one root, so
# there is no sysroot: the cross compiler already looks in /usr/include/aarch64-linux-gnu and
# /usr/lib/aarch64-linux-gnu, and CMake finds packages there through CMAKE_LIBRARY_ARCHITECTURE.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# pkg-config must read the arm64 .pc files only: the native ones carry the native library paths.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
unset(ENV{PKG_CONFIG_PATH})

# Qt's code generators (moc, rcc, uic) run during the build, so they must be the build machine's
# own: the native qt6-base-dev-tools, found through the native Qt's CMake packages.
if(NOT DEFINED QT_HOST_PATH)
  execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
    OUTPUT_VARIABLE _gauss_build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(QT_HOST_PATH "/usr" CACHE PATH "Prefix of the build machine's Qt")
  set(QT_HOST_PATH_CMAKE_DIR "/usr/lib/${_gauss_build_multiarch}/cmake"
    CACHE PATH "CMake packages of the build machine's Qt")
endif()

# Every test binary, including GoogleTest's discovery run, is started through the emulator.
# The arm64 dynamic loader and C library are the multiarch libc6:arm64 at their usual paths, so
# no -L prefix is needed (it would pair the cross package's loader with multiarch libraries).
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
