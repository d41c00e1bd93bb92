# Cross build for 64-bit ARM Linux (the processor of Android phones and tablets) with Debian's cross
# compiler and the arm64 libraries of a multiarch system (dpkg --add-architecture arm64); the programs
# and tests run here under qemu-user. scripts/test-arm64.sh installs all of it and uses this file:
#   cmake -S . -B build/arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Libraries and their CMake and pkg-config files come from the arm64 folders only (headers of
# multiarch packages are shared below /usr/include); programs such as Python are the host's own.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# ctest, try_run and gtest's test discovery start arm64 programs through the emulator, with the
# loader of the multiarch C library (/lib/ld-linux-aarch64.so.1) that the libraries above were built
# against. Not "-L /usr/aarch64-linux-gnu": that prefix holds the cross compiler's own copy of the C
# library, an older build whose loader then runs with the multiarch libc.so.6 (the host's
# /etc/ld.so.cache finds that one), and the two builds' private interface does not match: the first
# pthread_create spins for ever without a system call.
find_program(BC_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${BC_QEMU_AARCH64} -L /)
